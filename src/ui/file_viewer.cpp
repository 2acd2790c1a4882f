#include "ui/file_viewer.h"

#include <vector>

#include "base/ansi_text.h"
#include "base/ui_helpers.h"
#include "base/ui_ids.h"
#include "formats/cmx_text.h"

namespace pelagrim {

namespace {

/// The first entry that names the row's file, passes the row's source rule
/// and lies where the row says, so that rows of one name in several places
/// each open their own file. When no entry lies there (a check's row whose
/// location column holds a note), the first that names the file and passes
/// the source rule.
template <typename Entry, typename Accept>
int FindViewed(const BlockList<Entry>& list, const std::string& location, Accept accept) {
  int first = -1;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!accept(list[i])) continue;
    if (RowLocationOf(list[i]) == location) return static_cast<int>(i);
    if (first < 0) first = static_cast<int>(i);
  }
  return first;
}

bool SourceWanted(std::int8_t source, std::int8_t wanted) {
  return source == wanted || wanted == WantAnySource;
}

int FindBmp(const ProgramState& st) {
  const std::int8_t wanted = st.Viewer.WantedSource;
  return FindViewed(st.Catalogue.BmpList, st.SelectedLocation, [&](const BmpEntry& e) {
    return EqualNoCase(FileNamePart(e.FileName), st.SelectedFile) &&
           (SourceWanted(e.Source, wanted) || e.Source == SourceRemoved);
  });
}

/// Skin description names are compared exactly, letter case included.
int FindCmx(const ProgramState& st) {
  return FindViewed(st.Catalogue.CmxList, st.SelectedLocation, [&](const CmxEntry& e) {
    return FileNamePart(e.FileName) == st.SelectedFile;
  });
}

int FindSkn(const ProgramState& st) {
  const std::int8_t wanted = st.Viewer.WantedSource;
  return FindViewed(st.Catalogue.SknList, st.SelectedLocation, [&](const SknEntry& e) {
    return EqualNoCase(FileNamePart(e.FileName), st.SelectedFile) && SourceWanted(e.Source, wanted);
  });
}

}  // namespace

void EnableFileCommands(Program& p, bool copy, bool save, bool remove) {
  p.Os.EnableToolButton(ToolCopyFile, copy);
  p.Os.EnableToolButton(ToolSaveFile, save);
  p.Os.EnableToolButton(ToolRemoveFile, remove);
}

void OpenSelectedRow(Program& p, int listView) {
  ProgramState& st = p.St;
  const int row = p.Os.SelectedRow(listView);
  if (row < 0) return;
  const ListRow chosen = p.Os.Row(listView, row);
  st.SelectedView = listView;
  st.SelectedRow = row;
  st.SelectedFile = chosen.Column1;
  st.SelectedLocation = chosen.Column2;
  const bool inFolder = !chosen.Column2.empty() && chosen.Column2.back() == '\\';
  st.Viewer.WantedSource = inFolder ? SourceFolder : SourceFarText;
  ViewFile(p);
}

void ViewFile(Program& p) {
  ProgramState& st = p.St;
  switch (KindOfName(st.SelectedFile)) {
    case ViewedKind::Bmp:
      if (const int index = FindBmp(st); index >= 0) ShowBmpEntry(p, index);
      break;
    case ViewedKind::Cmx:
    case ViewedKind::Bcf:
      if (const int index = FindCmx(st); index >= 0) ShowCmxEntry(p, index);
      break;
    case ViewedKind::Skn:
    case ViewedKind::Bmf:
      if (LowerAnsi(st.SelectedFile.back()) == 'f') st.Viewer.WantedSource = SourceFarBinary;
      if (const int index = FindSkn(st); index >= 0) ShowSknEntry(p, index);
      break;
    case ViewedKind::Other:
      break;
  }
}

void CopyFileToClipboard(Program& p) {
  ProgramState& st = p.St;
  const ViewedKind kind = KindOfName(st.SelectedFile);
  const bool text = kind == ViewedKind::Cmx || kind == ViewedKind::Bcf;
  if (kind == ViewedKind::Bmp || text) {
    if (kind == ViewedKind::Bmp) PumpEvents(p);
    p.Os.ClipboardEmpty();
    const bool copied = text ? p.Os.ClipboardSetText(JoinCmxText(st.Buffers.CmxLines))
                             : p.Os.ClipboardSetImage(st.Viewer.ShownImage);
    if (!copied) {
      // The clipboard was emptied: nothing of ours is left on it.
      TitleMessage(p, "Copy Error!");
      st.ClipboardFileName.clear();
      return;
    }
    TitleMessage(p, "Copied " + st.SelectedFile);
  }
  st.ClipboardFileName = st.SelectedFile;
  p.Os.Sleep(600);
}

}  // namespace pelagrim
