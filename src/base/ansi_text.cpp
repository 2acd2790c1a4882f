#include "base/ansi_text.h"

namespace pelagrim {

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

UpperCopy::UpperCopy(std::string_view text) {
  char* out = inline_;
  if (text.size() > sizeof inline_) {
    heap_.resize(text.size());
    out = heap_.data();
  }
  for (std::size_t i = 0; i < text.size(); ++i) out[i] = UpperAnsi(text[i]);
  view_ = std::string_view(out, text.size());
}

std::string WithBackslash(std::string_view folder) {
  std::string out(folder);
  if (out.empty() || out.back() != '\\') out += '\\';
  return out;
}

std::string Decimal(std::int64_t value) { return std::to_string(value); }

}  // namespace pelagrim
