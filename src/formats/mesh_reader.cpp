/*
 * Reads a mesh held in memory by position: filtered text lines, length-prefixed strings and
 * little-endian 32-bit values, each call moving a shared pos past what it took. The header readers
 * build on them, for text (three lines, then as many bone names as the third line's number says)
 * and for binary data (two strings, a 32-bit count, the names). Both read at most MaxMeshBones
 * names and give Damaged past that bound or when the data runs short.
 */
#include "formats/mesh_reader.h"

#include <algorithm>

#include "base/ansi_text.h"
#include "base/text_lines.h"

namespace pelagrim {

namespace {

/// A byte a mesh line loses: controls and codes past 127. A function object,
/// so that the searches over every byte of a line inline it.
constexpr auto Dropped = [](char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 14 || byte > 127;
};

}  // namespace

std::string_view ReadMemoryLineView(std::string_view data, std::size_t& pos,
                                    std::string& scratch) {
  if (pos >= data.size()) return {};
  // Without an LF, the clamped npos makes the line run to the end of the data.
  const std::size_t end = std::min(data.find('\n', pos), data.size());
  std::string_view line = data.substr(pos, end - pos);
  // pos skips the LF; at the data's end it stays there, so a further call returns an empty view.
  pos = end < data.size() ? end + 1 : end;
  const auto dropped = std::find_if(line.begin(), line.end(), Dropped);
  if (dropped == line.end()) return line;
  // The CR of a CR LF line is most often the only byte lost: no copy then.
  if (dropped + 1 == line.end()) return line.substr(0, line.size() - 1);
  scratch.assign(line);
  std::erase_if(scratch, Dropped);
  return scratch;
}

std::string ReadMemoryLine(std::string_view data, std::size_t& pos) {
  std::string scratch;
  return std::string(ReadMemoryLineView(data, pos, scratch));
}

bool ReadMemoryStringView(std::string_view data, std::size_t& pos, std::string_view& out) {
  out = {};
  if (pos >= data.size()) return false;
  // Read as signed, so length bytes 128 to 255 come out negative; pos has already moved past the
  // byte.
  const int length = static_cast<signed char>(data[pos++]);
  if (length < 0) return false;
  const std::size_t available =
      std::min<std::size_t>(static_cast<std::size_t>(length), data.size() - pos);
  const std::string_view text = data.substr(pos, available);
  // A zero byte cuts the string but not the step: pos still passes all the available bytes.
  out = text.substr(0, text.find('\0'));
  pos += available;
  // A short read keeps the bytes that are there in out and reports false.
  return available == static_cast<std::size_t>(length);
}

bool ReadMemoryString(std::string_view data, std::size_t& pos, std::string& out) {
  std::string_view text;
  const bool whole = ReadMemoryStringView(data, pos, text);
  out.assign(text);
  return whole;
}

bool ReadMemoryInt32(std::string_view data, std::size_t& pos, std::int32_t& out) {
  if (pos > data.size() || data.size() - pos < 4) return false;
  out = LittleInt32(data.data() + pos);
  pos += 4;
  return true;
}

namespace {

/// Reads three header lines and the bone names line 3 announces, through next.
template <typename NextLine>
ReadStatus ReadHeaderLines(std::vector<std::string>& lines, NextLine next) {
  lines.clear();
  std::string line;
  for (int i = 0; i < 3; ++i) {
    if (!next(line)) return ReadStatus::Damaged;
    lines.push_back(std::move(line));
  }
  const std::int32_t bones = LeadingNumber(lines[2]);
  for (std::int32_t i = 0; i < std::min(bones, MaxMeshBones); ++i) {
    if (!next(line)) return ReadStatus::Damaged;
    lines.push_back(std::move(line));
  }
  // A count of 5000 reads 1024 names and still yields Damaged.
  return bones > MaxMeshBones ? ReadStatus::Damaged : ReadStatus::Ok;
}

}  // namespace

ReadStatus ReadMeshHeaderLines(std::vector<std::string>& lines,
                               const std::function<bool(std::string&)>& next) {
  return ReadHeaderLines(lines, next);
}

ReadStatus ReadTextMeshHeader(std::string_view data, std::vector<std::string>& lines) {
  std::size_t pos = 0;
  return ReadHeaderLines(lines, [&](std::string& line) {
    if (pos >= data.size()) return false;
    line = ReadMemoryLine(data, pos);
    return true;
  });
}

ReadStatus ReadBinaryMeshHeader(std::string_view data, std::vector<std::string>& lines,
                                std::size_t& bodyStart) {
  lines.clear();
  bodyStart = 0;
  auto readString = [&]() {
    std::string text;
    const bool whole = ReadMemoryString(data, bodyStart, text);
    // Even a cut-off string is kept as a line before the failure is returned.
    lines.push_back(text);
    return whole;
  };
  if (!readString() || !readString()) return ReadStatus::Damaged;
  std::int32_t bones = 0;
  if (!ReadMemoryInt32(data, bodyStart, bones)) return ReadStatus::Damaged;
  // The count becomes the third line in decimal, so both kinds of header fill lines alike.
  lines.push_back(Decimal(bones));
  for (std::int32_t i = 0; i < std::min(bones, MaxMeshBones); ++i) {
    if (!readString()) return ReadStatus::Damaged;
  }
  return bones > MaxMeshBones ? ReadStatus::Damaged : ReadStatus::Ok;
}

}  // namespace pelagrim
