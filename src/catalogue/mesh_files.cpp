/*
 * Loads catalogued meshes into the shared FormatBuffers and writes them back out as SKN text.
 * Archive members go through LoadMeshMember and LoadMeshBytes into MeshData; MeshDataPresent is
 * set only after a successful read, and MeshReadPosition is reset to 0. LoadMeshHeader then parses
 * the header lines from MeshData for text or binary members, or reads a loose file line by line.
 * SknWriter depends on that order: for archive entries it writes whatever MeshData holds, checking
 * only MeshDataPresent, so the entry's header must have been loaded just before.
 */
#include "catalogue/mesh_files.h"

#include "base/file_bytes.h"
#include "catalogue/archive_files.h"
#include "formats/skn_writer.h"

namespace pelagrim {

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
  // Only a buffer grown past 64 KiB by a large member is freed; a smaller one keeps its capacity
  // and is overwritten by the next read.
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

void KeepMeshBytes(Program& p, std::string_view bytes) {
  FormatBuffers& b = p.St.Buffers;
  b.MeshData.assign(bytes);
  b.MeshDataPresent = true;
  b.MeshReadPosition = 0;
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
  return ReadMeshHeaderLines(p.St.Buffers.MeshHeaderLines,
                         [&](std::string& line) { return file.Next(line); });
}

}  // namespace

ReadStatus LoadMeshHeader(Program& p, const SknEntry& entry) {
  FormatBuffers& b = p.St.Buffers;
  switch (entry.Source) {
    case SourceFolder:
      return LoadLooseMeshHeader(p, p.St.GameFolder + entry.Location + entry.FileName);
    case SourceFarText:
      // Any failure to open or read the member, whatever status the read gave, is reported as
      // CannotOpen, and MeshHeaderLines is left untouched.
      if (LoadMeshMember(p, entry) != ReadStatus::Ok) return ReadStatus::CannotOpen;
      return ReadTextMeshHeader(b.MeshData, b.MeshHeaderLines);
    case SourceFarBinary:
      if (LoadMeshMember(p, entry) != ReadStatus::Ok) return ReadStatus::CannotOpen;
      return ReadBinaryMeshHeader(b.MeshData, b.MeshHeaderLines, b.MeshReadPosition);
    default: return ReadStatus::CannotOpen;
  }
}

namespace {

/// Converts a binary member into the destination, piece by piece.
bool WriteConverted(Program& p, std::string_view member, const std::string& destination) {
  bool started = false;
  return BmfToSkn(member, [&](std::string_view piece) {
    const std::string bytes(piece);
    // The first piece creates the destination and each later piece is appended, so the converted
    // text builds up in one file.
    const FileResult r =
        started ? p.Os.AppendToFile(destination, bytes) : p.Os.WriteNewFile(destination, bytes);
    // started is set even when this write failed; the callback's false result is what reports the
    // failure to BmfToSkn.
    started = true;
    return r == FileResult::Ok;
  });
}

}  // namespace

bool SknWriter(Program& p, const SknEntry& entry, const std::string& destination) {
  const FormatBuffers& b = p.St.Buffers;
  switch (entry.Source) {
    case SourceFolder: {
      const std::string source = p.St.GameFolder + entry.Location + entry.FileName;
      return p.Os.FileCopy(source, destination, true) == FileResult::Ok;
    }
    case SourceFarText:
      return b.MeshDataPresent && p.Os.WriteNewFile(destination, b.MeshData) == FileResult::Ok;
    case SourceFarBinary: return b.MeshDataPresent && WriteConverted(p, b.MeshData, destination);
    default: return false;
  }
}

}  // namespace pelagrim
