/*
 * Moves a file out of the game into a work folder, then marks its rows as removed in the list
 * views. RemoveFile asks for confirmation, with a stronger warning for SkinsBuy folders, and
 * copies the source through CopyIntoWorkFolder. It deletes the source only after the stored copy's
 * size equals the source's, and the outcome records where the copy went and why a step failed.
 * MarkRemoved then finds the file's rows by exact name and location, either by a linear FindRow
 * scan or through a RowFinder. Each row found is rewritten in place with RemovedMark and the
 * remove icon.
 */
#include "catalogue/removal.h"

#include "base/ansi_text.h"
#include "base/byte_reader.h"
#include "base/file_bytes.h"
#include "base/ui_helpers.h"
#include "base/ui_ids.h"
#include "base/work_files.h"
#include "catalogue/catalogue_rows.h"
#include "formats/file_kinds.h"

namespace pelagrim {

namespace {

std::string RemovalQuestion(const ProgramState& st) {
  return "Are you sure you want to remove\n" + st.SelectedFile + "\nfrom your game ?";
}

/// The stock skins of the game live in the SkinsBuy folders; the user is
/// warned harder before one of those goes.
bool InSkinsBuyFolder(const std::string& source) {
  // Compared on the lower-cased folder part, so "SkinsBuy\" in any letter case at the end of the
  // folder counts.
  const std::string folder = LowerAnsi(FolderPart(source));
  const std::string tail = "skinsbuy\\";
  return folder.size() >= tail.size() && folder.compare(folder.size() - tail.size(), tail.size(), tail) == 0;
}

bool ConfirmRemoval(Program& p, const std::string& source) {
  const std::string question = RemovalQuestion(p.St);
  if (InSkinsBuyFolder(source)) {
    return AskMessage(p, "Confirm File Removal",
                      "Removing Defualt Maxis skins\nfrom the SkinsBuy\\ folder\n"
                      "Can cause serious problems in your game\n\n"
                      "Please be sure this is not a\nDefault Maxis skin before removing it\n\n" +
                          question,
                      IconStop) == AnswerYes;
  }
  return AskMessage(p, "Confirm File Removal", question, IconQuestion) == AnswerYes;
}

/// Size of a file, or -1 when it cannot be opened.
std::int64_t SizeOf(Platform& os, const std::string& path) {
  OpenedFile file(os, path);
  return file.IsOpen() ? file.Bytes().Size : -1;
}

}  // namespace

RemoveOutcome RemoveFile(Program& p, const std::string& source, const std::string& destination,
                         bool ask) {
  RemoveOutcome outcome;
  // Copying a file onto itself and then deleting the source would lose it.
  if (EqualNoCase(source, destination)) {
    // The paths are compared without regard to case, so a destination differing only in letter
    // case also stops here, before anything is asked or copied.
    outcome.Failure = FileResult::Failed;
    return outcome;
  }
  if (ask && !ConfirmRemoval(p, source)) {
    outcome.Declined = true;
    return outcome;
  }
  p.Os.ResetAttributes(source);
  // -1 when the source cannot be opened, which makes the move fail after the copy is made and
  // deleted again.
  const std::int64_t size = SizeOf(p.Os, source);
  const WorkCopy copy = CopyIntoWorkFolder(p, source, std::string(FolderPart(destination)),
                                           std::string(FileNamePart(destination)));
  if (copy.Result != FileResult::Ok) {
    outcome.Failure = copy.Result;
    return outcome;
  }
  // Built from copy.Name rather than the destination's own name, because the copy may have been
  // given a different free name in the work folder.
  outcome.StoredAs = std::string(FolderPart(destination)) + copy.Name;
  // The source goes only when a whole copy of it is safely stored.
  if (size < 0 || SizeOf(p.Os, outcome.StoredAs) != size) {
    // The copy that could not be verified is deleted again and StoredAs cleared; the source is
    // left in place.
    p.Os.FileDelete(outcome.StoredAs);
    outcome.StoredAs.clear();
    outcome.Failure = FileResult::Failed;
    return outcome;
  }
  // Result is 1 only when the delete succeeds; if it fails, the copy stays at StoredAs and Failure
  // holds the delete's result.
  outcome.Failure = p.Os.FileDelete(source);
  outcome.Result = outcome.Failure == FileResult::Ok ? 1 : 0;
  return outcome;
}

int FindRow(Program& p, int view, const std::string& name, const std::string& location) {
  const int rows = p.Os.RowCount(view);
  ListRow row;
  // The scan also stops at the first row ReadRow cannot read, giving -1 if no earlier row matched.
  for (int i = 0; i < rows && p.Os.ReadRow(view, i, row); ++i) {
    if (row.Column1 == name && row.Column2 == location) return i;
  }
  return -1;
}

namespace {

/// Replaces the row with its removed form, without flicker.
void MarkRow(Program& p, int view, int index, bool red) {
  ListRow row = p.Os.Row(view, index);
  row.Column2 = RemovedMark;
  row.IconId = IconRemoveFile;
  row.Red = red;
  p.Os.SetRedraw(view, false);
  p.Os.SetRow(view, index, row);
  p.Os.SetRedraw(view, true);
}

/// The row FindRow gives, found through the finder's index when there is one.
int FindEither(Program& p, int view, const std::string& name, const std::string& location,
               RowFinder* finder) {
  return finder != nullptr ? finder->Find(p, view, name, location)
                           : FindRow(p, view, name, location);
}

bool MarkFound(Program& p, int view, const std::string& name, const std::string& location,
               bool red, RowFinder* finder) {
  const int index = FindEither(p, view, name, location, finder);
  if (index < 0) return false;
  MarkRow(p, view, index, red);
  return true;
}

void MarkRows(Program& p, const std::string& name, const std::string& location, int playable,
              RowFinder* finder) {
  const ViewedKind kind = KindOfName(name);
  if (kind == ViewedKind::Bmp || kind == ViewedKind::Cmx) {
    const int typeView = kind == ViewedKind::Bmp ? PlayableBmpView : PlayableCmxView;
    const int first = playable == 1 ? typeView : OtherSkinsView;
    const int second = playable == 1 ? OtherSkinsView : typeView;
    // When the row is not in the view its playable flag points to, playable is flipped and the
    // other view is tried, so PlayableSkinsView follows the flipped value. E.g. a playable BMP
    // missing from PlayableBmpView is marked in OtherSkinsView, and PlayableSkinsView is skipped.
    if (!MarkFound(p, first, name, location, true, finder)) {
      playable = playable == 1 ? 0 : 1;
      MarkFound(p, second, name, location, true, finder);
    }
  }
  if (playable == 1) MarkFound(p, PlayableSkinsView, name, location, true, finder);
  // Result views are marked only while they are the shown list, and never in red.
  if (p.St.ListShown == ListShownSearch) {
    MarkFound(p, SearchResultsView, name, location, false, finder);
  }
  if (p.St.ListShown == ListShownChecks) {
    MarkFound(p, CheckResultsView, name, location, false, finder);
  }
  PumpEvents(p);
}

}  // namespace

void MarkRemoved(Program& p, const std::string& name, const std::string& location, int playable) {
  MarkRows(p, name, location, playable, nullptr);
}

void MarkRemoved(Program& p, const std::string& name, const std::string& location, int playable,
                 RowFinder& finder) {
  MarkRows(p, name, location, playable, &finder);
}

}  // namespace pelagrim
