/*
 * Builds the modal CheckWindow from one control table, runs its event loop while the main window
 * is disabled, and turns the chosen option and the box ticks into a CheckChoice. RunCheckDialog
 * hides the viewers, shows the dialog and loops until Check, Cancel or close. It then switches the
 * list to the check results view and gives the main window back, and on a cancel it restores the
 * earlier view. CheckCaption reads captions from the same table, so editing a caption there also
 * changes the caption that is reported.
 */
#include "ui/check_dialog.h"

#include "base/ui_helpers.h"
#include "base/ui_ids.h"
#include "catalogue/list_views.h"

namespace pelagrim {

namespace {

// All options share this group, so choosing one clears the others.
constexpr int ChecksGroup = 1;

ControlSpec Option(int id, const char* caption, int y, int width, const char* tip) {
  return {.Id = id, .Kind = ControlKind::Option, .Text = caption, .X = 15, .Y = y,
          .Width = width, .Height = 15, .ToolTip = tip, .Group = ChecksGroup};
}

// Boxes start disabled and ticked. UpdateCheckControls enables a box only while the option that
// owns it is chosen.
ControlSpec Box(int id, const char* caption, int y, const char* tip) {
  return {.Id = id, .Kind = ControlKind::CheckBox, .Text = caption, .X = 170, .Y = y,
          .Width = 90, .Height = 15, .ToolTip = tip, .Enabled = false, .Checked = true};
}

/// In the order the keyboard goes through them: the checks, their boxes,
/// then the buttons.
const ControlSpec CheckControls[] = {
    {.Id = 717, .Kind = ControlKind::Frame, .Text = "Skin Problem Checks", .X = 5, .Y = 0,
     .Width = 258, .Height = 154},
    {.Id = 718, .Kind = ControlKind::Frame, .Text = "Skin Annoyance Checks", .X = 5, .Y = 160,
     .Width = 258, .Height = 88},
    {.Id = CheckAllOption, .Kind = ControlKind::Option, .Text = "  Rore Vedaviduzode", .X = 15,
     .Y = 25, .Width = 145, .Height = 15,
     .ToolTip = " Run all Skin Problem Checks and make all repairs", .Group = ChecksGroup,
     .Checked = true},
    {.Id = CheckPicture, .Kind = ControlKind::Picture, .X = 170, .Y = 12, .Width = 32,
     .Height = 32, .IconId = IconAllChecks},
    Option(703, "  Bad Cmx Files", 50, 145, " Check for Crashes, All-White, and Invisible Skins"),
    Option(704, "  Blank Face Icons", 70, 145, "Find Blank Icon causing CMX files"),
    Option(705, "  All-Grey Skins", 90, 145, "Find All-Grey Skin causing CMX files"),
    Option(706, "  Fix All-Black Skins", 110, 145, "Fix All-Black Skins (Missing Light Files)"),
    Option(707, "  Bad BMP's", 130, 145, " Check for All-White skin files"),
    Option(708, "  Skin ID Conflicts", 180, 145, "Check for Repeating and Distorted Skins"),
    Option(709, "  Replacement Skins", 200, 200, "List Skins that replace the Defaults"),
    Option(710, "  Unused BMP's", 220, 145, "Find BMP's that will not be used by the game"),
    Box(711, " Remove", 50, "Remove Bad CMX files and save list"),
    Box(712, " Fix", 70, "Fix Blank Icon causing CMX files"),
    Box(713, " Fix", 90, "Fix All-Grey Skin causing CMX files"),
    Box(714, " Remove", 130, "Remove Bad BMP files and save list"),
    Box(715, " Remove", 220, "Remove Unused BMP files"),
    {.Id = CheckButton, .Kind = ControlKind::Button, .Text = "Check", .X = 15, .Y = 255,
     .Width = 110, .Height = 20, .Default = true},
    {.Id = CheckCancelButton, .Kind = ControlKind::Button, .Text = "Cancel", .X = 135, .Y = 255,
     .Width = 120, .Height = 20},
};

/// Each check box and the check option it belongs to.
struct BoxOwner {
  int Option;
  int Box;
};
// Options 702, 706, 708 and 709 own no box, so choosing any of them disables every box.
constexpr BoxOwner BoxOwners[] = {{703, 711}, {704, 712}, {705, 713}, {707, 714}, {710, 715}};

/// The picture shows which kind of run is chosen; each box can be changed
/// only while its check is chosen, and keeps its tick otherwise.
void UpdateCheckControls(Program& p) {
  const bool all = p.Os.Checked(CheckAllOption);
  p.Os.SetPictureIcon(CheckPicture, all ? IconAllChecks : IconSingleCheck);
  for (const BoxOwner& owner : BoxOwners) {
    p.Os.EnableControl(owner.Box, p.Os.Checked(owner.Option));
  }
}

/// The last chosen option in id order (the group allows only one).
int ChosenCheck(Program& p) {
  int chosen = CheckAllOption;
  // This relies on the option ids 702 to 710 being contiguous. If none is checked, the result
  // stays 702, the run-all option.
  for (int id = CheckAllOption; id <= CheckLastOption; ++id) {
    if (p.Os.Checked(id)) chosen = id;
  }
  return chosen;
}

CheckChoice ReadChoice(Program& p, bool run) {
  CheckChoice choice;
  choice.Run = run;
  choice.Option = ChosenCheck(p);
  choice.RemoveBadCmx = p.Os.Checked(711);
  choice.FixBlankFaces = p.Os.Checked(712);
  choice.FixGreySkins = p.Os.Checked(713);
  choice.RemoveBadBmps = p.Os.Checked(714);
  // A disabled box keeps whatever tick it had. With run-all chosen, the untouched boxes therefore
  // still report every repair and removal as wanted.
  choice.RemoveUnusedBmps = p.Os.Checked(715);
  choice.Caption = CheckCaption(choice.Option);
  return choice;
}

/// Handles the dialog's events until Check (true) or Cancel or close (false).
bool CheckDialogLoop(Program& p) {
  for (;;) {
    const Event event = p.Os.WaitEvent();
    // Closing the dialog counts as a cancel. Events for other windows are skipped while the dialog
    // runs.
    if (event.Kind == EventKind::Close && event.Window == CheckWindow) return false;
    if (event.Kind != EventKind::Control || event.Window != CheckWindow) continue;
    if (event.Id == CheckButton) return true;
    if (event.Id == CheckCancelButton) return false;
    // Any other control event in the dialog, such as an option click or a box tick, refreshes the
    // picture and which boxes are enabled.
    UpdateCheckControls(p);
  }
}

}  // namespace

void BuildCheckWindow(Program& p) {
  for (const ControlSpec& desc : CheckControls) p.Os.NewControl(CheckWindow, desc);
}

const char* CheckCaption(int option) {
  for (const ControlSpec& desc : CheckControls) {
    // Only options match, so a frame, box or button id gives "", as does any unknown id.
    if (desc.Id == option && desc.Kind == ControlKind::Option) return desc.Text.c_str();
  }
  return "";
}

CheckChoice RunCheckDialog(Program& p) {
  HideViewers(p);
  // If the window was never created, run stays false and the steps below act as a cancel.
  const bool usable = p.Os.WindowExists(CheckWindow);
  bool run = false;
  if (usable) {
    p.Os.ShowWindow(CheckWindow, true);
    p.Os.ActivateWindow(CheckWindow);
    p.Os.EnableWindow(MainWindow, false);
    PumpEvents(p);
    run = CheckDialogLoop(p);
  }

  ProgramState& st = p.St;
  // The previous view is saved and the check results view is set before the choice is acted on.
  // CheckRun can therefore rely on it, and a cancel can undo it.
  st.Check.SavedListShown = st.ListShown;
  st.ListShown = ListShownChecks;
  PumpEvents(p);
  p.Os.ShowWindow(CheckWindow, false);
  p.Os.EnableWindow(MainWindow, true);
  p.Os.ActivateWindow(MainWindow);
  PumpEvents(p);

  // The choice is read after the window is hidden; its controls still hold their states.
  const CheckChoice choice = ReadChoice(p, run);
  if (!run) {
    const int saved = st.Check.SavedListShown;
    // A dialog opened from the check results view falls back to view 0 on cancel instead of
    // staying on the results.
    st.ListShown = saved == ListShownChecks ? 0 : saved;
    ShowSelectedList(p);
    p.Os.SelectEntry(ListSelector, st.ListShown);
    TitleMessage(p, "Skin File Check Cancelled");
  }
  return choice;
}

}  // namespace pelagrim
