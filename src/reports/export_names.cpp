#include "reports/export_names.h"

#include "app/ansi_text.h"

namespace pelagrim {

std::string ExportFileName(std::string_view name) {
  const std::size_t cut = name.find_last_of("\\/:");
  const std::string_view last = cut == std::string_view::npos ? name : name.substr(cut + 1);
  if (last == "." || last == "..") return {};
  return std::string(last);
}

std::string RemoveEveryNoCase(std::string_view text, std::string_view part) {
  if (part.empty()) return std::string(text);
  const std::string upperText = UpperAnsi(text), upperPart = UpperAnsi(part);
  std::string out;
  std::size_t from = 0;
  for (std::size_t at = upperText.find(upperPart); at != std::string::npos;
       at = upperText.find(upperPart, from)) {
    out.append(text.substr(from, at - from));
    from = at + part.size();
  }
  out.append(text.substr(from));
  return out;
}

}  // namespace pelagrim
