// The "Remove File" command: moves the viewed loose texture or skin
// description into RemovedFolder and marks its rows.

#include <vector>

#include "base/ui_helpers.h"
#include "base/ui_ids.h"
#include "catalogue/removal.h"
#include "ui/file_viewer.h"

namespace pelagrim {

namespace {

/// Why a file system step failed, in the user's words.
std::string ReasonText(FileResult failure) {
  // Any FileResult not named here gets the last text.
  switch (failure) {
    case FileResult::InUse: return "It is in use by the game or another program.";
    case FileResult::AccessDenied: return "Access was denied.";
    case FileResult::DiskFull: return "The disk is full.";
    case FileResult::NotFound: return "The file could not be found.";
    default: return "The copy could not be made complete.";
  }
}

void ShowRemovalFailure(Program& p, const RemoveOutcome& outcome) {
  const ProgramState& st = p.St;
  std::string text = "Can't remove \n" + st.SelectedFile + "\n\n";
  // Three cases: the file vanished, it was never copied, or it was copied but not deleted.
  if (outcome.Gone) {
    // Another program moved or deleted it: it is not in the game any more.
    text += outcome.StoredAs.empty() ? std::string("The file")
                                     : "A copy was stored as\n" + outcome.StoredAs + "\nbut the file";
    text += " is no longer in your game.\nAnother program may have moved or deleted it.";
    InfoMessage(p, text, IconExclamation);
    return;
  }
  if (outcome.StoredAs.empty()) {
    text += "It could not be copied to\n" + st.RemovedFolder + "\n";
    // When RemovedFolder is not a folder after MakeFolders, the message blames the folder rather
    // than the FileResult.
    text += p.Os.PathKind(st.RemovedFolder) != FileKind::Folder
                ? std::string("That folder cannot be created.")
                : ReasonText(outcome.Failure);
  } else {
    text += "A copy was stored as\n" + outcome.StoredAs + "\nbut the file could not be deleted.\n";
    text += ReasonText(outcome.Failure);
  }
  text += "\n\nThe file stays in your game.";
  InfoMessage(p, text, IconExclamation);
}

template <typename Entry>
void RemoveViewed(Program& p, BlockList<Entry>& list, int index, int window,
                  std::int32_t& windowShown) {
  ProgramState& st = p.St;
  // An out-of-range index, e.g. -1 when nothing is viewed, does nothing.
  if (index < 0 || index >= static_cast<int>(list.size())) return;
  Entry& entry = list[static_cast<std::size_t>(index)];
  // Archive members cannot be moved out of their archive.
  if (entry.Source != SourceFolder) return;
  // Taken before Source changes to SourceRemoved, for the MarkRemoved call below.
  const std::string location = RowLocationOf(entry);
  const RemoveOutcome outcome = RemoveFile(p, st.GameFolder + entry.Location + st.SelectedFile,
                                           st.RemovedFolder + st.SelectedFile, true);
  // Any Result other than 1 is a failure, and no message is shown when Declined is set.
  if (outcome.Result != 1) {
    if (!outcome.Declined) ShowRemovalFailure(p, outcome);
    return;
  }
  // On success the entry is marked removed and its rows are updated. The viewer is hidden with its
  // shown flag cleared, and all three file commands are disabled because nothing is viewed any
  // more.
  entry.Source = SourceRemoved;
  MarkRemoved(p, st.SelectedFile, location, entry.Playable);
  p.Os.ShowWindow(window, false);
  windowShown = 0;
  EnableFileCommands(p, false, false, false);
  TitleMessage(p, "Removed " + st.SelectedFile);
}

}  // namespace

void RemoveFileCommand(Program& p) {
  ProgramState& st = p.St;
  const ViewedKind kind = KindOfName(st.SelectedFile);
  // Only .bmp and .cmx names go on; .bcf, meshes and other kinds return at once.
  if (kind != ViewedKind::Bmp && kind != ViewedKind::Cmx) return;
  // The folder is made before the move so RemoveFile has a target.
  p.Os.MakeFolders(st.RemovedFolder);
  if (kind == ViewedKind::Bmp) {
    RemoveViewed(p, st.Catalogue.BmpList, st.Viewer.CurrentBmp, BmpWindow, st.BmpWindowShown);
  } else {
    RemoveViewed(p, st.Catalogue.CmxList, st.Viewer.CurrentCmx, CmxWindow, st.CmxWindowShown);
  }
}

}  // namespace pelagrim
