// "Save File to Disk": the viewed texture or mesh copied out of the game;
// skin descriptions go through SkinSetExport.

#include "base/ansi_text.h"
#include "base/ui_helpers.h"
#include "catalogue/archive_files.h"
#include "catalogue/mesh_files.h"
#include "formats/far_archive.h"
#include "formats/skn_writer.h"
#include "reports/export_names.h"
#include "ui/file_viewer.h"
#include "ui/save_folder.h"
#include "ui/skin_set_export.h"

namespace pelagrim {

namespace {

// Bounds-checked lookup: a negative or too large index, such as -1 when nothing is viewed, yields
// nullptr instead of an entry.
template <typename Entry>
const Entry* Current(const BlockList<Entry>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<std::size_t>(index)];
}

void ReportSave(Program& p, const std::string& what) {
  TitleMessage(p, p.St.Viewer.SaveResult == 1 ? "Saved " + what : "Save Error!");
}

void SaveTexture(Program& p) {
  ProgramState& st = p.St;
  const std::string folder = ChooseSaveFolder(p, st.SelectedFile, st.SaveBmpPath);
  // An empty folder means the user cancelled: SaveResult stays 0, the remembered folder is kept
  // and no title is shown.
  if (folder.empty()) return;
  st.SaveBmpPath = folder;
  const BmpEntry* entry = Current(st.Catalogue.BmpList, st.Viewer.CurrentBmp);
  const std::string name = ExportFileName(st.SelectedFile);
  // False when the entry is missing, when the export name is empty, or when BmpWriter fails.
  st.Viewer.SaveResult =
      entry != nullptr && !name.empty() && BmpWriter(p, *entry, WithBackslash(folder) + name);
  ReportSave(p, st.SelectedFile);
}

/// A mesh is always saved as SKN text, so a ".bmf" is saved under ".skn".
void SaveMesh(Program& p) {
  ProgramState& st = p.St;
  const std::string folder = ChooseSaveFolder(p, st.SelectedFile, st.SaveMeshPath);
  if (folder.empty()) return;
  // Every .skn and .bmf is removed before one .skn is added, so "body.bmf" becomes "body.skn" and
  // "body.skn" stays "body.skn".
  const std::string name =
      ExportFileName(RemoveEveryNoCase(RemoveEveryNoCase(st.SelectedFile, ".skn"), ".bmf") + ".skn");
  st.SaveMeshPath = folder;
  const SknEntry* entry = Current(st.Catalogue.SknList, st.Viewer.CurrentSkn);
  st.Viewer.SaveResult = entry != nullptr && SknWriter(p, *entry, WithBackslash(folder) + name);
  ReportSave(p, st.SelectedFile);
}

}  // namespace

void SaveFileToDisk(Program& p) {
  PumpEvents(p);
  // Reset first, so that a cancelled folder choice or an Other kind leaves the save marked as not
  // done.
  p.St.Viewer.SaveResult = 0;
  switch (KindOfName(p.St.SelectedFile)) {
    case ViewedKind::Bmp: SaveTexture(p); break;
    case ViewedKind::Skn:
    case ViewedKind::Bmf: SaveMesh(p); break;
    case ViewedKind::Cmx:
    case ViewedKind::Bcf: SkinSetExport(p); break;
    case ViewedKind::Other: break;
  }
}

}  // namespace pelagrim
