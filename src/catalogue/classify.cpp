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

constexpr std::size_t kSkeletonCountLine = 3;
constexpr std::size_t kSuitCountLine = 4;
constexpr std::size_t kSuitNameLine = 5;
constexpr std::size_t kSkinCountLine = 8;
constexpr std::size_t kFirstSkinLine = 9;
constexpr std::size_t kLinesPerSkin = 4;
constexpr std::size_t kFewestLines = 12;
constexpr int kMostSkins = 12;
constexpr char kRepairLog[] = "Fixed Files.doc";

bool IsMember(const ScanItem& item) { return item.Source != SourceFolder; }

/// The path of a loose file, made in the buffers' room for it.
const std::string& LoosePath(Program& p, const ScanItem& item) {
  return p.St.Buffers.LoosePath.assign(item.Folder).append(item.FileName);
}

/// The folder of a loose file, the archive of a member.
const std::string& BaseOf(const ScanItem& item) {
  return IsMember(item) ? item.Archive : item.Folder;
}

/// Sets the Location of the item's entry.
void SetLocation(const Program& p, const ScanItem& item, SharedText& location) {
  if (item.Location.empty()) {
    location = LocationOf(p, BaseOf(item));
  } else {
    location = item.Location;
  }
}

/// Counts a new entry. The count is shown at once for a loose file, whose
/// reading may bring up a message (the folder and archive counts are shown
/// already, when the folder's scan starts); the archive cataloguer shows the
/// counters once its members are done, as nothing is drawn in between.
void Counted(Program& p, const ScanItem& item) {
  p.St.Catalogue.FilesFound += 1;
  if (!IsMember(item)) ShowFilesFound(p);
}

/// The number a line holds, when it holds nothing else: blanks, a sign and
/// digits, blanks.
bool NumberLine(std::string_view line, std::int32_t& value) {
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  std::size_t digits = first;
  if (line[digits] == '-' || line[digits] == '+') ++digits;
  const std::size_t end = std::min(line.find_first_not_of("0123456789", digits), line.size());
  if (end == digits || line.find_first_not_of(' ', end) != std::string_view::npos) return false;
  value = LeadingNumber(line);
  return true;
}

/// A skeleton description (one or more skeletons) or an animation
/// description (no skeletons and no suits, then skills) shares the
/// extension of skin descriptions but holds no skin.
bool SkeletonOrAnimation(const std::vector<std::string>& lines) {
  std::int32_t skeletons = 0, suits = 0;
  if (!NumberLine(lines[kSkeletonCountLine - 1], skeletons)) return false;
  if (skeletons >= 1) return true;
  return skeletons == 0 && NumberLine(lines[kSuitCountLine - 1], suits) && suits == 0;
}

/// Takes the newest entry out of the catalogue again.
void DropNewest(Program& p, BlockList<CmxEntry>& list) {
  list.pop_back();
  p.St.Catalogue.FilesFound -= 1;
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
/// second length-prefixed string for a binary mesh. A line that loses bytes
/// is made in scratch.
std::string_view MemberTextureName(std::string_view data, std::int8_t source,
                                   std::string& scratch) {
  std::size_t pos = 0;
  std::string_view name;
  if (source == SourceFarBinary) {
    ReadMemoryStringView(data, pos, name);
    ReadMemoryStringView(data, pos, name);
    return name;
  }
  // The first line, the mesh's own name, is passed over without a copy.
  const std::size_t end = data.find('\n');
  if (end == std::string_view::npos) return "";
  pos = end + 1;
  return ReadMemoryLineView(data, pos, scratch);
}

/// True when head, the first bytes of a mesh member, holds all that
/// MemberTextureName reads of it: the end of its second line, or its
/// second string whole.
bool HoldsTextureName(std::string_view head, std::int8_t source) {
  if (source == SourceFarBinary) {
    std::size_t pos = 0;
    for (int i = 0; i < 2; ++i) {
      if (pos >= head.size()) return false;
      const int length = static_cast<signed char>(head[pos++]);
      if (length > 0) pos += static_cast<std::size_t>(length);
    }
    return pos <= head.size();
  }
  const std::size_t first = head.find('\n');
  return first != std::string_view::npos && head.find('\n', first + 1) != std::string_view::npos;
}

/// Reads the head of a member into members.Head: its first 512 bytes, and
/// twice as many each time the texture name runs past them, never past the
/// member. A binary mesh's two strings of at most 127 bytes each always fit
/// the first step. False when the member does not lie in the archive or a
/// read comes up short.
bool ReadMemberHead(MeshMembers& members, const ScanItem& item) {
  constexpr std::int64_t kFirstStep = 512;
  const ByteReader& archive = *members.Archive;
  const std::int64_t size = item.MemberSize;
  if (!RangeInside(archive.Size, item.MemberOffset, size)) return false;
  std::string& head = members.Head;
  std::int64_t read = 0;
  for (std::int64_t window = std::min(kFirstStep, size);; window = std::min(window * 2, size)) {
    if (head.size() < static_cast<std::size_t>(window)) head.resize(static_cast<std::size_t>(window));
    if (!ReadRangeInto(archive, item.MemberOffset + read, window - read, head.data() + read)) {
      return false;
    }
    read = window;
    if (window == size || HoldsTextureName(std::string_view(head).substr(0, read), item.Source)) {
      head.resize(static_cast<std::size_t>(read));
      return true;
    }
  }
}

/// The texture name of a mesh member, into name: from its head when read
/// through members, else from the member read whole into MeshData.
void ReadMeshMember(Program& p, const ScanItem& item, MeshMembers* members, EntryText& name) {
  std::string scratch;
  if (members != nullptr && members->Archive != nullptr) {
    members->AnyRead = true;
    members->ReadHere = true;
    members->LastOffset = item.MemberOffset;
    members->LastSize = item.MemberSize;
    members->LastRead = ReadMemberHead(*members, item);
    name = members->LastRead ? MemberTextureName(members->Head, item.Source, scratch) : "";
    return;
  }
  OpenedFile file(p.Os, item.Archive);
  if (file.IsOpen()) {
    LoadMeshBytes(p, file.Bytes(), item.MemberOffset, item.MemberSize);
  } else {
    ReleaseMeshData(p.St.Buffers);
  }
  const FormatBuffers& b = p.St.Buffers;
  name = b.MeshDataPresent ? MemberTextureName(b.MeshData, item.Source, scratch) : "";
}

/// The second line of a loose mesh, into name ("" when it has none); "can't
/// read " when it does not open.
void LooseTextureName(Program& p, const std::string& path, EntryText& name) {
  FormatBuffers& b = p.St.Buffers;
  std::string& line = b.TextLine;
  {
    TextFileLines file(p.Os, path, b.TextChunks);
    if (!file.IsOpen()) {
      ShowCantRead(p, path);
      name = "";
      return;
    }
    name = file.Next(line) && file.Next(line) ? std::string_view(line) : std::string_view();
  }
  // Room that an unusually long line made large is let go.
  constexpr std::size_t kKeptBytes = 64 * 1024;
  if (b.TextChunks.capacity() > kKeptBytes) std::string().swap(b.TextChunks);
  if (line.capacity() > kKeptBytes) std::string().swap(line);
}

}  // namespace

void KeepLastMesh(Program& p, const MeshMembers& members) {
  if (!members.AnyRead) return;
  if (members.LastRead) {
    OpenedFile file(p.Os, members.LastArchive);
    if (file.IsOpen()) {
      LoadMeshBytes(p, file.Bytes(), members.LastOffset, members.LastSize);
      return;
    }
  }
  ReleaseMeshData(p.St.Buffers);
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
    // Appended piece by piece: no joined pieces made in between.
    skins.append(line(bone)).append(1, '|').append(line(bone + 1)).append(1, '|');
  }
  return skins;
}

void ClassifyCmx(Program& p, const ScanItem& item) {
  const UpperCopy upper(item.NamePart());
  const std::string_view name = upper.View();
  const NameVerdict verdict = DescriptionNaming(UpperName{name});
  if (verdict == NameVerdict::Excluded) return;
  BlockList<CmxEntry>& list = p.St.Catalogue.CmxList;
  CmxEntry& entry = list.emplace_back();
  Counted(p, item);
  entry.FileName = item.FileName;
  entry.Source = item.Source;
  bool read = false;
  if (IsMember(item)) {
    entry.FarOffset = item.MemberOffset;
    entry.FarSize = item.MemberSize;
  } else {
    read = CmxTextReader(p, LoosePath(p, item));
  }
  SetLocation(p, item, entry.Location);
  entry.Playable = verdict == NameVerdict::Playable ? 1 : 0;
  if (entry.Playable == 1) entry.SkinKey = SkinKey(UpperName{name});
  if (IsMember(item)) return;

  FormatBuffers& b = p.St.Buffers;
  if (!read || b.CmxLines.size() < kFewestLines) return;
  // Not a skin: no check may list, repair or move it.
  if (SkeletonOrAnimation(b.CmxLines)) {
    DropNewest(p, list);
    return;
  }
  if (b.LineEndMode == LineEndCr) LineEndRepair(p, item);
  if (!ReadSuit(b.CmxLines, entry)) DropNewest(p, list);
}

void LineEndRepair(Program& p, const ScanItem& item) {
  const std::string path = LoosePath(p, item);
  if (CopyIntoWorkFolder(p, path, p.St.BackupFolder, std::string(item.FileName)).Result !=
      FileResult::Ok) {
    return;
  }
  // Written through a temporary beside it, so that a failed write never
  // leaves the game with half a description.
  const bool written =
      RewriteFile(p, path, JoinCmxText(p.St.Buffers.CmxLines), Rewrite::Existing) ==
      FileResult::Ok;
  p.St.Buffers.LineEndMode = LineEndStandard;
  // Only a description that was really rewritten is counted and logged.
  if (!written) return;
  p.St.Catalogue.FixedCmxCount += 1;
  AppendRepairEntry(p, p.St.BackupFolder + kRepairLog, path);
}

namespace {

/// Sets meshName to the file-name part without its extension (the last four
/// characters), upper-cased; upper is the upper-cased file-name part.
void SetMeshName(std::string_view fileName, std::string_view upper, EntryText& meshName) {
  if (upper.size() >= 4) {
    meshName = upper.substr(0, upper.size() - 4);
    return;
  }
  // Shorter names lose the end of their folder part instead.
  const std::string_view stem = std::string_view(fileName).substr(
      0, fileName.size() - std::min<std::size_t>(4, fileName.size()));
  meshName = UpperAnsi(FileNamePart(stem));
}

}  // namespace

void ClassifySkn(Program& p, const ScanItem& item, MeshMembers* members) {
  const UpperCopy upper(item.NamePart());
  const NameVerdict verdict = MeshNaming(UpperName{upper.View()});
  if (verdict == NameVerdict::Excluded) return;
  BlockList<SknEntry>& list = p.St.Catalogue.SknList;
  SknEntry& entry = list.emplace_back();
  Counted(p, item);
  entry.FileName = item.FileName;
  SetMeshName(item.FileName, upper.View(), entry.MeshName);
  entry.Playable = verdict == NameVerdict::Playable ? 1 : 0;
  entry.Source = item.Source;
  if (IsMember(item)) {
    entry.FarOffset = item.MemberOffset;
    entry.FarSize = item.MemberSize;
    ReadMeshMember(p, item, members, entry.TextureName);
  } else {
    LooseTextureName(p, LoosePath(p, item), entry.TextureName);
  }
  SetLocation(p, item, entry.Location);
}

void ClassifyBmp(Program& p, const ScanItem& item) {
  const NameVerdict verdict =
      TextureNaming(UpperName{UpperCopy(item.NamePart()).View()});
  BlockList<BmpEntry>& list = p.St.Catalogue.BmpList;
  BmpEntry& entry = list.emplace_back();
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
