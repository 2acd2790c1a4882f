/*
 * Splits text into lines at CR, LF or CR LF and reads a line's leading number; ChunkedLines uses
 * the splitter, and its Next refills a buffer 4096 bytes at a time until a whole line is held.
 */
#include "formats/text_lines.h"

#include <algorithm>
#include <limits>

namespace pelagrim {

bool NextStandardLine(std::string_view text, std::size_t& pos, std::string& line) {
  if (pos >= text.size()) return false;
  const std::size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
  line.assign(text.substr(pos, end - pos));
  pos = end;
  if (pos < text.size() && text[pos] == '\r') ++pos;
  // The LF is taken only as the terminator itself or right after the terminating CR, so "a\r\nb"
  // ends one line but "a\n\nb" leaves an empty one.
  if (pos < text.size() && text[pos] == '\n' && (pos == end || text[pos - 1] == '\r')) ++pos;
  return true;
}

std::int32_t LeadingNumber(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  bool negative = false;
  if (i < line.size() && (line[i] == '-' || line[i] == '+')) negative = line[i++] == '-';
  std::int64_t value = 0;
  const std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
    // Clamped at 2^31 while reading, so "-2147483648" gives the lowest int32 and longer numbers
    // the bounds.
    value = std::min(value * 10 + (line[i] - '0'), limit);
  }
  if (negative) value = -value;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

bool ChunkedLines::Fill() {
  constexpr std::int64_t kChunk = 4096;
  const std::int64_t want = std::min(kChunk, bytes_.Size - filePos_);
  std::string chunk;
  if (want <= 0 || !ReadRange(bytes_, filePos_, want, chunk)) return false;
  buffer_.erase(0, pos_);
  pos_ = 0;
  buffer_ += chunk;
  filePos_ += want;
  return true;
}

bool ChunkedLines::Next(std::string& line) {
  // A line is complete once its terminator is buffered together with the
  // byte after it (a CR may be followed by the LF of a CR LF).
  for (;;) {
    const std::size_t end = buffer_.find_first_of("\r\n", pos_);
    // A CR at the buffer's end could be the first half of a CR LF.
    if (end != std::string::npos && end + 1 < buffer_.size()) break;
    if (filePos_ >= bytes_.Size || !Fill()) break;
  }
  return NextStandardLine(buffer_, pos_, line);
}

}  // namespace pelagrim
