/*
 * Implements the byte reads and little-endian values declared in the header. MemoryBytes wraps a
 * buffer in a ByteReader. ReadRange sizes a string and hands it to ReadRangeInto. ReadRangeInto
 * keeps calling the reader's Read until the whole count has arrived, so a Read that returns fewer
 * bytes than asked is continued rather than treated as a failure.
 */
#include "base/byte_reader.h"

#include <algorithm>
#include <cstring>

namespace pelagrim {

ByteReader MemoryBytes(std::string_view bytes) {
  ByteReader r;
  r.Size = static_cast<std::int64_t>(bytes.size());
  // The lambda captures only the view, not the bytes. A position outside the buffer yields 0,
  // which ReadRangeInto takes as failure.
  r.Read = [bytes](std::int64_t offset, char* out, std::int64_t count) -> std::int64_t {
    if (offset < 0 || count <= 0 || offset >= static_cast<std::int64_t>(bytes.size())) return 0;
    // For example, with size 10, offset 8 and count 5, only 2 bytes are copied.
    const auto n = std::min<std::int64_t>(count, static_cast<std::int64_t>(bytes.size()) - offset);
    std::memcpy(out, bytes.data() + offset, static_cast<std::size_t>(n));
    return n;
  };
  return r;
}

bool ReadRange(const ByteReader& in, std::int64_t offset, std::int64_t count, std::string& out) {
  if (!RangeInside(in.Size, offset, count)) {
    out.clear();
    return false;
  }
  // Every byte is read over, so only the part beyond the old size is
  // cleared first: a buffer read into again and again is not zeroed each time.
  out.resize(static_cast<std::size_t>(count));
  if (!ReadRangeInto(in, offset, count, out.data())) {
    out.clear();
    return false;
  }
  return true;
}

bool ReadRangeInto(const ByteReader& in, std::int64_t offset, std::int64_t count, char* out) {
  if (!RangeInside(in.Size, offset, count)) return false;
  for (std::int64_t done = 0; done < count;) {
    const std::int64_t got = in.Read(offset + done, out + done, count - done);
    // Stopping on zero keeps a reader that makes no progress from looping forever.
    if (got <= 0) return false;
    done += got;
  }
  return true;
}

float LittleFloat(const char* bytes) {
  const auto bits = static_cast<std::uint32_t>(LittleInt32(bytes));
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

void AppendInt32(std::string& out, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  // The lowest byte goes first: 0x01020304 appends the bytes 04 03 02 01.
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void AppendFloat(std::string& out, float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  AppendInt32(out, static_cast<std::int32_t>(bits));
}

}  // namespace pelagrim
