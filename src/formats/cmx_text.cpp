#include "formats/cmx_text.h"

#include <algorithm>

#include "base/byte_reader.h"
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
  if (mode == LineEndStandard) {
    std::size_t pos = 0;
    while (pos < bytes.size()) NextStandardLine(bytes, pos, next());
  } else if (mode == LineEndCr) {
    std::size_t start = 0;
    while (start < bytes.size()) {
      const std::size_t end = std::min(bytes.find('\r', start), bytes.size());
      std::string& line = next();
      line.clear();
      for (const char c : bytes.substr(start, end - start)) {
        if (c != '\n') line += c;
      }
      // The last line has no CR: it ended with the file.
      start = end + 1;
    }
  }
  lines.resize(count);
}

std::size_t CmxLineCount(std::string_view bytes, std::int32_t mode) {
  if (bytes.empty()) return 0;
  if (mode == LineEndCr) {
    // Every CR ends a line; text after the last CR is a line of its own.
    const auto ends = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\r'));
    return ends + (bytes.back() == '\r' ? 0 : 1);
  }
  if (mode != LineEndStandard) return 0;
  // A CR, or an LF not right after a CR, ends a line (CR LF ends one).
  std::size_t lines = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' || (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))) ++lines;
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
