#include "base/ansi_text.h"

#include <cstring>

#include "base/byte_words.h"

namespace pelagrim {

namespace {

/// Upper-cases eight bytes at once. Each byte's low seven bits are compared
/// by adding so that the byte's top bit says "at least this much" (no carry
/// leaves a byte); a lower-case letter and a code from 224 up both have the
/// 0x20 bit set, which is cleared.
std::uint64_t UpperWord(std::uint64_t word) {
  const std::uint64_t top = word & (0x80 * kEveryByte);
  if (top == 0) {
    // Plain ASCII, as names nearly always are: only a to z change.
    const std::uint64_t fromA = word + (0x80 - 'a') * kEveryByte;
    const std::uint64_t pastZ = word + (0x80 - 'z' - 1) * kEveryByte;
    return word ^ ((fromA & ~pastZ & (0x80 * kEveryByte)) >> 2);
  }
  const std::uint64_t low = word & (0x7F * kEveryByte);
  const std::uint64_t fromA = low + (0x80 - 'a') * kEveryByte;          // 'a' or above
  const std::uint64_t pastZ = low + (0x80 - 'z' - 1) * kEveryByte;      // past 'z'
  const std::uint64_t from224 = low + (0x80 - (224 - 128)) * kEveryByte;  // 224 up, with top
  const std::uint64_t letter = fromA & ~pastZ & ~top;
  const std::uint64_t high = from224 & top;
  return word ^ (((letter | high) & (0x80 * kEveryByte)) >> 2);
}

}  // namespace

void UpperAnsiInto(const char* from, std::size_t count, char* to) {
  if (count == 0) return;  // an empty view may hold no address at all
  std::uint64_t word = 0;
  if (count < 8) {
    // A short text as one word whose unused bytes are zero (kept zero).
    std::memcpy(&word, from, count);
    word = UpperWord(word);
    std::memcpy(to, &word, count);
    return;
  }
  for (std::size_t i = 0; i + 8 <= count; i += 8) {
    std::memcpy(&word, from + i, 8);
    word = UpperWord(word);
    std::memcpy(to + i, &word, 8);
  }
  // The last bytes as the text's last eight: upper-casing twice changes
  // nothing, so bytes already done may be done again.
  if (count % 8 != 0) {
    std::memcpy(&word, from + count - 8, 8);
    word = UpperWord(word);
    std::memcpy(to + count - 8, &word, 8);
  }
}

std::string UpperAnsi(std::string_view text) {
  std::string out(text);
  UpperAnsiInto(out.data(), out.size(), out.data());
  return out;
}

std::string LowerAnsi(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = LowerAnsi(c);
  return out;
}

UpperCopy::UpperCopy(std::string_view text) {
  char* out = inline_;
  if (text.size() > sizeof inline_) {
    heap_.resize(text.size());
    out = heap_.data();
  }
  UpperAnsiInto(text.data(), text.size(), out);
  view_ = std::string_view(out, text.size());
}

std::string WithBackslash(std::string_view folder) {
  std::string out(folder);
  if (out.empty() || out.back() != '\\') out += '\\';
  return out;
}

std::string Decimal(std::int64_t value) { return std::to_string(value); }

}  // namespace pelagrim
