#pragma once
// Cataloguing one skin file: whether it belongs in the catalogue, the entry
// it gets, and the line-end repair of loose skin descriptions.

#include <string>

#include "app/program_state.h"
#include "formats/byte_reader.h"

namespace pelagrim {

/// Skin description (loose ".cmx"; ".cmx" and ".bcf" members). Loose files
/// are read for their suit name and skins and repaired when their line ends
/// would be misread.
void ClassifyCmx(Program& p, const ScanItem& item);
/// Mesh (loose ".skn"; ".skn" and ".bmf" members); reads the texture name.
/// A member is read from archive when given, else from item.Archive.
void ClassifySkn(Program& p, const ScanItem& item, const ByteReader* archive = nullptr);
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
