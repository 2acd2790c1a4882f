#include "catalogue/far_catalogue.h"

#include "app/ansi_text.h"
#include "catalogue/classify.h"
#include "catalogue/list_views.h"
#include "catalogue/skin_naming.h"
#include "formats/far_archive.h"

namespace pelagrim {

namespace {

enum class MemberKind { Description, Mesh, Texture };

struct Dispatch {
  const char* Extension;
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

const Dispatch* DispatchOf(std::string_view memberName) {
  const std::string extension = MemberExtension(memberName);
  for (const Dispatch& d : kDispatch) {
    if (extension == d.Extension) return &d;
  }
  return nullptr;
}

}  // namespace

std::string MemberExtension(std::string_view memberName) {
  const std::string_view name = FileNamePart(memberName);
  const std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string() : LowerAnsi(name.substr(dot + 1));
}

void CatalogueFar(Program& p, const std::string& archivePath) {
  p.St.Catalogue.FarFilesFound += 1;
  ShowScanCounters(p);
  ScanItem item;
  item.Folder = std::string(FolderPart(archivePath));
  item.Archive = archivePath;
  ReadFarDirectory(p, archivePath, [&](const FarMember& member, const ByteReader& archive) {
    if (!MemberNameFilter(member.Name)) return;
    const Dispatch* d = DispatchOf(member.Name);
    if (d == nullptr) return;
    item.FileName = member.Name;
    item.Source = d->Source;
    item.MemberOffset = member.Offset;
    item.MemberSize = member.Size;
    switch (d->Kind) {
      case MemberKind::Description: ClassifyCmx(p, item); break;
      case MemberKind::Mesh: ClassifySkn(p, item, &archive); break;
      case MemberKind::Texture: ClassifyBmp(p, item); break;
    }
  });
  ShowScanCounters(p);
}

}  // namespace pelagrim
