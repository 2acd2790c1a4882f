#include "formats/cmx_text.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "base/byte_reader.h"
#include "base/byte_words.h"
#include "base/text_lines.h"

namespace pelagrim {

std::int32_t LineEndModeOf(std::string_view bytes) {
  if (bytes.empty()) return LineEndNone;
  switch (bytes.back()) {
    case '\n': return LineEndStandard;
    case '\r':
    case '0': return LineEndCr;
    default: return LineEndNone;
  }
}

void SplitCmxTextInto(std::string_view bytes, std::int32_t mode, std::vector<std::string>& lines) {
  std::size_t count = 0;
  auto next = [&]() -> std::string& {
    if (count == lines.size()) lines.emplace_back();
    return lines[count++];
  };
  // A file ending in its final "0" is split like a terminated one: at CR,
  // LF or CR LF, so an LF-only file is not taken for one long line.
  if (mode == LineEndStandard || mode == LineEndCr) {
    std::size_t pos = 0;
    while (pos < bytes.size()) NextStandardLine(bytes, pos, next());
  }
  lines.resize(count);
}

std::size_t CmxLineCount(std::string_view bytes, std::int32_t mode) {
  if (bytes.empty()) return 0;
  if (mode != LineEndStandard && mode != LineEndCr) return 0;
  // A CR, or an LF not right after a CR, ends a line (CR LF ends one).
  std::size_t lines = 0;
  bool afterCr = false;
  std::size_t i = 0;
  if constexpr (std::endian::native == std::endian::little) {
    // Eight bytes at a time: the top bit of each CR byte and of each LF byte,
    // exactly, and of each byte after a CR.
    for (; i + 8 <= bytes.size(); i += 8) {
      const std::uint64_t word = WordAt(bytes.data() + i);
      const std::uint64_t cr = ZeroByteTops(word ^ ('\r' * kEveryByte));
      const std::uint64_t lf = ZeroByteTops(word ^ ('\n' * kEveryByte));
      const std::uint64_t pastCr = (cr << 8) | (afterCr ? 0x80 : 0);
      // The marks are one bit a byte: a multiply adds them up in the top byte.
      const std::uint64_t ends = ((cr >> 7) + ((lf & ~pastCr) >> 7)) * kEveryByte;
      lines += static_cast<std::size_t>(ends >> 56);
      afterCr = (cr >> 63) != 0;
    }
  }
  for (; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' || (bytes[i] == '\n' && !afterCr)) ++lines;
    afterCr = bytes[i] == '\r';
  }
  const char last = bytes.back();
  return lines + (last == '\r' || last == '\n' ? 0 : 1);
}

std::vector<std::string> SplitCmxText(std::string_view bytes, std::int32_t mode) {
  std::vector<std::string> lines;
  SplitCmxTextInto(bytes, mode, lines);
  return lines;
}

std::string JoinCmxText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

}  // namespace pelagrim
