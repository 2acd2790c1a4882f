// Loading one catalogue entry into its viewer window and setting the
// toolbar commands that act on it.

#include <algorithm>
#include <vector>

#include "base/ansi_text.h"
#include "base/read_messages.h"
#include "base/ui_helpers.h"
#include "base/ui_ids.h"
#include "catalogue/archive_files.h"
#include "catalogue/description_files.h"
#include "catalogue/mesh_files.h"
#include "formats/bcf_decoder.h"
#include "formats/cmx_text.h"
#include "formats/far_archive.h"
#include "formats/mesh_reader.h"
#include "ui/file_viewer.h"

namespace pelagrim {

namespace {

// Focus goes back to the list view that ListShown picks; a ListShown outside 0..ListViewCount-1
// leaves focus where it was, because ListViewOf is only read inside that range.
void FocusFileList(Program& p) {
  const int shown = p.St.ListShown;
  if (shown >= 0 && shown < ListViewCount) p.Os.SetFocus(ListViewOf[shown]);
}

// The window is shown only once: after shownFlag is set, later calls return at once and do not
// restore focus to the file list either.
void ShowViewer(Program& p, int window, std::int32_t& shownFlag) {
  if (shownFlag != 0) return;
  p.Os.ShowWindow(window, true);
  shownFlag = 1;
  FocusFileList(p);
}

/// A removed file has nothing left to show or act on.
void HideRemoved(Program& p, int window, std::int32_t& shownFlag) {
  // The flag is cleared so that the next successful show of this kind opens the window again.
  p.Os.ShowWindow(window, false);
  shownFlag = 0;
  EnableFileCommands(p, false, false, false);
}

// Takes the index together with the current selection name, location and wanted source, so the
// caller must set those for this entry first; Reopen later restores all four before showing the
// entry again.
ViewedFile Viewed(const ProgramState& st, int index) {
  return {index, st.SelectedFile, st.SelectedLocation, st.Viewer.WantedSource};
}

/// "Remove File" applies to loose files listed among the playable skins.
bool RemovableRow(const ProgramState& st, bool loose) {
  // ListShownOther is the one list view where Remove is never offered, whatever the file's source.
  return loose && st.ListShown != ListShownOther;
}

void ShowTexture(Program& p, int index, const Image& image) {
  ProgramState& st = p.St;
  ViewerState& v = st.Viewer;
  p.Os.EnableToolButton(ToolSaveFile, true);
  v.LastBmp = Viewed(st, index);
  // The window is resized only when the size changes: the inner size gets 4 pixels more than the
  // image and the picture control sits at (1,1) with 2 more; a 128 x 128 texture gives a 132 x 132
  // inner size and a 130 x 130 control.
  if (image.Width != v.ImageWidth || image.Height != v.ImageHeight) {
    p.Os.SetInnerSize(BmpWindow, image.Width + 4, image.Height + 4);
    p.Os.MoveControl(BmpPicture, 1, 1, image.Width + 2, image.Height + 2);
    v.ImageWidth = image.Width;
    v.ImageHeight = image.Height;
  }
  p.Os.SetWindowTitle(BmpWindow, st.SelectedFile);
  p.Os.EnableToolButton(ToolRemoveFile, RemovableRow(st, v.WantedSource == SourceFolder));
  p.Os.SetPictureImage(BmpPicture, image);
  // The old image is freed only when there was one (handle not 0) and it is not the image being
  // shown now, so showing the same image again does not free what is on screen.
  if (v.ShownImage.Handle != 0 && v.ShownImage.Handle != image.Handle) p.Os.FreeImage(v.ShownImage);
  v.ShownImage = image;
  p.Os.EnableToolButton(ToolCopyFile, true);
  // The same one-time show as ShowViewer, written out here so that the focus below is restored on
  // every show, not only the first.
  if (st.BmpWindowShown == 0) {
    p.Os.ShowWindow(BmpWindow, true);
    st.BmpWindowShown = 1;
  }
  FocusFileList(p);
}

// The lines come from CmxLines, so the caller must have loaded them; LastCmx is set only here,
// after a successful read.
void ShowDescriptionLines(Program& p, int index, bool removable) {
  ProgramState& st = p.St;
  p.Os.ClearLines(CmxTextList);
  for (const std::string& line : st.Buffers.CmxLines) p.Os.AddLine(CmxTextList, line);
  ShowViewer(p, CmxWindow, st.CmxWindowShown);
  p.Os.SetWindowTitle(CmxWindow, st.SelectedFile);
  EnableFileCommands(p, true, true, RemovableRow(st, removable));
  st.Viewer.LastCmx = Viewed(st, index);
}

/// A text description inside an archive, split into lines as a text mesh
/// member is.
bool ReadCmxMember(Program& p, const CmxEntry& entry) {
  std::string bytes;
  if (ReadFarMember(p, p.St.GameFolder + entry.Location, entry.FarOffset, entry.FarSize, bytes) !=
      ReadStatus::Ok) {
    return false;
  }
  // Lines are counted before splitting: each '\n' ends a line and an unterminated tail adds one,
  // so "a\nb" and "a\nb\n" both count 2 and an empty member counts 0. Too many lines fails before
  // CmxLines is touched.
  const auto breaks = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
  if (breaks + (bytes.empty() || bytes.back() == '\n' ? 0 : 1) > MaxDescriptionLines) return false;
  std::vector<std::string> lines;
  for (std::size_t pos = 0; pos < bytes.size();) lines.push_back(ReadMemoryLine(bytes, pos));
  // CmxLines is replaced only after the whole member was read, so a failure leaves the previous
  // description in place.
  p.St.Buffers.CmxLines = std::move(lines);
  return true;
}

/// The path a message names for an entry's file.
template <typename Entry>
std::string EntryPath(const ProgramState& st, const Entry& entry) {
  // A loose file's Location and FileName are joined as they are; for any other source a backslash
  // is put between them.
  if (entry.Source == SourceFolder) return st.GameFolder + entry.Location + entry.FileName;
  return st.GameFolder + entry.Location + "\\" + entry.FileName;
}

}  // namespace

bool ShowBmpEntry(Program& p, int index) {
  ProgramState& st = p.St;
  // CurrentBmp is set before any check, so it names this entry even when the load fails.
  st.Viewer.CurrentBmp = index;
  const BmpEntry& entry = st.Catalogue.BmpList[static_cast<std::size_t>(index)];
  // The texture buffer is freed before loading, so it never holds the previous member when this
  // one is shown.
  FreeTextureData(st.Buffers);
  if (entry.Source == SourceRemoved) {
    HideRemoved(p, BmpWindow, st.BmpWindowShown);
    return false;
  }
  Image image;
  if (entry.Source == SourceFolder) {
    // A loose file is loaded from disk, while an archived one is read into TextureData and loaded
    // from memory; if the member read fails, image keeps its default value and the handle check
    // below decides.
    image = p.Os.LoadImageFile(EntryPath(st, entry));
  } else if (LoadTextureMember(p, entry) == ReadStatus::Ok) {
    image = p.Os.LoadImageMemory(st.Buffers.TextureData);
  }
  if (image.Handle == 0) {
    InfoMessage(p, "Cant load \n" + EntryPath(st, entry), IconExclamation);
    // The viewer still shows the previous picture, which is not this file.
    p.Os.EnableToolButton(ToolSaveFile, false);
    p.Os.EnableToolButton(ToolCopyFile, false);
    p.Os.EnableToolButton(ToolRemoveFile,
                          RemovableRow(st, st.Viewer.WantedSource == SourceFolder));
    return false;
  }
  ShowTexture(p, index, image);
  return true;
}

bool ShowCmxEntry(Program& p, int index) {
  ProgramState& st = p.St;
  st.Viewer.CurrentCmx = index;
  const CmxEntry& entry = st.Catalogue.CmxList[static_cast<std::size_t>(index)];
  bool read = false;
  // A folder file goes through the text reader and a text member through ReadCmxMember, which
  // reports its own failure here. Any other source is decoded by BcfDecoder.
  switch (entry.Source) {
    case SourceRemoved:
      HideRemoved(p, CmxWindow, st.CmxWindowShown);
      return false;
    case SourceFolder:
      read = CmxTextReader(p, EntryPath(st, entry));
      break;
    case SourceFarText:
      read = ReadCmxMember(p, entry);
      if (!read) ShowCantRead(p, EntryPath(st, entry));
      break;
    default:
      read = BcfDecoder(p, entry);
      break;
  }
  if (!read) {
    // CmxLines still hold the previous description: nothing may act on them
    // under this file's name.
    EnableFileCommands(p, false, false, RemovableRow(st, entry.Source == SourceFolder));
    return false;
  }
  ShowDescriptionLines(p, index, entry.Source == SourceFolder);
  return true;
}

bool ShowSknEntry(Program& p, int index) {
  ProgramState& st = p.St;
  st.Viewer.CurrentSkn = index;
  const SknEntry& entry = st.Catalogue.SknList[static_cast<std::size_t>(index)];
  if (entry.Source == SourceRemoved) {
    HideRemoved(p, SknWindow, st.SknWindowShown);
    return false;
  }
  // Only CannotOpen stops the show; any other status still lists whatever header lines were
  // loaded. SkinSetExport reads MeshHeaderLines after a true result here.
  if (LoadMeshHeader(p, entry) == ReadStatus::CannotOpen) {
    EnableFileCommands(p, false, false, false);
    return false;
  }
  p.Os.ClearLines(SknTextList);
  for (const std::string& line : st.Buffers.MeshHeaderLines) p.Os.AddLine(SknTextList, line);
  ShowViewer(p, SknWindow, st.SknWindowShown);
  PumpEvents(p);
  p.Os.SetWindowTitle(SknWindow, st.SelectedFile);
  EnableFileCommands(p, false, true, false);
  // LastSkn is recorded only for an entry that was shown, so Reopen never brings back one that
  // failed.
  st.Viewer.LastSkn = Viewed(st, index);
  return true;
}

}  // namespace pelagrim
