#include "formats/cmx_text.h"

#include "formats/byte_reader.h"
#include "formats/read_messages.h"
#include "formats/text_lines.h"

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

std::vector<std::string> SplitCmxText(std::string_view bytes, std::int32_t mode) {
  std::vector<std::string> lines;
  if (mode == LineEndStandard) {
    std::size_t pos = 0;
    std::string line;
    while (NextStandardLine(bytes, pos, line)) lines.push_back(line);
  } else if (mode == LineEndCr) {
    std::string line;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\r') {
        lines.push_back(std::move(line));
        line.clear();
      } else if (bytes[i] != '\n') {
        line += bytes[i];
      }
    }
    // The last line has no CR: it ended with the file.
    if (!bytes.empty() && bytes.back() != '\r') lines.push_back(std::move(line));
  }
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

bool CmxTextReader(Program& p, const std::string& path) {
  std::string bytes;
  if (ReadWholeFile(p.Os, path, bytes, MaxDescriptionBytes) != ReadStatus::Ok) {
    ShowCantRead(p, path);
    return false;
  }
  FormatBuffers& b = p.St.Buffers;
  b.LineEndMode = LineEndModeOf(bytes);
  b.CmxLines = SplitCmxText(bytes, b.LineEndMode);
  return true;
}

bool CmxTextWriter(Program& p, const std::string& path) {
  return p.Os.WriteNewFile(path, JoinCmxText(p.St.Buffers.CmxLines)) == FileResult::Ok;
}

}  // namespace pelagrim
