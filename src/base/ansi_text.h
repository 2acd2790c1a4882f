#pragma once
// Small text helpers over 8-bit ANSI strings, shared by every subsystem.

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/byte_words.h"

namespace pelagrim {

/// The upper-case byte of every byte: a to z and the codes 224 to 255 upper-
/// cased, every other byte kept.
inline constexpr auto kUpperAnsi = [] {
  std::array<unsigned char, 256> table{};
  for (int c = 0; c < 256; ++c) {
    table[c] = static_cast<unsigned char>((c >= 'a' && c <= 'z') || c >= 224 ? c - 32 : c);
  }
  return table;
}();

/// Upper-cases a to z and the codes 224 to 255; every other byte is kept.
/// (Inline and by table, as names are upper-cased a byte at a time in every
/// sort and scan.)
inline char UpperAnsi(char c) {
  return static_cast<char>(kUpperAnsi[static_cast<unsigned char>(c)]);
}

/// Lower-cases A to Z and the codes 192 to 223; every other byte is kept.
inline char LowerAnsi(char c) {
  const auto u = static_cast<unsigned char>(c);
  if ((u >= 'A' && u <= 'Z') || (u >= 192 && u <= 223)) return static_cast<char>(u + 32);
  return c;
}
std::string UpperAnsi(std::string_view text);
/// Upper-cases count bytes from from into to, as UpperAnsi does byte by byte
/// but several bytes at a time; from and to may be the same place.
void UpperAnsiInto(const char* from, std::size_t count, char* to);
std::string LowerAnsi(std::string_view text);

/// An upper-cased copy of a text, held inside the object when it is as short
/// as file names are (no allocation), else on the heap.
class UpperCopy {
 public:
  explicit UpperCopy(std::string_view text);
  UpperCopy(const UpperCopy&) = delete;
  UpperCopy& operator=(const UpperCopy&) = delete;
  std::string_view View() const { return view_; }

 private:
  char inline_[80];
  std::string heap_;
  std::string_view view_;
};

/// Equal after upper-casing both sides.
inline bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpperAnsi(a[i]) != UpperAnsi(b[i])) return false;
  }
  return true;
}

/// Hash and equality of names without regard to letter case, for sets and
/// maps that look names up without upper-cased copies of them.
struct NoCaseHash {
  std::size_t operator()(std::string_view text) const {
    std::uint64_t h = 14695981039346656037ULL;  // FNV-1a
    for (char c : text) h = (h ^ static_cast<unsigned char>(UpperAnsi(c))) * 1099511628211ULL;
    return static_cast<std::size_t>(h);
  }
};
struct NoCaseEqual {
  bool operator()(std::string_view a, std::string_view b) const { return EqualNoCase(a, b); }
};

/// True when text, lower-cased, is lower.
inline bool LowerEquals(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (LowerAnsi(text[i]) != lower[i]) return false;
  }
  return true;
}

/// Where the last backslash of path is; npos when there is none.
inline std::size_t LastBackslash(std::string_view path) {
  // Searched backward eight bytes at a time: the scan splits every archive
  // member's name here, and a call out to a block search costs more than
  // the few words of a name.
  const char* const bytes = path.data();
  const std::size_t size = path.size();
  // The backslash latest in the eight bytes at start, if any: its byte is the
  // word's highest on a little-endian processor, its lowest on a big-endian one.
  auto lastInWord = [bytes](std::size_t start) {
    const std::uint64_t tops = ZeroByteTops(WordAt(bytes + start) ^ ('\\' * kEveryByte));
    if (tops == 0) return std::string_view::npos;
    return start + static_cast<std::size_t>(std::endian::native == std::endian::little
                                                ? (63 - std::countl_zero(tops)) / 8
                                                : 7 - std::countr_zero(tops) / 8);
  };
  if (size < 8) {
    for (std::size_t at = size; at > 0; --at) {
      if (bytes[at - 1] == '\\') return at - 1;
    }
    return std::string_view::npos;
  }
  std::size_t end = size;
  for (; end >= 8; end -= 8) {
    const std::size_t found = lastInWord(end - 8);
    if (found != std::string_view::npos) return found;
  }
  // The bytes left in front as the text's first eight: those after them
  // were looked at already and hold no backslash.
  return end > 0 ? lastInWord(0) : std::string_view::npos;
}
/// Where the file-name part begins: after the last backslash, 0 when there
/// is none.
inline std::size_t FileNameStart(std::string_view path) {
  const std::size_t slash = LastBackslash(path);
  return slash == std::string_view::npos ? 0 : slash + 1;
}
/// The part after the last backslash (the whole text when there is none).
inline std::string_view FileNamePart(std::string_view path) {
  return path.substr(FileNameStart(path));
}
/// The part up to and including the last backslash ("" when there is none).
inline std::string_view FolderPart(std::string_view path) {
  return path.substr(0, FileNameStart(path));
}
/// The text with a backslash appended unless it already ends in one.
std::string WithBackslash(std::string_view folder);

/// Plain decimal, with a minus sign when negative.
std::string Decimal(std::int64_t value);

}  // namespace pelagrim
