#include "catalogue/classify.h"

#include <algorithm>

#include "base/ansi_text.h"
#include "base/file_bytes.h"
#include "base/file_rewrite.h"
#include "base/list_files.h"
#include "base/read_messages.h"
#include "base/text_lines.h"
#include "base/work_files.h"
#include "catalogue/description_files.h"
#include "catalogue/list_views.h"
#include "catalogue/mesh_files.h"
#include "catalogue/scan.h"
#include "catalogue/skin_naming.h"
#include "formats/cmx_text.h"
#include "formats/mesh_reader.h"

namespace pelagrim {

namespace {

constexpr std::size_t kSuitNameLine = 5;
constexpr std::size_t kSkinCountLine = 8;
constexpr std::size_t kFirstSkinLine = 9;
constexpr std::size_t kLinesPerSkin = 4;
constexpr std::size_t kFewestLines = 12;
constexpr int kMostSkins = 12;
constexpr char kRepairLog[] = "Fixed Files.doc";

bool IsMember(const ScanItem& item) { return item.Source != SourceFolder; }

/// The folder of a loose file, the archive of a member.
const std::string& BaseOf(const ScanItem& item) {
  return IsMember(item) ? item.Archive : item.Folder;
}

/// Sets the Location of the item's entry.
void SetLocation(const Program& p, const ScanItem& item, std::string& location) {
  if (item.Location.empty()) {
    location = LocationOf(p, BaseOf(item));
  } else {
    location = item.Location;
  }
}

/// A new entry at the end of list. The lists grow four-fold instead of
/// two-fold: growing moves every entry into memory touched for the first
/// time, and a large catalogue would otherwise be moved and touched about
/// twice over; the part not yet used costs address space only.
template <typename Entry>
Entry& NewEntry(std::vector<Entry>& list) {
  constexpr std::size_t kFirstCapacity = 64;
  if (list.size() == list.capacity()) {
    list.reserve(std::max(kFirstCapacity, list.capacity() * 4));
  }
  return list.emplace_back();
}

/// Counts a new entry. The counters are shown at once for a loose file, whose
/// reading may bring up a message; the archive cataloguer shows them once
/// its members are done, as nothing is drawn in between.
void Counted(Program& p, const ScanItem& item) {
  p.St.Catalogue.FilesFound += 1;
  if (!IsMember(item)) ShowScanCounters(p);
}

/// Suit name, skin count and skins of a loose description from CmxLines.
/// False when the description lists more skins than a suit can hold.
bool ReadSuit(const std::vector<std::string>& lines, CmxEntry& entry) {
  entry.SuitName = lines[kSuitNameLine - 1];
  const std::int32_t count = LeadingNumber(lines[kSkinCountLine - 1]);
  if (count > kMostSkins) return false;
  // A negative count stays negative in the 8-bit field, so it still reads as
  // "no skins" to the checks.
  entry.SkinCount = static_cast<std::int8_t>(std::max(count, std::int32_t{-128}));
  entry.BoneSkins = BoneSkinsOf(lines, count);
  return true;
}

/// The texture name of a mesh member's bytes: its second text line, or its
/// second length-prefixed string for a binary mesh.
std::string MemberTextureName(std::string_view data, std::int8_t source) {
  std::size_t pos = 0;
  std::string name;
  if (source == SourceFarBinary) {
    ReadMemoryString(data, pos, name);
    ReadMemoryString(data, pos, name);
    return name;
  }
  // The first line, the mesh's own name, is passed over without a copy.
  const std::size_t end = data.find('\n');
  if (end == std::string_view::npos) return "";
  pos = end + 1;
  return ReadMemoryLine(data, pos);
}

/// The texture name of a mesh member, read through members when given.
std::string ReadMeshMember(Program& p, const ScanItem& item, MeshMembers* members) {
  if (members != nullptr && members->Archive != nullptr) {
    members->AnyRead = true;
    members->LastRead = false;
    const ByteReader& archive = *members->Archive;
    const std::int64_t size = item.MemberSize;
    if (!RangeInside(archive.Size, item.MemberOffset, size)) return "";
    if (members->Buffer.size() < static_cast<std::size_t>(size)) {
      members->Buffer.resize(static_cast<std::size_t>(size));
    }
    if (!ReadRangeInto(archive, item.MemberOffset, size, members->Buffer.data())) {
      return "";
    }
    members->Length = static_cast<std::size_t>(size);
    members->LastRead = true;
    return MemberTextureName(std::string_view(members->Buffer).substr(0, members->Length),
                             item.Source);
  }
  OpenedFile file(p.Os, item.Archive);
  if (file.IsOpen()) {
    LoadMeshBytes(p, file.Bytes(), item.MemberOffset, item.MemberSize);
  } else {
    ReleaseMeshData(p.St.Buffers);
  }
  const FormatBuffers& b = p.St.Buffers;
  return b.MeshDataPresent ? MemberTextureName(b.MeshData, item.Source) : "";
}

/// The second line of a loose mesh; "can't read " when it does not open.
std::string LooseTextureName(Program& p, const std::string& path) {
  TextFileLines file(p.Os, path);
  if (!file.IsOpen()) {
    ShowCantRead(p, path);
    return "";
  }
  std::string line;
  if (!file.Next(line) || !file.Next(line)) return "";
  return line;
}

}  // namespace

void KeepLastMesh(Program& p, const MeshMembers& members) {
  if (!members.AnyRead) return;
  if (!members.LastRead) {
    ReleaseMeshData(p.St.Buffers);
    return;
  }
  KeepMeshBytes(p, std::string_view(members.Buffer).substr(0, members.Length));
}

std::string LocationOf(const Program& p, const std::string& base) {
  return RemoveEvery(base, p.St.GameFolder, true);
}

std::string BoneSkinsOf(const std::vector<std::string>& lines, int count) {
  std::string skins;
  if (lines.empty()) return skins;
  auto line = [&](std::size_t number) -> const std::string& {
    return lines[std::min(number, lines.size()) - 1];
  };
  for (int k = 0; k < count; ++k) {
    const std::size_t bone = kFirstSkinLine + kLinesPerSkin * static_cast<std::size_t>(k);
    skins += line(bone) + "|" + line(bone + 1) + "|";
  }
  return skins;
}

void ClassifyCmx(Program& p, const ScanItem& item) {
  const UpperCopy upper(FileNamePart(item.FileName));
  const std::string_view name = upper.View();
  const NameVerdict verdict = DescriptionNaming(name);
  if (verdict == NameVerdict::Excluded) return;
  std::vector<CmxEntry>& list = p.St.Catalogue.CmxList;
  CmxEntry& entry = NewEntry(list);
  Counted(p, item);
  entry.FileName = item.FileName;
  entry.Source = item.Source;
  bool read = false;
  if (IsMember(item)) {
    entry.FarOffset = item.MemberOffset;
    entry.FarSize = item.MemberSize;
  } else {
    read = CmxTextReader(p, item.Folder + item.FileName);
  }
  SetLocation(p, item, entry.Location);
  entry.Playable = verdict == NameVerdict::Playable ? 1 : 0;
  if (entry.Playable == 1) entry.SkinKey = SkinKey(name);
  if (IsMember(item)) return;

  FormatBuffers& b = p.St.Buffers;
  if (!read || b.CmxLines.size() < kFewestLines) return;
  if (b.LineEndMode == LineEndCr) LineEndRepair(p, item);
  if (!ReadSuit(b.CmxLines, entry)) {
    list.pop_back();
    p.St.Catalogue.FilesFound -= 1;
  }
}

void LineEndRepair(Program& p, const ScanItem& item) {
  const std::string path = item.Folder + item.FileName;
  if (CopyIntoWorkFolder(p, path, p.St.BackupFolder, item.FileName).Result != FileResult::Ok) {
    return;
  }
  // Written through a temporary beside it, so that a failed write never
  // leaves the game with half a description.
  const bool written =
      RewriteFile(p, path, JoinCmxText(p.St.Buffers.CmxLines)) == FileResult::Ok;
  p.St.Buffers.LineEndMode = LineEndStandard;
  // Only a description that was really rewritten is counted and logged.
  if (!written) return;
  p.St.Catalogue.FixedCmxCount += 1;
  AppendRepairEntry(p, p.St.BackupFolder + kRepairLog, path);
}

namespace {

/// The file-name part without its extension (the last four characters),
/// upper-cased; upper is the upper-cased file-name part.
std::string MeshNameOf(const std::string& fileName, std::string_view upper) {
  if (upper.size() >= 4) return std::string(upper.substr(0, upper.size() - 4));
  // Shorter names lose the end of their folder part instead.
  const std::string_view stem = std::string_view(fileName).substr(
      0, fileName.size() - std::min<std::size_t>(4, fileName.size()));
  return UpperAnsi(FileNamePart(stem));
}

}  // namespace

void ClassifySkn(Program& p, const ScanItem& item, MeshMembers* members) {
  const UpperCopy upper(FileNamePart(item.FileName));
  const NameVerdict verdict = MeshNaming(upper.View());
  if (verdict == NameVerdict::Excluded) return;
  std::vector<SknEntry>& list = p.St.Catalogue.SknList;
  SknEntry& entry = NewEntry(list);
  Counted(p, item);
  entry.FileName = item.FileName;
  entry.MeshName = MeshNameOf(item.FileName, upper.View());
  entry.Playable = verdict == NameVerdict::Playable ? 1 : 0;
  entry.Source = item.Source;
  if (IsMember(item)) {
    entry.FarOffset = item.MemberOffset;
    entry.FarSize = item.MemberSize;
    entry.TextureName = ReadMeshMember(p, item, members);
  } else {
    entry.TextureName = LooseTextureName(p, item.Folder + item.FileName);
  }
  SetLocation(p, item, entry.Location);
}

void ClassifyBmp(Program& p, const ScanItem& item) {
  const NameVerdict verdict = TextureNaming(UpperCopy(FileNamePart(item.FileName)).View());
  std::vector<BmpEntry>& list = p.St.Catalogue.BmpList;
  BmpEntry& entry = NewEntry(list);
  Counted(p, item);
  entry.Playable = verdict == NameVerdict::Playable ? 1 : 0;
  entry.FileName = item.FileName;
  entry.Source = item.Source;
  if (IsMember(item)) {
    entry.FarOffset = item.MemberOffset;
    entry.FarSize = item.MemberSize;
  }
  SetLocation(p, item, entry.Location);
}

}  // namespace pelagrim
