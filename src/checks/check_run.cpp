// Running the check chosen in the CheckWindow, or all problem checks in
// turn, and the follow-up of each: its findings shown, lists saved and
// message boxes.

#include "checks/check_run.h"

#include <string>

#include "base/ansi_text.h"
#include "base/list_files.h"
#include "base/ui_helpers.h"
#include "base/ui_ids.h"
#include "catalogue/list_views.h"
#include "catalogue/results_view.h"
#include "checks/checks.h"
#include "checks/save_removal_list.h"

namespace pelagrim {

namespace {

enum CheckOption {
  OptionAllChecks = 702,
  OptionBadCmx = 703,
  OptionBlankFaces = 704,
  OptionGreySkins = 705,
  OptionLightFiles = 706,
  OptionBadBmps = 707,
  OptionIdConflicts = 708,
  OptionReplacements = 709,
  OptionUnusedBmps = 710,
};

constexpr char kFixedLog[] = "Fixed Files.doc";

/// Appends the findings of a repairing check to the repair log and tells
/// what was repaired. fixed and listed count alike (skins or descriptions).
void ReportRepairs(Program& p, const std::string& problems) {
  const CheckState& c = p.St.Check;
  const std::string& folder = p.St.BackupFolder;
  p.Os.MakeFolders(folder);
  const bool saved = AppendResultBlock(p, folder + kFixedLog) == FileResult::Ok;
  std::string text = Decimal(c.FixedCount) + " " + problems + " Fixed\n";
  const std::int32_t unable = c.ResultCount - c.FixedCount;
  if (unable > 0) text += "Unable to fix " + Decimal(unable) + " " + problems + "\n";
  if (c.FixedCount > 0) text += "Original Files Backed Up\n";
  text += saved ? "List saved" : "Unable to save " + folder + kFixedLog;
  InfoMessage(p, text, IconInformation);
}

void SaveBadCmxList(Program& p) { SaveRemovalList(p, RemovalList::BadCmx); }
void SaveBadBmpList(Program& p) { SaveRemovalList(p, RemovalList::BadBmp); }
void ReportGreySkinRepairs(Program& p) { ReportRepairs(p, "Grey Skin Problems"); }
void ReportBlankFaceRepairs(Program& p) { ReportRepairs(p, "Blank Face Icon Problems"); }

/// A check with its follow-up: the findings shown, then the list saved or
/// the repairs reported when the check was allowed to act and found
/// something, or a message that it found nothing.
struct CheckWrapper {
  void (*Check)(Program&);
  const char* Title;
  std::int32_t CheckState::*Found;
  std::int32_t CheckState::*MayAct;
  void (*FollowUp)(Program&);
  const char* NothingFound;
  bool GivesSelectorBack;  // the check itself leaves the ProgressBar in place
};

constexpr CheckWrapper CheckBadCmx = {BadCmxCheck,
                                      "Bad CMX files",
                                      &CheckState::CmxProblemCount,
                                      &CheckState::RemoveBadCmx,
                                      SaveBadCmxList,
                                      "No Bad Cmx files found",
                                      true};
constexpr CheckWrapper CheckGreySkins = {GreySkinCheck,
                                         "Grey Skin Files",
                                         &CheckState::CmxProblemCount,
                                         &CheckState::FixGreySkins,
                                         ReportGreySkinRepairs,
                                         "No Grey Skin problems found",
                                         false};
constexpr CheckWrapper CheckBlankFaces = {BlankFaceCheck,
                                          "Blank Face Icons",
                                          &CheckState::ResultCount,
                                          &CheckState::FixBlankFaces,
                                          ReportBlankFaceRepairs,
                                          "No Blank Face causing Cmx files found",
                                          false};
constexpr CheckWrapper CheckBadBmps = {BadBmpCheck,
                                       "Bad BMP files",
                                       &CheckState::BmpProblemCount,
                                       &CheckState::RemoveBadBmps,
                                       SaveBadBmpList,
                                       "No Bad BMP files found",
                                       true};

void RunWrapped(Program& p, const CheckWrapper& w) {
  CheckState& c = p.St.Check;
  w.Check(p);
  c.CheckTitle = w.Title;
  ShowProblems(p);
  if (c.*w.Found != 0 && c.*w.MayAct == 1) {
    w.FollowUp(p);
  } else if (c.*w.Found == 0) {
    InfoMessage(p, w.NothingFound, IconInformation);
  }
  if (w.GivesSelectorBack) EndProgress(p);
}

/// A listing check without a wrapper of its own: its findings, then the
/// normal counters.
void ListingCheck(Program& p, void (*check)(Program&), const char* title) {
  check(p);
  p.St.Check.CheckTitle = title;
  ShowProblems(p);
  ShowListCounters(p, MainWindow);
}

void CheckUnusedBmps(Program& p) {
  const CheckState& c = p.St.Check;
  ListingCheck(p, UnusedBmpCheck, "Unused BMP Files");
  if (c.BmpProblemCount != 0 && c.RemoveUnusedBmps == 1) {
    SaveRemovalList(p, RemovalList::UnusedBmp);
  }
  EndProgress(p);
}

/// Every problem check in turn, each with its repairs and removals on
/// whatever the dialog's boxes say.
void RunAllChecks(Program& p) {
  ProgramState& st = p.St;
  CheckState& c = st.Check;
  c.RemoveBadCmx = 1;
  c.FixGreySkins = 1;
  c.FixBlankFaces = 1;
  c.RemoveBadBmps = 1;
  c.InvestigatorRunning = 1;
  TitleMessage(p, " Checking for Skin Crashes");
  st.ListShown = c.SavedListShown;
  RunWrapped(p, CheckBadCmx);
  TitleMessage(p, " Checking for Grey Skins");
  RunWrapped(p, CheckGreySkins);
  TitleMessage(p, " Checking for Blank Face Icons");
  RunWrapped(p, CheckBlankFaces);
  TitleMessage(p, " Checking for Bad Bmp's");
  RunWrapped(p, CheckBadBmps);
  LightFileCheck(p);
}

/// The single checks with a wrapper, and the box whose tick allows each to act.
struct WrappedOption {
  int Option;
  const CheckWrapper* Wrapper;
  bool CheckChoice::*Box;
};

constexpr WrappedOption WrappedOptions[] = {
    {OptionBadCmx, &CheckBadCmx, &CheckChoice::RemoveBadCmx},
    {OptionBlankFaces, &CheckBlankFaces, &CheckChoice::FixBlankFaces},
    {OptionGreySkins, &CheckGreySkins, &CheckChoice::FixGreySkins},
    {OptionBadBmps, &CheckBadBmps, &CheckChoice::RemoveBadBmps},
};

/// Runs the chosen check. True when the view shown before the dialog comes
/// back afterwards (all checks, or the light files alone).
bool Dispatch(Program& p, const CheckChoice& choice) {
  CheckState& c = p.St.Check;
  for (const WrappedOption& o : WrappedOptions) {
    if (o.Option != choice.Option) continue;
    c.*(o.Wrapper->MayAct) = choice.*o.Box ? 1 : 0;
    RunWrapped(p, *o.Wrapper);
    return false;
  }
  switch (choice.Option) {
    case OptionAllChecks: RunAllChecks(p); return true;
    case OptionLightFiles: LightFileCheck(p); return true;
    case OptionIdConflicts: ListingCheck(p, IdConflictCheck, "Skin ID Conflicts"); return false;
    case OptionReplacements:
      ListingCheck(p, ReplacementCheck, "Replacement Skin Files");
      return false;
    case OptionUnusedBmps:
      c.RemoveUnusedBmps = choice.RemoveUnusedBmps ? 1 : 0;
      CheckUnusedBmps(p);
      return false;
    default: return false;
  }
}

/// The ListSelector's entry 4 names the last findings; the view shown before
/// the dialog comes back, or the findings stay in view.
void AfterCheck(Program& p, bool restoreView) {
  ProgramState& st = p.St;
  CheckState& c = st.Check;
  if (!c.CheckTitle.empty()) {
    p.Os.SetSelectorEntry(ListSelector, ListShownChecks, " " + c.CheckTitle);
  }
  if (restoreView) {
    st.ListShown = c.SavedListShown;
    // Findings without a name cannot be shown again: the catalogue view
    // takes their place, as after a cancelled dialog.
    if (st.ListShown == ListShownChecks && c.CheckTitle.empty()) st.ListShown = 0;
    p.Os.SelectEntry(ListSelector, st.ListShown);
    ShowSelectedList(p);
    c.InvestigatorRunning = 0;
  } else {
    p.Os.SelectEntry(ListSelector, ListShownChecks);
    st.ListShown = ListShownChecks;
  }
  st.Busy = 0;
  PumpEvents(p);
}

}  // namespace

void CheckRun(Program& p, const CheckChoice& choice) {
  if (!choice.Run) return;
  TitleMessage(p, " Checking for" + choice.Caption);
  AfterCheck(p, Dispatch(p, choice));
}

}  // namespace pelagrim
