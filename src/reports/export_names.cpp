/*
 * Reduces a name taken from an archive or description to a bare file name that stays inside the
 * export folder, and removes substrings without regard to case.
 */
#include "reports/export_names.h"

#include "base/ansi_text.h"

namespace pelagrim {

bool IsDeviceName(std::string_view name) {
  // Windows drops an extension and blanks before it: "con .bmp" is CON too.
  std::string_view stem = name.substr(0, name.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
  const std::string upper = UpperAnsi(stem);
  for (const char* device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"}) {
    if (upper == device) return true;
  }
  // COM1 to COM9 and LPT1 to LPT9, and with a superscript 1, 2 or 3.
  const std::string_view numbered = "123456789\xB9\xB2\xB3";
  // Only a four-character name can match, so "COM10" is not a device; its fourth byte must be one
  // of the bytes in numbered.
  return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) &&
         numbered.find(upper[3]) != std::string_view::npos;
}

std::string ExportFileName(std::string_view name) {
  // The cut is after the last separator of any kind: "a/..\b.bmp" gives "b.bmp", and "C:x.bmp"
  // gives "x.bmp".
  const std::size_t cut = name.find_last_of("\\/:");
  const std::string_view last = cut == std::string_view::npos ? name : name.substr(cut + 1);
  if (last == "." || last == ".." || IsDeviceName(last)) return {};
  return std::string(last);
}

std::string RemoveEveryNoCase(std::string_view text, std::string_view part) {
  if (part.empty()) return std::string(text);
  const std::string upperText = UpperAnsi(text), upperPart = UpperAnsi(part);
  std::string out;
  std::size_t from = 0;
  // The positions found in the upper-case copies are used to cut the original text, so both must
  // have the same length. For example, "aXbx" less "x" finds matches at 1 and 3 and gives "ab".
  for (std::size_t at = upperText.find(upperPart); at != std::string::npos;
       at = upperText.find(upperPart, from)) {
    out.append(text.substr(from, at - from));
    from = at + part.size();
  }
  out.append(text.substr(from));
  return out;
}

}  // namespace pelagrim
