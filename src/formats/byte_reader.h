#pragma once
// Positioned, bounds-checked reads over a file or a byte buffer, and the
// little-endian values of the game's binary formats.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace pelagrim {

/// Outcome of a reader: read whole, read in part because the bytes did not
/// hold what their counts and lengths promised, or not read at all.
enum class ReadStatus { Ok, Damaged, CannotOpen };

/// Random access to a run of bytes of known size.
struct ByteReader {
  std::int64_t Size = 0;
  /// Copies up to count bytes from offset; returns how many were copied.
  std::function<std::int64_t(std::int64_t offset, char* out, std::int64_t count)> Read;
};

/// Reads over bytes that must outlive the reader.
ByteReader MemoryBytes(std::string_view bytes);
/// Reads over a file opened with Platform::OpenRead.
ByteReader FileBytes(Platform& os, int handle);

/// True when [offset, offset + count) lies inside [0, size).
bool RangeInside(std::int64_t size, std::int64_t offset, std::int64_t count);
/// Reads exactly count bytes at offset into out; false (out empty) when the
/// range does not lie inside the reader or the read comes up short.
bool ReadRange(const ByteReader& in, std::int64_t offset, std::int64_t count, std::string& out);
/// Reads exactly count bytes at offset into out, which must hold them; false
/// when the range does not lie inside the reader or the read comes up short.
bool ReadRangeInto(const ByteReader& in, std::int64_t offset, std::int64_t count, char* out);

inline std::int32_t LittleInt32(const char* bytes) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[i]);
  return static_cast<std::int32_t>(v);
}
float LittleFloat(const char* bytes);
void AppendInt32(std::string& out, std::int32_t value);
void AppendFloat(std::string& out, float value);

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

}  // namespace pelagrim
