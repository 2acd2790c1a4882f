// The bad skin description check: loose descriptions that list no usable
// skins, name a mesh no catalogued mesh file provides, or name a mesh whose
// texture is not catalogued. Such skins crash the game or show all white or
// invisible. With RemoveBadCmx set each one is moved out of the game.

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "base/ansi_text.h"
#include "base/ui_helpers.h"
#include "base/ui_ids.h"
#include "catalogue/list_views.h"
#include "catalogue/removal.h"
#include "catalogue/skin_naming.h"
#include "checks/check_support.h"
#include "checks/checks.h"

namespace pelagrim {

namespace {

constexpr char kMissing[] = "- MISSING!";

/// The catalogue looked up by name, built once per check: the first mesh
/// of each MeshName (the first match in list order wins) and the texture
/// file names still in the game, compared without regard to case. Keys are
/// views into the catalogue, which the check does not reorder.
struct CatalogueIndex {
  std::unordered_map<std::string_view, std::size_t> FirstMesh;
  std::unordered_set<std::string_view, NoCaseHash, NoCaseEqual> Textures;
};

CatalogueIndex IndexCatalogue(const SkinCatalogue& c) {
  CatalogueIndex index;
  index.FirstMesh.reserve(c.SknList.size());
  for (std::size_t i = 0; i < c.SknList.size(); ++i)
    index.FirstMesh.emplace(c.SknList[i].MeshName, i);
  index.Textures.reserve(c.BmpList.size());
  for (const BmpEntry& bmp : c.BmpList) {
    if (bmp.Source != SourceRemoved) index.Textures.insert(FileNamePart(bmp.FileName));
  }
  return index;
}

/// What is wrong with the skin being examined, and whether the description
/// already has its row.
struct Finding {
  std::string_view MeshToken;
  bool MeshLookedFor = false;
  bool MeshFound = false;
  bool TextureMissing = false;
  bool BadInformation = false;
  std::string TextureFile;
  bool EntryRecorded = false;
};

/// Moves the description into the Bad CMX folder; its Source becomes 6 when
/// the move succeeded. True when moved.
bool RemoveBadDescription(Program& p, CmxEntry& entry) {
  CheckState& c = p.St.Check;
  c.CheckFolder = p.St.BadFolder + "Bad CMX Files\\";
  p.Os.MakeFolders(c.CheckFolder);
  const std::string source = p.St.GameFolder + entry.Location + entry.FileName;
  if (RemoveFile(p, source, c.CheckFolder + entry.FileName, false).Result != 1) return false;
  entry.Source = SourceRemoved;
  return true;
}

void RecordBadCmx(Program& p, CmxEntry& entry, Finding& f) {
  CheckState& c = p.St.Check;
  c.CurrentRowKind = RowBadFile;
  if (!f.EntryRecorded) {
    const bool moved = c.RemoveBadCmx == 1 && RemoveBadDescription(p, entry);
    AddCmxRow(p, entry);
    c.ProblemList.back().Moved = moved;
    f.EntryRecorded = true;
    c.CmxProblemCount += 1;
  }
  if (f.MeshLookedFor && !f.MeshFound) {
    AddProblemRow(p, RowBadDetail, std::string(f.MeshToken) + ".skn", kMissing);
  }
  if (f.TextureMissing) AddProblemRow(p, RowMissingDetail, f.TextureFile, kMissing);
  if (f.BadInformation) {
    AddProblemRow(p, RowBadDetail, " Bad internal information!", "");
    f.BadInformation = false;
  }
  f.TextureMissing = false;
}

/// Looks up one skin's mesh and, for meshes other than bodies and heads
/// that name a texture of their own, its texture.
void ExamineSkin(const SkinCatalogue& c, const CatalogueIndex& index, Finding& f) {
  f.MeshLookedFor = true;
  f.MeshFound = false;
  f.TextureMissing = false;
  const UpperCopy upper(f.MeshToken);
  const std::string_view mesh = upper.View();
  const auto match = index.FirstMesh.find(mesh);
  if (match == index.FirstMesh.end()) return;
  f.MeshFound = true;
  const EntryText& texture = c.SknList[match->second].TextureName;
  if (PaintedBySkin(mesh) || PlaceholderTexture(texture)) return;
  f.TextureFile = texture + ".bmp";
  f.TextureMissing = index.Textures.count(f.TextureFile) == 0;
}

void CheckDescription(Program& p, CmxEntry& entry, const CatalogueIndex& index) {
  Finding f;
  if (entry.BoneSkins.empty() || entry.SkinCount < 1) {
    f.BadInformation = true;
    RecordBadCmx(p, entry, f);
  } else {
    // Recording a finding may move the file, which changes only its Source.
    for (const SkinPair& skin : SkinPairs(entry.BoneSkins, entry.SkinCount)) {
      f.MeshToken = skin.Mesh;
      ExamineSkin(p.St.Catalogue, index, f);
      if (!f.MeshFound || f.TextureMissing) RecordBadCmx(p, entry, f);
    }
  }
  if (f.EntryRecorded) AddSeparatorRow(p);
}

}  // namespace

void BadCmxCheck(Program& p) {
  ProgramState& st = p.St;
  CheckState& c = st.Check;
  BlockList<CmxEntry>& list = st.Catalogue.CmxList;
  StartCheck(p, list.size());
  c.CmxProblemCount = 0;
  const CatalogueIndex index = IndexCatalogue(st.Catalogue);
  for (CmxEntry& entry : list) {
    st.ProgressValue += 1.0f;
    UpdateProgress(p, ProgressBar);
    ShowCmxCounters(p);
    if (entry.Source == SourceFolder) CheckDescription(p, entry, index);
  }
}

}  // namespace pelagrim
