#include "catalogue/far_catalogue.h"

#include "base/ansi_text.h"
#include "base/file_bytes.h"
#include "catalogue/archive_files.h"
#include "catalogue/classify.h"
#include "catalogue/list_views.h"
#include "catalogue/skin_naming.h"
#include "formats/far_archive.h"

namespace pelagrim {

namespace {

enum class MemberKind { Description, Mesh, Texture };

struct Dispatch {
  std::string_view Extension;
  MemberKind Kind;
  std::int8_t Source;
};

constexpr Dispatch kDispatch[] = {
    {"cmx", MemberKind::Description, SourceFarText},
    {"bcf", MemberKind::Description, SourceFarBinary},
    {"skn", MemberKind::Mesh, SourceFarText},
    {"bmf", MemberKind::Mesh, SourceFarBinary},
    {"bmp", MemberKind::Texture, SourceFarText},
};

/// By the extension of the file-name part: what follows its last dot.
const Dispatch* DispatchOf(std::string_view memberName) {
  // Every extension dispatched on has three letters, so only a dot four
  // characters from the end can begin one; the letters after it hold no dot
  // or backslash when they match.
  const std::size_t size = memberName.size();
  if (size < 4 || memberName[size - 4] != '.') return nullptr;
  const char a = LowerAnsi(memberName[size - 3]);
  const char b = LowerAnsi(memberName[size - 2]);
  const char c = LowerAnsi(memberName[size - 1]);
  for (const Dispatch& d : kDispatch) {
    if (d.Extension[0] == a && d.Extension[1] == b && d.Extension[2] == c) return &d;
  }
  return nullptr;
}

}  // namespace

namespace {

/// Hands every member of the open archive that looks like a skin file to
/// its classifier, and notes in meshes where the last mesh member lies.
void CatalogueMembers(Program& p, const std::string& archivePath, const ByteReader& archive,
                      MeshMembers& meshes) {
  ScanItem item;
  item.Folder = std::string(FolderPart(archivePath));
  item.Archive = archivePath;
  item.Location = LocationOf(p, archivePath);
  meshes.Archive = &archive;
  meshes.ReadHere = false;
  WalkFarDirectory(archive, [&](const FarMember& member) {
    // Every member passes here: its name is split once, for the filter and
    // for the classifier.
    const std::size_t nameStart = FileNameStart(member.Name);
    if (!MemberNameFilter(member.Name, nameStart)) return;
    const Dispatch* d = DispatchOf(member.Name);
    if (d == nullptr) return;
    item.FileName = member.Name;
    item.NameStart = nameStart;
    item.Source = d->Source;
    item.MemberOffset = member.Offset;
    item.MemberSize = member.Size;
    switch (d->Kind) {
      case MemberKind::Description: ClassifyCmx(p, item); break;
      case MemberKind::Mesh: ClassifySkn(p, item, &meshes); break;
      case MemberKind::Texture: ClassifyBmp(p, item); break;
    }
  });
  meshes.Archive = nullptr;
  if (meshes.ReadHere) meshes.LastArchive = archivePath;
}

}  // namespace

void CatalogueFar(Program& p, const std::string& archivePath, MeshMembers& meshes) {
  p.St.Catalogue.FarFilesFound += 1;
  ShowScanCounters(p);
  OpenedFile file(p.Os, archivePath);
  if (file.IsOpen()) CatalogueMembers(p, archivePath, file.Bytes(), meshes);
  ShowScanCounters(p);
}

}  // namespace pelagrim
