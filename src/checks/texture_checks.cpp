/*
 * Shared pieces of the texture checks: a word test on an archive's own file name, with a cached
 * form for whole runs; a frame that walks every catalogued texture while driving the progress
 * display; and the move of a loose offending texture into a folder under BadFolder.
 */
#include "checks/texture_checks.h"

#include "base/ansi_text.h"
#include "base/ui_ids.h"
#include "catalogue/list_views.h"
#include "catalogue/removal.h"
#include "checks/check_support.h"

namespace pelagrim {

bool ArchiveNameContains(std::string_view location,
                         std::initializer_list<std::string_view> words) {
  const std::string name = UpperAnsi(FileNamePart(location));
  for (std::string_view word : words) {
    if (name.find(word) != std::string::npos) return true;
  }
  return false;
}

bool ArchiveFilter::Contains(std::string_view location) {
  const auto known = judged_.find(location);
  if (known != judged_.end()) return known->second;
  const std::string name = UpperAnsi(FileNamePart(location));
  bool contains = false;
  for (std::string_view word : words_) contains = contains || name.find(word) != std::string::npos;
  // Only the first entry of an archive pays for a copy of its location; later ones are answered by
  // the look-up above.
  judged_.emplace(std::string(location), contains);
  return contains;
}

void VisitTextures(Program& p, const std::function<void(BmpEntry&)>& visit) {
  ProgramState& st = p.St;
  StartCheck(p, st.Catalogue.BmpList.size());
  st.Check.BmpProblemCount = 0;
  for (BmpEntry& e : st.Catalogue.BmpList) {
    st.ProgressValue += 1.0f;
    UpdateProgress(p, ProgressBar);
    ShowBmpCounters(p);
    visit(e);
  }
  // ResultCount is set only after the loop, from what the visit callbacks added to
  // BmpProblemCount.
  st.Check.ResultCount = st.Check.BmpProblemCount;
}

bool MoveTextureOut(Program& p, BmpEntry& entry, const std::string& folderName) {
  ProgramState& st = p.St;
  // CheckFolder is set and the folder made even when the entry turns out not to be movable.
  st.Check.CheckFolder = st.BadFolder + folderName;
  p.Os.MakeFolders(st.Check.CheckFolder);
  // An archive member has no file of its own to move; it stays in its archive.
  if (entry.Source != SourceFolder) return false;
  const RemoveOutcome moved =
      RemoveFile(p, st.GameFolder + entry.Location + entry.FileName,
                 st.Check.CheckFolder + entry.FileName, false);
  if (moved.Result != 1) return false;
  entry.Source = SourceRemoved;
  return true;
}

}  // namespace pelagrim
