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
/// The mesh members of one archive as its cataloguer reads them: one after
/// another into one buffer that only grows, so that no member's bytes are
/// cleared before they are read over. KeepLastMesh then leaves the last one
/// in MeshData, as reading each into MeshData would have.
struct MeshMembers {
  explicit MeshMembers(std::string& buffer) : Buffer(buffer) {}
  const ByteReader* Archive = nullptr;  // the open archive, while it is walked
  std::string& Buffer;     // its first Length bytes are the last member read
  std::size_t Length = 0;
  bool AnyRead = false;    // a member was asked for
  bool LastRead = false;   // the last one asked for was read whole
};
void KeepLastMesh(Program& p, const MeshMembers& members);

/// Mesh (loose ".skn"; ".skn" and ".bmf" members); reads the texture name.
/// A member is read through members when given, else from item.Archive into
/// MeshData.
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
