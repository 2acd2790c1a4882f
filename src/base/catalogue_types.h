#pragma once
// The skin catalogue: the records of every skin file the game can load.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/block_list.h"
#include "base/entry_text.h"

namespace pelagrim {

/// Where a catalogued file lives.
enum Source : std::int8_t {
  SourceFolder = 0,     // a loose file in a scanned folder
  SourceFarText = 1,    // archive member ".cmx", ".skn", or any ".bmp"
  SourceFarBinary = 2,  // archive member ".bcf" or ".bmf"
  SourceRemoved = 6,    // moved out of the game; the entry stays listed
};

/// A skin description (loose ".cmx"; ".cmx" and ".bcf" archive members).
struct CmxEntry {
  std::int8_t Playable = 0;
  std::int8_t Source = SourceFolder;
  std::int8_t SkinCount = 0;
  std::int32_t FarOffset = 0;
  std::int32_t FarSize = 0;
  EntryText FileName;     // members: as stored in the archive, sub-path included
  // Texts of loose descriptions only (members are not read at the scan):
  // 8 bytes each in every entry, a text of their own where there is one.
  SharedText SuitName;    // line 5 of a loose description
  std::string SkinKey;
  SharedText BoneSkins;   // bone|mesh|bone|mesh|...
  SharedText Location;    // folder or archive path relative to GameFolder; shared by the
                          // entries of one folder or archive
};

/// A mesh (loose ".skn"; ".skn" and ".bmf" archive members).
struct SknEntry {
  std::int8_t Playable = 0;
  std::int32_t FarOffset = 0;
  std::int32_t FarSize = 0;
  std::int8_t Source = SourceFolder;
  EntryText FileName;
  EntryText MeshName;     // file-name part without extension, upper-cased
  EntryText TextureName;  // line 2 of a text mesh, second string of a binary one
  SharedText Location;
};

/// A texture (loose ".bmp"; ".bmp" archive members).
struct BmpEntry {
  std::int8_t Playable = 0;
  std::int32_t FarOffset = 0;
  std::int32_t FarSize = 0;
  std::int8_t Source = SourceFolder;
  EntryText FileName;
  SharedText Location;
};

/// The file being catalogued, handed to a classifier.
struct ScanItem {
  std::string Folder;    // full path of the folder being scanned
  /// Directory entry name or archive member name; it lies in the scan's
  /// listing or archive walk and is valid while the item is handed over.
  std::string_view FileName;
  std::string Archive;   // full path of the archive (members only)
  std::int8_t Source = SourceFolder;
  std::int32_t MemberOffset = 0;
  std::int32_t MemberSize = 0;
  /// The Location its entry gets, made once per folder or archive by the
  /// scan and shared by their entries; made from Folder or Archive when empty.
  SharedText Location;
  /// Where the file-name part of FileName begins: after the last backslash
  /// of a member's sub-path, found once by the archive walk; 0 for a loose
  /// file, whose name holds none.
  std::size_t NameStart = 0;

  std::string_view NamePart() const { return FileName.substr(NameStart); }
};

/// The catalogue lists and the counters the scan and the list views keep.
struct SkinCatalogue {
  BlockList<CmxEntry> CmxList;
  BlockList<SknEntry> SknList;
  BlockList<BmpEntry> BmpList;
  std::vector<std::string> FolderList;

  std::int32_t FilesFound = 0;
  std::int32_t FoldersScanned = 0;
  std::int32_t FarFilesFound = 0;
  std::int32_t CmxCount = 0;
  std::int32_t SknCount = 0;
  std::int32_t BmpCount = 0;
  std::int32_t FixedCmxCount = 0;

  std::int32_t FirstHeadIndex = 0;
  std::int32_t AfterHeadsIndex = 0;
  std::int32_t HeadCount = 0;
};

}  // namespace pelagrim
