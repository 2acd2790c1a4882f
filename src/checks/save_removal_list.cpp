#include "checks/save_removal_list.h"

#include <string>

#include "base/ansi_text.h"
#include "base/list_files.h"
#include "base/ui_helpers.h"
#include "base/ui_ids.h"
#include "catalogue/list_views.h"
#include "catalogue/removal.h"

namespace pelagrim {

namespace {

constexpr std::uint32_t RemovalBarColour = 0x9F009F;
constexpr std::uint32_t RemovalBackColour = 0x00C000;

struct RemovalMember {
  RemovalList Which;
  const char* Folder;  // below BadFolder
  const char* ListFile;
  const char* Removed;  // follows the number of files moved
  const char* Unable;   // follows "Unable to remove " and the number left in the game
  const char* Saved;
  bool Textures;  // rows without a location are detail rows
};

constexpr RemovalMember Members[] = {
    {RemovalList::BadCmx, "Bad CMX Files\\", "Bad Cmx Files.doc", " Bad Cmx files removed\n",
     " Bad Cmx files\n", "Problem list saved", false},
    {RemovalList::BadBmp, "Bad BMP Files\\", "Bad Bmp Files.doc", " Bad Bmp files removed\n",
     " Bad Bmps\n", "Problem list saved", true},
    {RemovalList::UnusedBmp, "Unused BMP Files\\", "Unused Bmp Files.doc",
     " Unused Bmp files removed\n", " Unused Bmps\n", "List of Unused BMP's saved", true},
};

const RemovalMember& MemberOf(RemovalList which) {
  for (const RemovalMember& m : Members) {
    if (m.Which == which) return m;
  }
  return Members[0];
}

bool EndsInBackslash(const std::string& text) { return !text.empty() && text.back() == '\\'; }

/// One row of the findings: a file the check moved is marked "REMOVED" and
/// counted as removed; a file still in the game (its move failed) or inside
/// an archive counts as one that could not be removed.
void TakeRow(Program& p, const RemovalMember& member, const ListRow& row, RowFinder& finder) {
  CheckState& c = p.St.Check;
  const std::string& name = row.Column1;
  const std::string& location = row.Column2;
  if (EndsInBackslash(location)) {
    if (PathKind(p, p.St.GameFolder + location + name) == 1) {
      c.UnableCount += 1;
      return;
    }
    MarkRemoved(p, name, location, 1, finder);
    c.RemovedCount += 1;
  } else if (member.Textures && !location.empty()) {
    c.UnableCount += 1;
  }
}

std::string ClosingMessage(const CheckState& c, const RemovalMember& member, bool saved,
                           const std::string& listPath) {
  std::string text = Decimal(c.RemovedCount) + member.Removed;
  if (c.UnableCount != 0) text += "Unable to remove " + Decimal(c.UnableCount) + member.Unable;
  text += saved ? std::string(member.Saved) : "Unable to save " + listPath;
  return text;
}

}  // namespace

void SaveRemovalList(Program& p, RemovalList which) {
  ProgramState& st = p.St;
  CheckState& c = st.Check;
  const RemovalMember& member = MemberOf(which);
  const int rows = p.Os.RowCount(CheckResultsView);
  st.ProgressValue = 0.0f;
  st.ProgressTotal = static_cast<float>(rows);
  p.Os.SetRedraw(ProgressBar, false);
  p.Os.SetProgressColours(ProgressBar, RemovalBarColour, RemovalBackColour);
  BeginProgress(p);
  UpdateProgress(p, ProgressBar);
  p.Os.SetRedraw(ProgressBar, true);
  st.Busy = 1;
  PumpEvents(p);
  c.RemovedCount = 0;
  c.UnableCount = 0;

  // Only rows of files in folders can be marked as removed.
  RowFinder finder;
  ListRow row;
  for (int i = 0; i < rows && p.Os.ReadRow(CheckResultsView, i, row); ++i) {
    if (EndsInBackslash(row.Column2)) finder.Expect(row.Column1, row.Column2);
  }
  for (int i = 0; i < rows; ++i) {
    TakeRow(p, member, p.Os.Row(CheckResultsView, i), finder);
    st.ProgressValue += 1.0f;
    UpdateProgress(p, ProgressBar);
  }

  c.CheckFolder = st.BadFolder + member.Folder;
  p.Os.MakeFolders(c.CheckFolder);
  const std::string listPath = c.CheckFolder + member.ListFile;
  const bool saved = AppendResultBlock(p, listPath) == FileResult::Ok;
  st.Busy = 0;
  PumpEvents(p);
  InfoMessage(p, ClosingMessage(c, member, saved, listPath), IconInformation);
}

}  // namespace pelagrim
