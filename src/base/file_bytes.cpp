#include "base/file_bytes.h"

#include <algorithm>

namespace pelagrim {

ByteReader FileBytes(Platform& os, int handle) {
  ByteReader r;
  r.Size = std::max<std::int64_t>(0, os.FileSize(handle));
  r.Read = [&os, handle](std::int64_t offset, char* out, std::int64_t count) {
    return os.ReadAt(handle, offset, out, count);
  };
  return r;
}

ReadStatus ReadWholeFile(Platform& os, const std::string& path, std::string& out,
                         std::int64_t maxBytes) {
  // out keeps its room: a buffer read into file after file is only cleared
  // where it grows, as every byte is read over.
  OpenedFile file(os, path);
  if (!file.IsOpen()) {
    out.clear();
    return ReadStatus::CannotOpen;
  }
  const ByteReader bytes = file.Bytes();
  if (bytes.Size > maxBytes) {
    out.clear();
    return ReadStatus::Damaged;
  }
  return ReadRange(bytes, 0, bytes.Size, out) ? ReadStatus::Ok : ReadStatus::CannotOpen;
}

}  // namespace pelagrim
