/*
 * Byte-wise ANSI helpers: case mapping that changes only ASCII letters and the codes 192 to 255,
 * case-blind comparison, splitting paths at the last backslash, and decimal text.
 */
#include "app/ansi_text.h"

namespace pelagrim {

char UpperAnsi(char c) {
  const auto u = static_cast<unsigned char>(c);
  // The codes 224 to 255 move 32 down into 192 to 223, the range LowerAnsi moves back up; for
  // example, 255 becomes 223 and then 255 again.
  if ((u >= 'a' && u <= 'z') || u >= 224) return static_cast<char>(u - 32);
  return c;
}

char LowerAnsi(char c) {
  const auto u = static_cast<unsigned char>(c);
  if ((u >= 'A' && u <= 'Z') || (u >= 192 && u <= 223)) return static_cast<char>(u + 32);
  return c;
}

std::string UpperAnsi(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpperAnsi(c);
  return out;
}

std::string LowerAnsi(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = LowerAnsi(c);
  return out;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpperAnsi(a[i]) != UpperAnsi(b[i])) return false;
  }
  return true;
}

std::string_view FileNamePart(std::string_view path) {
  const auto slash = path.rfind('\\');
  // For "C:\Sims\a.cmx" this gives "a.cmx"; a backslash at the very end gives "".
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view FolderPart(std::string_view path) {
  const auto slash = path.rfind('\\');
  // The backslash is kept, so "C:\Sims\a.cmx" gives "C:\Sims\", and a file name can be appended
  // directly.
  return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1);
}

std::string WithBackslash(std::string_view folder) {
  std::string out(folder);
  // An empty folder becomes "\" rather than staying empty.
  if (out.empty() || out.back() != '\\') out += '\\';
  return out;
}

std::string Decimal(std::int64_t value) { return std::to_string(value); }

}  // namespace pelagrim
