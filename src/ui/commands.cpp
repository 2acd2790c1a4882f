/*
 * Carries out the list switch, skin problem check and file search commands by passing work to the
 * list views, the check dialog and check run, and the search dialog.
 */
#include "ui/commands.h"

#include "base/ui_helpers.h"
#include "base/ui_ids.h"
#include "catalogue/list_views.h"
#include "catalogue/search.h"
#include "checks/check_run.h"
#include "ui/check_dialog.h"
#include "ui/search_dialog.h"

namespace pelagrim {

void SwitchList(Program& p) {
  ProgramState& st = p.St;
  const int chosen = p.Os.SelectedEntry(ListSelector);
  // Reselecting the shown view, or an index outside the views, does nothing.
  if (chosen == st.ListShown || chosen < 0 || chosen >= ListViewCount) return;
  // Before any check has findings, the check results entry asks for a check.
  if (chosen == ListShownChecks && st.Check.CheckTitle.empty()) {
    // ListShown is not set here, because RunCheckDialog sets it and puts it back on a cancel.
    FindSkinProblems(p);
    return;
  }
  st.ListShown = chosen;
  ShowSelectedList(p);
}

void FindSkinProblems(Program& p) {
  const CheckChoice choice = RunCheckDialog(p);
  if (choice.Run) CheckRun(p, choice);
}

void FindFiles(Program& p) {
  if (RunSearchDialog(p)) {
    // Skin choices are taken from the search settings only after the dialog is accepted.
    TakeSkinChoices(p.St.Search);
    RunSearch(p);
  } else {
    TitleMessage(p, "Search Cancelled");
  }
}

}  // namespace pelagrim
