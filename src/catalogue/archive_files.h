#pragma once
// Catalogued archive members read through the platform: the directory walk
// of an archive on disk, member bytes, textures and decoded descriptions.

#include <string>

#include "base/file_bytes.h"
#include "base/program_state.h"
#include "formats/far_archive.h"

namespace pelagrim {

/// Opens the archive and walks its directory. onMember also gets the open
/// archive, so that it can read the member's bytes with ReadFarMember.
ReadStatus ReadFarDirectory(
    Program& p, const std::string& archivePath,
    const std::function<void(const FarMember&, const ByteReader& archive)>& onMember);

/// The member at offset of the archive at archivePath, read as ReadFarMember
/// reads it; CannotOpen when the archive cannot be opened.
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

/// Reads the member of entry from GameFolder + Location and puts its decoded
/// lines in CmxLines. False, with CmxLines unchanged, when the archive cannot
/// be opened or the member does not lie inside it. The caller keeps "Remove
/// File" disabled for a decoded member: it cannot be removed from its archive.
bool BcfDecoder(Program& p, const CmxEntry& entry);

}  // namespace pelagrim
