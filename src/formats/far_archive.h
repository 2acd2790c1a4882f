#pragma once
// FAR archives: the directory walk that catalogues members, the read of one
// member's bytes, and the texture writer.

#include <cstdint>
#include <functional>
#include <string>

#include "app/program_state.h"
#include "formats/byte_reader.h"

namespace pelagrim {

/// One directory entry as stored.
struct FarMember {
  std::int32_t Size = 0;    // becomes FarSize
  std::int32_t Offset = 0;  // becomes FarOffset
  std::string Name;         // may carry a folder part such as "Skins\"
};

/// Hands every directory entry of the archive to onMember, in stored order.
/// The walk never reads outside the archive: it stops at the first entry that
/// does not lie wholly inside it (Damaged), and an archive too short for its
/// directory offset, or whose directory lies outside it, yields nothing
/// (Damaged). Entries are passed on as stored; whether a member's data lies
/// inside the archive is checked when it is read.
ReadStatus WalkFarDirectory(const ByteReader& archive,
                            const std::function<void(const FarMember&)>& onMember);

/// Opens the archive and walks its directory. onMember also gets the open
/// archive, so that it can read the member's bytes with ReadFarMember.
ReadStatus ReadFarDirectory(
    Program& p, const std::string& archivePath,
    const std::function<void(const FarMember&, const ByteReader& archive)>& onMember);

/// The size bytes at offset; Damaged (out empty) when they do not lie wholly
/// inside the archive, so nothing is allocated for a size the file cannot hold.
ReadStatus ReadFarMember(const ByteReader& archive, std::int32_t offset, std::int32_t size,
                         std::string& out);
ReadStatus ReadFarMember(Program& p, const std::string& archivePath, std::int32_t offset,
                         std::int32_t size, std::string& out);

/// Reads a texture member into TextureData. On failure TextureData is left as
/// it was (the viewer frees it before every load).
ReadStatus LoadTextureMember(Program& p, const BmpEntry& entry);
void FreeTextureData(FormatBuffers& buffers);

/// Writes the texture of the entry as the viewer loaded it: a copy of the
/// loose file GameFolder + Location + FileName, or TextureData for a member.
/// True when written; false for a member that is not loaded and for a
/// removed entry.
bool BmpWriter(Program& p, const BmpEntry& entry, const std::string& destination);

}  // namespace pelagrim
