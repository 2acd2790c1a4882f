/*
 * Reads a loose skin description into the shared CmxLines buffer, noting its line-end mode, and
 * writes CmxLines back out as a whole new file.
 */
#include "catalogue/description_files.h"

#include "base/file_bytes.h"
#include "base/read_messages.h"

namespace pelagrim {

bool CmxTextReader(Program& p, const std::string& path) {
  std::string& bytes = p.St.Buffers.CmxBytes;
  const bool read = ReadWholeFile(p.Os, path, bytes, MaxDescriptionBytes) == ReadStatus::Ok;
  const std::int32_t mode = LineEndModeOf(bytes);
  if (!read || CmxLineCount(bytes, mode) > MaxDescriptionLines) {
    ShowCantRead(p, path);
    return false;
  }
  FormatBuffers& b = p.St.Buffers;
  // Stored only after both checks pass, so a failed read leaves LineEndMode and CmxLines as they
  // were; the split below depends on it.
  b.LineEndMode = mode;
  SplitCmxTextInto(bytes, b.LineEndMode, b.CmxLines);
  return true;
}

bool CmxTextWriter(Program& p, const std::string& path) {
  return p.Os.WriteNewFile(path, JoinCmxText(p.St.Buffers.CmxLines)) == FileResult::Ok;
}

}  // namespace pelagrim
