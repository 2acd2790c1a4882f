#include "formats/far_archive.h"

#include <algorithm>
#include <memory>

namespace pelagrim {
namespace {

/// Reads forward through an archive in windows, so that a directory of many
/// thousand entries costs a few large reads instead of four per entry.
class DirectoryCursor {
 public:
  DirectoryCursor(const ByteReader& in, std::int64_t position) : in_(in), pos_(position) {}

  bool Take(std::int64_t count, std::string_view& out) {
    const char* bytes = Next(count);
    if (bytes == nullptr) return false;
    out = std::string_view(bytes, static_cast<std::size_t>(count));
    return true;
  }

  bool TakeInt32(std::int32_t& value) {
    const char* bytes = Next(4);
    if (bytes == nullptr) return false;
    value = LittleInt32(bytes);
    return true;
  }

  /// The next count bytes, read into the window when they are not there yet;
  /// null when they do not lie inside the archive. Valid until the next call.
  const char* Next(std::int64_t count) {
    if (!RangeInside(in_.Size, pos_, count)) return nullptr;
    if (pos_ < windowStart_ || pos_ + count > windowStart_ + windowSize_) {
      const std::int64_t want = std::min(std::max<std::int64_t>(count, kWindow), in_.Size - pos_);
      // The window's room is read over whole, so it is taken without being
      // cleared first.
      if (want > roomSize_) {
        room_.reset(new char[static_cast<std::size_t>(want)]);
        roomSize_ = want;
      }
      windowSize_ = 0;
      if (!ReadRangeInto(in_, pos_, want, room_.get())) return nullptr;
      windowStart_ = pos_;
      windowSize_ = want;
    }
    const char* bytes = room_.get() + (pos_ - windowStart_);
    pos_ += count;
    return bytes;
  }

 private:
  static constexpr std::int64_t kWindow = 64 * 1024;
  const ByteReader& in_;
  std::int64_t pos_;
  std::unique_ptr<char[]> room_;
  std::int64_t roomSize_ = 0;
  std::int64_t windowStart_ = 0;
  std::int64_t windowSize_ = 0;
};

/// An entry: size, size again, offset and name length, then the name.
bool ReadEntry(DirectoryCursor& cursor, FarMember& member) {
  const char* fixed = cursor.Next(16);
  if (fixed == nullptr) return false;
  member.Size = LittleInt32(fixed);
  member.Offset = LittleInt32(fixed + 8);
  const std::int32_t nameLength = LittleInt32(fixed + 12);
  return nameLength >= 0 && cursor.Take(nameLength, member.Name);
}

}  // namespace

ReadStatus WalkFarDirectory(const ByteReader& archive,
                            const std::function<void(const FarMember&)>& onMember) {
  std::string header;
  if (!ReadRange(archive, 12, 4, header)) return ReadStatus::Damaged;
  DirectoryCursor cursor(archive, LittleInt32(header.data()));
  std::int32_t count = 0;
  if (!cursor.TakeInt32(count) || count < 0) return ReadStatus::Damaged;
  FarMember member;
  for (std::int32_t i = 0; i < count; ++i) {
    // Each entry takes at least 16 bytes, so a huge count ends with the file.
    if (!ReadEntry(cursor, member)) return ReadStatus::Damaged;
    onMember(member);
  }
  return ReadStatus::Ok;
}

ReadStatus ReadFarMember(const ByteReader& archive, std::int32_t offset, std::int32_t size,
                         std::string& out) {
  return ReadRange(archive, offset, size, out) ? ReadStatus::Ok : ReadStatus::Damaged;
}

}  // namespace pelagrim
