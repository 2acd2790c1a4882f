#pragma once
// Cataloguing one skin file: whether it belongs in the catalogue, the entry
// it gets, and the line-end repair of loose skin descriptions.

#include <string>

#include "base/byte_reader.h"
#include "base/program_state.h"

namespace pelagrim {

/// Skin description (loose ".cmx"; ".cmx" and ".bcf" members). Loose files
/// are read for their suit name and skins and repaired when their line ends
/// would be misread.
void ClassifyCmx(Program& p, const ScanItem& item);
/// The mesh members of the scan's archives as their cataloguer reads them:
/// of each only its head, as far as its texture name goes, into one buffer
/// kept from archive to archive; and where the last one asked for lies, so
/// that KeepLastMesh can leave that one whole in MeshData once the scan is
/// done, as reading each into MeshData would have, without reading whole
/// the last mesh of every archive on the way.
struct MeshMembers {
  const ByteReader* Archive = nullptr;  // the open archive, while it is walked
  std::string Head;         // the head of the member read last
  bool ReadHere = false;    // a member of the archive being walked was asked for
  bool AnyRead = false;     // a member was asked for
  bool LastRead = false;    // the last one asked for lay in its archive and was read
  std::string LastArchive;  // the archive of the last one asked for
  std::int32_t LastOffset = 0;
  std::int32_t LastSize = 0;
};
/// Reads the last mesh member asked for whole into MeshData (absent when it
/// could not be read), opening its archive again; MeshData stays as it was
/// when none was asked for.
void KeepLastMesh(Program& p, const MeshMembers& members);

/// Mesh (loose ".skn"; ".skn" and ".bmf" members); reads the texture name.
/// A member's head is read through members when given, else the member is
/// read whole from item.Archive into MeshData.
void ClassifySkn(Program& p, const ScanItem& item, MeshMembers* members = nullptr);
/// Texture (loose ".bmp"; ".bmp" members), catalogued from its name alone.
void ClassifyBmp(Program& p, const ScanItem& item);

/// Rewrites the loose description in CmxLines with CR LF line ends, after
/// keeping a copy of the file as it was in BackupFolder, and logs the repair.
void LineEndRepair(Program& p, const ScanItem& item);

/// The folder or archive path relative to GameFolder: base with every
/// occurrence of GameFolder removed, letters compared without regard to case.
std::string LocationOf(const Program& p, const std::string& base);

/// The skins of a description as BoneSkins holds them: bone and mesh name of
/// each of count skins, each followed by "|". Lines past the last read as the
/// last line.
std::string BoneSkinsOf(const std::vector<std::string>& lines, int count);

}  // namespace pelagrim
