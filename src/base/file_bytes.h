#pragma once
// Files of the disk read through the platform: a reader over an open file,
// the file that closes itself, whole-file reads and line-by-line reads.

#include <string>

#include "base/byte_reader.h"
#include "base/text_lines.h"
#include "platform/platform.h"

namespace pelagrim {

/// Reads over a file opened with Platform::OpenRead.
ByteReader FileBytes(Platform& os, int handle);

/// A file opened for reading, closed when it goes out of scope.
class OpenedFile {
 public:
  OpenedFile(Platform& os, const std::string& path) : os_(os), handle_(os.OpenRead(path)) {}
  ~OpenedFile() {
    if (handle_ > 0) os_.Close(handle_);
  }
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;
  bool IsOpen() const { return handle_ > 0; }
  ByteReader Bytes() { return FileBytes(os_, handle_); }

 private:
  Platform& os_;
  int handle_;
};

/// The whole content of a file; CannotOpen when it cannot be opened or read,
/// Damaged (nothing read) when it is larger than maxBytes.
ReadStatus ReadWholeFile(Platform& os, const std::string& path, std::string& out,
                         std::int64_t maxBytes = 0x7FFFFFFF);

/// The lines of a file opened for reading.
class TextFileLines {
 public:
  TextFileLines(Platform& os, const std::string& path)
      : file_(os, path), lines_(file_.IsOpen() ? file_.Bytes() : MemoryBytes({})) {}
  /// Reads through room, which keeps its memory for the next file.
  TextFileLines(Platform& os, const std::string& path, std::string& room)
      : file_(os, path), lines_(file_.IsOpen() ? file_.Bytes() : MemoryBytes({}), room) {}
  bool IsOpen() const { return file_.IsOpen(); }
  bool Next(std::string& line) { return lines_.Next(line); }

 private:
  OpenedFile file_;
  ChunkedLines lines_;
};

}  // namespace pelagrim
