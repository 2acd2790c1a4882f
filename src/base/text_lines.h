#pragma once
// Line splitting and number reading shared by the text formats.

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_reader.h"
#include "base/byte_words.h"

namespace pelagrim {

/// Where the first CR or LF at or after from is; npos when there is none.
/// Eight bytes are looked at together where the processor is little-endian
/// (find_first_of would look each byte up in the set with a library call of
/// its own).
inline std::size_t LineEndAt(std::string_view text, std::size_t from) {
  std::size_t i = from;
  if constexpr (std::endian::native == std::endian::little) {
    for (; i + 8 <= text.size(); i += 8) {
      const std::uint64_t word = WordAt(text.data() + i);
      const std::uint64_t ends =
          ZeroByteTops(word ^ ('\n' * kEveryByte)) | ZeroByteTops(word ^ ('\r' * kEveryByte));
      if (ends != 0) return i + static_cast<std::size_t>(std::countr_zero(ends)) / 8;
    }
  }
  for (; i < text.size(); ++i) {
    if (text[i] == '\n' || text[i] == '\r') return i;
  }
  return std::string_view::npos;
}

/// Takes the line at pos, ending at LF, CR or CR LF (the terminator is not
/// kept), and moves pos past it. False when pos is already at the end.
bool NextStandardLine(std::string_view text, std::size_t& pos, std::string& line);

/// The decimal number at the start of a line: leading blanks, then one sign
/// and digits; 0 when the line does not begin with a number. Values beyond
/// the 32-bit range are held at its ends.
std::int32_t LeadingNumber(std::string_view line);

/// Takes the lines of a file or buffer one at a time, reading it in chunks,
/// so that a few header lines of a large file cost one small read.
class ChunkedLines {
 public:
  explicit ChunkedLines(ByteReader bytes) : bytes_(std::move(bytes)) {}
  /// Reads into room, which keeps its memory for the next file read so.
  ChunkedLines(ByteReader bytes, std::string& room) : bytes_(std::move(bytes)), buffer_(&room) {
    room.clear();
  }
  ChunkedLines(const ChunkedLines&) = delete;
  ChunkedLines& operator=(const ChunkedLines&) = delete;
  /// The next line, as NextStandardLine splits it. False at the end.
  bool Next(std::string& line);

 private:
  bool Fill();
  ByteReader bytes_;
  std::int64_t filePos_ = 0;
  std::string own_;
  std::string* buffer_ = &own_;
  std::size_t pos_ = 0;
};

}  // namespace pelagrim
