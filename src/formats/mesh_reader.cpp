#include "formats/mesh_reader.h"

#include <algorithm>

#include "app/ansi_text.h"
#include "formats/far_archive.h"
#include "formats/text_lines.h"

namespace pelagrim {

std::string ReadMemoryLine(std::string_view data, std::size_t& pos) {
  if (pos >= data.size()) return {};
  const std::size_t end = std::min(data.find('\n', pos), data.size());
  std::string line(data.substr(pos, end - pos));
  std::erase_if(line, [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 14 || byte > 127;
  });
  pos = end < data.size() ? end + 1 : end;
  return line;
}

bool ReadMemoryString(std::string_view data, std::size_t& pos, std::string& out) {
  out.clear();
  if (pos >= data.size()) return false;
  const int length = static_cast<signed char>(data[pos++]);
  if (length < 0) return false;
  const std::size_t available =
      std::min<std::size_t>(static_cast<std::size_t>(length), data.size() - pos);
  const std::string_view text = data.substr(pos, available);
  out.assign(text.substr(0, text.find('\0')));
  pos += available;
  return available == static_cast<std::size_t>(length);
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
  return bones > MaxMeshBones ? ReadStatus::Damaged : ReadStatus::Ok;
}

}  // namespace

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
    lines.push_back(text);
    return whole;
  };
  if (!readString() || !readString()) return ReadStatus::Damaged;
  std::int32_t bones = 0;
  if (!ReadMemoryInt32(data, bodyStart, bones)) return ReadStatus::Damaged;
  lines.push_back(Decimal(bones));
  for (std::int32_t i = 0; i < std::min(bones, MaxMeshBones); ++i) {
    if (!readString()) return ReadStatus::Damaged;
  }
  return bones > MaxMeshBones ? ReadStatus::Damaged : ReadStatus::Ok;
}

void ReleaseMeshData(FormatBuffers& b) {
  b.MeshData.clear();
  b.MeshData.shrink_to_fit();
  b.MeshDataPresent = false;
  b.MeshReadPosition = 0;
}

ReadStatus LoadMeshBytes(Program& p, const ByteReader& archive, std::int32_t offset,
                         std::int32_t size) {
  FormatBuffers& b = p.St.Buffers;
  // A small buffer is read into again rather than given back and taken anew
  // for each mesh.
  constexpr std::size_t kKeptCapacity = 64 * 1024;
  if (b.MeshData.capacity() > kKeptCapacity) ReleaseMeshData(b);
  b.MeshDataPresent = false;
  b.MeshReadPosition = 0;
  const ReadStatus status = ReadFarMember(archive, offset, size, b.MeshData);
  if (status != ReadStatus::Ok) {
    ReleaseMeshData(b);
    return status;
  }
  b.MeshDataPresent = true;
  return status;
}

ReadStatus LoadMeshMember(Program& p, const SknEntry& entry) {
  OpenedFile file(p.Os, p.St.GameFolder + entry.Location);
  if (!file.IsOpen()) {
    ReleaseMeshData(p.St.Buffers);
    return ReadStatus::CannotOpen;
  }
  return LoadMeshBytes(p, file.Bytes(), entry.FarOffset, entry.FarSize);
}

namespace {

ReadStatus LoadLooseMeshHeader(Program& p, const std::string& path) {
  TextFileLines file(p.Os, path);
  if (!file.IsOpen()) return ReadStatus::CannotOpen;
  return ReadHeaderLines(p.St.Buffers.MeshHeaderLines,
                         [&](std::string& line) { return file.Next(line); });
}

}  // namespace

ReadStatus LoadMeshHeader(Program& p, const SknEntry& entry) {
  FormatBuffers& b = p.St.Buffers;
  switch (entry.Source) {
    case SourceFolder:
      return LoadLooseMeshHeader(p, p.St.GameFolder + entry.Location + entry.FileName);
    case SourceFarText:
      if (LoadMeshMember(p, entry) != ReadStatus::Ok) return ReadStatus::CannotOpen;
      return ReadTextMeshHeader(b.MeshData, b.MeshHeaderLines);
    case SourceFarBinary:
      if (LoadMeshMember(p, entry) != ReadStatus::Ok) return ReadStatus::CannotOpen;
      return ReadBinaryMeshHeader(b.MeshData, b.MeshHeaderLines, b.MeshReadPosition);
    default: return ReadStatus::CannotOpen;
  }
}

}  // namespace pelagrim
