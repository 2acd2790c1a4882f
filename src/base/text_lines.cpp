#include "base/text_lines.h"

#include <algorithm>
#include <limits>

namespace pelagrim {

bool NextStandardLine(std::string_view text, std::size_t& pos, std::string& line) {
  if (pos >= text.size()) return false;
  const std::size_t end = std::min(LineEndAt(text, pos), text.size());
  line.assign(text.substr(pos, end - pos));
  pos = end;
  if (pos < text.size() && text[pos] == '\r') ++pos;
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
    value = std::min(value * 10 + (line[i] - '0'), limit);
  }
  if (negative) value = -value;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

bool ChunkedLines::Fill() {
  constexpr std::int64_t kChunk = 4096;
  const std::int64_t want = std::min(kChunk, bytes_.Size - filePos_);
  if (want <= 0) return false;
  std::string& buffer = *buffer_;
  buffer.erase(0, pos_);
  pos_ = 0;
  const std::size_t kept = buffer.size();
  buffer.resize(kept + static_cast<std::size_t>(want));
  for (std::int64_t done = 0; done < want;) {
    const std::int64_t got = bytes_.Read(filePos_ + done, buffer.data() + kept + done, want - done);
    if (got <= 0) {
      buffer.resize(kept);
      return false;
    }
    done += got;
  }
  filePos_ += want;
  return true;
}

bool ChunkedLines::Next(std::string& line) {
  // A line is complete once its terminator is buffered together with the
  // byte after it (a CR may be followed by the LF of a CR LF). Each search
  // starts where the last one stopped, so a long line is looked through once.
  const std::string& buffer = *buffer_;
  std::size_t from = pos_;
  for (;;) {
    const std::size_t end = LineEndAt(buffer, from);
    if (end != std::string::npos && end + 1 < buffer.size()) break;
    from = std::min(end, buffer.size());
    const std::size_t dropped = pos_;
    if (filePos_ >= bytes_.Size || !Fill()) break;
    from -= dropped;
  }
  return NextStandardLine(buffer, pos_, line);
}

}  // namespace pelagrim
