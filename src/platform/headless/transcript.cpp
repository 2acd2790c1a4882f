/*
 * Builds the printed forms of text and colours, and Transcript::Line writes each finished line to
 * the stream.
 */
#include "platform/headless/transcript.h"

#include <cstdint>

namespace pelagrim {

namespace {
const char kHexDigits[] = "0123456789ABCDEF";
}

std::string QuoteText(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    // Tested unsigned, so bytes above 127 take the \xHH form; 0xE9, for example, prints as \xE9.
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (u < 32 || u > 126) {
          out += "\\x";
          out += kHexDigits[u >> 4];
          out += kHexDigits[u & 15];
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

// Only the low 24 bits are used, with the least significant nibble written last, so 0x12AB gives
// "0012AB".
std::string HexColour(std::uint32_t colour) {
  std::string out(6, '0');
  for (int i = 5; i >= 0; --i) {
    out[static_cast<std::size_t>(i)] = kHexDigits[colour & 15];
    colour >>= 4;
  }
  return out;
}

void Transcript::Line(std::string_view line) {
  out_ << line << '\n';
  out_.flush();
}

}  // namespace pelagrim
