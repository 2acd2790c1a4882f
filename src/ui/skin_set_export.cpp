// SkinSetExport: a skin description saved with every mesh it names and the
// textures of its accessory meshes, in a folder of its own.

#include "ui/skin_set_export.h"

#include <vector>

#include "base/ansi_text.h"
#include "base/text_lines.h"
#include "base/ui_helpers.h"
#include "catalogue/archive_files.h"
#include "catalogue/description_files.h"
#include "catalogue/mesh_files.h"
#include "catalogue/skin_naming.h"
#include "formats/cmx_text.h"
#include "formats/far_archive.h"
#include "formats/skn_writer.h"
#include "reports/export_names.h"
#include "ui/file_viewer.h"
#include "ui/save_folder.h"

namespace pelagrim {

namespace {

/// A loose description takes a loose text mesh and an archived one an
/// archived text mesh; only an archived description falls back on a binary
/// mesh, of any source. binary tells which kind was found.
int FindSetMesh(const ProgramState& st, const std::string& mesh, std::int8_t inArchive,
                bool& binary) {
  const BlockList<SknEntry>& list = st.Catalogue.SknList;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].Source == inArchive && EqualNoCase(FileNamePart(list[i].FileName), mesh + ".skn")) {
      binary = false;
      return static_cast<int>(i);
    }
  }
  if (inArchive == 0) return -1;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].Source != SourceRemoved &&
        EqualNoCase(FileNamePart(list[i].FileName), mesh + ".bmf")) {
      binary = true;
      return static_cast<int>(i);
    }
  }
  return -1;
}

/// A texture from the description's own side (loose or archived) first,
/// then from anywhere in the game; moved-away textures are not there.
int FindSetTexture(const ProgramState& st, const std::string& texture, std::int8_t inArchive) {
  const BlockList<BmpEntry>& list = st.Catalogue.BmpList;
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      const BmpEntry& e = list[i];
      const bool sourceFits = pass == 0 ? e.Source == inArchive : e.Source != SourceRemoved;
      if (sourceFits && EqualNoCase(FileNamePart(e.FileName), texture + ".bmp")) {
        return static_cast<int>(i);
      }
    }
  }
  return -1;
}

/// Head and body meshes are painted with the skin's own textures; every
/// other mesh is an accessory that brings its texture along.
bool IsAccessory(const std::string& mesh) { return !PaintedBySkin(UpperAnsi(mesh)); }

/// Loads the accessory texture through the viewer and writes it under its
/// bare file name. False when it is missing or could not be written.
bool SaveAccessoryTexture(Program& p, const std::string& setFolder, std::int8_t inArchive) {
  ProgramState& st = p.St;
  const std::vector<std::string>& header = st.Buffers.MeshHeaderLines;
  const std::string texture = header.size() >= 2 ? header[1] : std::string();
  if (PlaceholderTexture(texture)) return true;  // no texture of its own to bring
  const int index = FindSetTexture(st, texture, inArchive);
  if (index < 0) {
    InfoMessage(p, "Save ERROR!\nAccessory texture file\n" + texture + ".bmp\nis missing!", IconStop);
    return true;  // a missing texture leaves the set's result as it is
  }
  const BmpEntry& entry = st.Catalogue.BmpList[static_cast<std::size_t>(index)];
  st.SelectedFile = std::string(FileNamePart(entry.FileName));
  st.SelectedLocation = RowLocationOf(entry);
  ShowBmpEntry(p, index);
  const std::string name = ExportFileName(entry.FileName);
  st.Viewer.SaveResult = !name.empty() && BmpWriter(p, entry, setFolder + name);
  return st.Viewer.SaveResult == 1;
}

/// Saves one skin's mesh (and an accessory's texture). False when anything
/// of it is missing or could not be written.
bool SaveSkin(Program& p, const std::string& setFolder, const std::string& mesh,
              std::int8_t inArchive) {
  ProgramState& st = p.St;
  bool binary = false;
  const int index = FindSetMesh(st, mesh, inArchive, binary);
  if (index < 0) {
    InfoMessage(p, "Save ERROR!\n" + mesh + "\nis missing!", IconStop);
    st.Viewer.SaveResult = 0;
    return false;
  }
  const SknEntry& entry = st.Catalogue.SknList[static_cast<std::size_t>(index)];
  st.SelectedFile = mesh + (binary ? ".bmf" : ".skn");
  st.SelectedLocation = RowLocationOf(entry);
  st.Viewer.WantedSource = WantAnySource;
  const bool loaded = ShowSknEntry(p, index);
  const std::string name = ExportFileName(mesh + ".skn");
  bool saved = loaded && !name.empty() && SknWriter(p, entry, setFolder + name);
  st.Viewer.SaveResult = saved;
  // Without a loaded header the texture name would be another mesh's.
  if (loaded && IsAccessory(mesh)) saved = SaveAccessoryTexture(p, setFolder, inArchive) && saved;
  st.Viewer.WantedSource = SourceFolder;
  return saved;
}

void Reopen(Program& p, const ViewedFile& viewed, bool (*show)(Program&, int)) {
  if (viewed.Index < 0) return;
  p.St.SelectedFile = viewed.Name;
  p.St.SelectedLocation = viewed.Location;
  p.St.Viewer.WantedSource = viewed.WantedSource;
  show(p, viewed.Index);
}

}  // namespace

void SkinSetExport(Program& p) {
  ProgramState& st = p.St;
  const int current = st.Viewer.CurrentCmx;
  if (current < 0 || current >= static_cast<int>(st.Catalogue.CmxList.size())) return;
  const std::int8_t inArchive =
      st.Catalogue.CmxList[static_cast<std::size_t>(current)].Source != SourceFolder ? 1 : 0;
  const std::string base = RemoveEveryNoCase(RemoveEveryNoCase(st.SelectedFile, ".cmx"), ".bcf");
  const std::string title = "all " + base + " mesh files";
  const std::string folder = ChooseSaveFolder(p, title, st.SaveMeshPath);
  if (folder.empty()) return;
  st.SaveMeshPath = folder;
  const std::string setFolder =
      WithBackslash(folder) + ExportFileName(base) + (inArchive == 1 ? "(FAR)" : "") + "\\";
  p.Os.MakeFolders(setFolder);

  const std::string description = ExportFileName(RemoveEveryNoCase(st.SelectedFile, ".bcf"));
  st.Viewer.SaveResult = !description.empty() && CmxTextWriter(p, setFolder + description);
  bool failed = st.Viewer.SaveResult != 1;

  // Viewing the meshes leaves CmxLines alone, but the walk must not depend on it.
  const std::vector<std::string> lines = st.Buffers.CmxLines;
  const std::int32_t count = lines.size() >= 8 ? LeadingNumber(lines[7]) : 0;
  const ViewedFile lastSkn = st.Viewer.LastSkn, lastBmp = st.Viewer.LastBmp,
                   lastCmx = st.Viewer.LastCmx;
  for (std::int32_t k = 0; k < count; ++k) {
    const std::size_t meshLine = 9 + 4 * static_cast<std::size_t>(k);
    if (meshLine >= lines.size()) break;
    if (!SaveSkin(p, setFolder, lines[meshLine], inArchive)) failed = true;
  }
  if (failed) st.Viewer.SaveResult = 0;
  TitleMessage(p, st.Viewer.SaveResult == 1 ? "Saved " + title : "Save Error!");

  Reopen(p, lastSkn, ShowSknEntry);
  Reopen(p, lastBmp, ShowBmpEntry);
  Reopen(p, lastCmx, ShowCmxEntry);
}

}  // namespace pelagrim
