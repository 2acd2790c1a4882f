/*
 * Reads archive members through the platform. Each call opens the archive itself, and the archive
 * is closed when its OpenedFile goes out of scope at the call's return. A loaded texture member is
 * kept in FormatBuffers, where BmpWriter takes it for a save; BcfDecoder turns a member into
 * CmxLines.
 */
#include "catalogue/archive_files.h"

#include "base/ansi_text.h"
#include "formats/bcf_decoder.h"

namespace pelagrim {

ReadStatus ReadFarDirectory(
    Program& p, const std::string& archivePath,
    const std::function<void(const FarMember&, const ByteReader& archive)>& onMember) {
  OpenedFile file(p.Os, archivePath);
  if (!file.IsOpen()) return ReadStatus::CannotOpen;
  const ByteReader archive = file.Bytes();
  // archive reads through file's handle, which closes when this function returns, so onMember must
  // do its reading during the call.
  return WalkFarDirectory(archive, [&](const FarMember& m) { onMember(m, archive); });
}

ReadStatus ReadFarMember(Program& p, const std::string& archivePath, std::int32_t offset,
                         std::int32_t size, std::string& out) {
  // out is cleared first, so a failed open leaves it empty rather than holding an earlier member.
  out.clear();
  OpenedFile file(p.Os, archivePath);
  if (!file.IsOpen()) return ReadStatus::CannotOpen;
  return ReadFarMember(file.Bytes(), offset, size, out);
}

ReadStatus LoadTextureMember(Program& p, const BmpEntry& entry) {
  std::string bytes;
  const ReadStatus status =
      ReadFarMember(p, p.St.GameFolder + entry.Location, entry.FarOffset, entry.FarSize, bytes);
  if (status != ReadStatus::Ok) return status;
  // Only an Ok read replaces TextureData; on failure the earlier texture and its Present flag stay
  // as they were.
  p.St.Buffers.TextureData = std::move(bytes);
  p.St.Buffers.TextureDataPresent = true;
  return status;
}

void FreeTextureData(FormatBuffers& buffers) {
  buffers.TextureData.clear();
  // shrink_to_fit asks for the texture's memory back, not just its length.
  buffers.TextureData.shrink_to_fit();
  buffers.TextureDataPresent = false;
}

bool BmpWriter(Program& p, const BmpEntry& entry, const std::string& destination) {
  switch (entry.Source) {
    case SourceFolder: {
      const std::string source = p.St.GameFolder + entry.Location + entry.FileName;
      return p.Os.FileCopy(source, destination, true) == FileResult::Ok;
    }
    case SourceFarText:
      // Archive path + member name names no file of its own; a member name
      // climbing out with "..\" could name some other file, so a member that
      // is not loaded is not saved.
      return p.St.Buffers.TextureDataPresent &&
             p.Os.WriteNewFile(destination, p.St.Buffers.TextureData) == FileResult::Ok;
    default: return false;
  }
}

bool BcfDecoder(Program& p, const CmxEntry& entry) {
  std::string member;
  const std::string archive = p.St.GameFolder + entry.Location;
  if (ReadFarMember(p, archive, entry.FarOffset, entry.FarSize, member) != ReadStatus::Ok) {
    return false;
  }
  p.St.Buffers.CmxLines = DecodeBcf(member, FileNamePart(entry.Location));
  return true;
}

}  // namespace pelagrim
