#pragma once
// Skin descriptions as text: the line-end mode and line count of a file's
// bytes, their lines, and the lines joined back into text.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pelagrim {

/// How a description's lines were split, from the file's last byte.
enum : std::int32_t {
  LineEndStandard = 0,  // LF: lines end at LF, CR or CR LF
  LineEndNone = 1,      // anything else (or an empty file): nothing is read
  LineEndCr = 2,        // CR or "0": lines end at LF, CR or CR LF; rewritten with CR LF
};

std::int32_t LineEndModeOf(std::string_view bytes);
/// The lines of a description file, split as its LineEndMode says.
std::vector<std::string> SplitCmxText(std::string_view bytes, std::int32_t mode);
/// As SplitCmxText, into lines, whose storage is reused.
void SplitCmxTextInto(std::string_view bytes, std::int32_t mode, std::vector<std::string>& lines);
/// Every line followed by CR LF, the last one too.
std::string JoinCmxText(const std::vector<std::string>& lines);

/// Larger files are no skin description (those take a few hundred bytes), and
/// a file of line breaks only would cost far more memory than its size.
constexpr std::int64_t MaxDescriptionBytes = 1 << 20;
/// More lines than a description of thousands of skins; each line is held
/// as a text of its own, so a file of line breaks within MaxDescriptionBytes
/// would still take some 30 times its size without this bound.
constexpr std::size_t MaxDescriptionLines = 1 << 16;

/// How many lines SplitCmxText makes of the bytes, counted without copying.
std::size_t CmxLineCount(std::string_view bytes, std::int32_t mode);

}  // namespace pelagrim
