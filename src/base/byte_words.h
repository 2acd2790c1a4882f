#pragma once
// Eight bytes handled as one 64-bit word: a test on every byte at once, and
// a text's first bytes as a number that orders as the bytes do.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace pelagrim {

/// A one in every byte: times a byte value, that value in every byte.
inline constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;

/// The eight bytes at bytes as one word, in the processor's own order.
inline std::uint64_t WordAt(const char* bytes) {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

/// The top bit of every zero byte of x and no other bit: the low seven bits
/// of each byte are added to so that no carry leaves the byte.
inline std::uint64_t ZeroByteTops(std::uint64_t x) {
  constexpr std::uint64_t kLows = 0x7F * kEveryByte;
  return ~(((x & kLows) + kLows) | x | kLows);
}

/// The first bytes of a text, up to eight, as one number with the first byte
/// highest and zeros past its end: numbers order as the bytes do, compared
/// as unsigned codes (a zero byte aside, a shorter text orders first).
inline std::uint64_t LeadingBytesNumber(const char* bytes, std::size_t size) {
  // A whole word is copied as one load; a shorter text byte by byte.
  std::uint64_t value = size >= sizeof value ? WordAt(bytes) : 0;
  if (size < sizeof value) std::memcpy(&value, bytes, size);
  if constexpr (std::endian::native == std::endian::little) {
    // The bytes turned around (compilers make this one instruction).
    value = ((value & 0x00FF00FF00FF00FFULL) << 8) | ((value >> 8) & 0x00FF00FF00FF00FFULL);
    value = ((value & 0x0000FFFF0000FFFFULL) << 16) | ((value >> 16) & 0x0000FFFF0000FFFFULL);
    value = (value << 32) | (value >> 32);
  }
  return value;
}

}  // namespace pelagrim
