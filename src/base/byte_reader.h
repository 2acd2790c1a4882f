#pragma once
// Positioned, bounds-checked reads over a file or a byte buffer, and the
// little-endian values of the game's binary formats.

#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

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

/// True when [offset, offset + count) lies inside [0, size).
inline bool RangeInside(std::int64_t size, std::int64_t offset, std::int64_t count) {
  return offset >= 0 && count >= 0 && offset <= size && count <= size - offset;
}
/// Reads exactly count bytes at offset into out; false (out empty) when the
/// range does not lie inside the reader or the read comes up short.
bool ReadRange(const ByteReader& in, std::int64_t offset, std::int64_t count, std::string& out);
/// Reads exactly count bytes at offset into out, which must hold them; false
/// when the range does not lie inside the reader or the read comes up short.
bool ReadRangeInto(const ByteReader& in, std::int64_t offset, std::int64_t count, char* out);

/// The little-endian 32-bit value at bytes: one load where the processor
/// is little-endian itself (every archive entry holds three of them).
inline std::int32_t LittleInt32(const char* bytes) {
  std::uint32_t v = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&v, bytes, sizeof v);
  } else {
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[i]);
  }
  return static_cast<std::int32_t>(v);
}
float LittleFloat(const char* bytes);
void AppendInt32(std::string& out, std::int32_t value);
void AppendFloat(std::string& out, float value);

}  // namespace pelagrim
