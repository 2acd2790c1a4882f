/*
 * Builds the AboutWindow from two fixed control tables, with the version label, link and OK button
 * added between and after them. It also shows and hides that window, opens the project address and
 * opens the help file. The version text comes from program state, so it cannot sit in a constant
 * table. Help opens at a topic chosen from the list that is shown.
 */
#include "ui/about_help.h"

#include "base/ui_helpers.h"
#include "base/ui_ids.h"

namespace pelagrim {

namespace {

/// The project's web address shown in the AboutWindow, and where its link leads.
constexpr const char* AboutAddressText = "pelagrim.org";
// The link's caption is AboutAddressText; this is the target passed to ShellOpen when the link is
// followed.
constexpr const char* AboutAddressTarget = "http://pelagrim.org/";

// Ids of the fixed pictures and the name and version labels; the centred lines below use ids 103
// to 107 directly.
enum AboutControlId {
  AboutNameLabel = 101,
  AboutVersionLabel = 102,
  AboutLeftPicture = 109,
  AboutRightPicture = 110,
};

// A centred label 20 high across x 10 to 390. The rows below step by 18 (60, 78, 96), with a gap
// of 22 before the last pair (118, 136).
ControlSpec CentredLine(int id, int y, const char* text) {
  return {.Id = id, .Kind = ControlKind::Label, .Text = text, .X = 10, .Y = y, .Width = 380,
          .Height = 20, .FontId = FontControls, .Align = TextAlign::Centre};
}

/// Controls whose texts are fixed; the version line and the link are added
/// around them in BuildAboutWindow.
const ControlSpec AboutPictures[] = {
    {.Id = AboutLeftPicture, .Kind = ControlKind::Picture, .X = 10, .Y = 5, .Width = 48, .Height = 48,
     .IconId = IconAboutLeft},
    {.Id = AboutRightPicture, .Kind = ControlKind::Picture, .X = 340, .Y = 3, .Width = 48, .Height = 48,
     .IconId = IconAboutRight},
    {.Id = AboutNameLabel, .Kind = ControlKind::Label, .Text = "Pelagrim", .X = 60, .Y = 5, .Width = 270,
     .Height = 25, .FontId = FontAboutName, .Align = TextAlign::Centre},
};

const ControlSpec AboutLines[] = {
    CentredLine(103, 60, "Made by the Pelagrim project"),
    CentredLine(104, 78, "With thanks to everyone who sent in skins to test"),
    CentredLine(105, 96, "Free to share, never to be sold"),
    CentredLine(106, 118, "Visit our site for the latest version of Pelagrim"),
    CentredLine(107, 136, "Plus a wide selection of skins and faces"),
};

}  // namespace

void BuildAboutWindow(Program& p) {
  for (const ControlSpec& desc : AboutPictures) p.Os.NewControl(AboutWindow, desc);
  // The version label goes between the name label (y 5, height 25) and the first centred line at y
  // 60. Its text is read when the window is built, so a later change to VersionText does not show.
  p.Os.NewControl(AboutWindow, {.Id = AboutVersionLabel, .Kind = ControlKind::Label, .Text = p.St.VersionText,
                                .X = 60, .Y = 35, .Width = 270, .Height = 20,
                                .FontId = FontAboutVersion, .Align = TextAlign::Centre});
  for (const ControlSpec& desc : AboutLines) p.Os.NewControl(AboutWindow, desc);
  p.Os.NewControl(AboutWindow, {.Id = AboutLink, .Kind = ControlKind::Link,
                                .Text = AboutAddressText, .X = 120, .Y = 154, .Width = 100,
                                .Height = 20, .FontId = FontAboutLink,
                                .ToolTip = "Visit the Pelagrim project site",
                                .TextColour = 0x0000FF});
  // The OK button is placed below the link at y 154.
  p.Os.NewControl(AboutWindow, {.Id = AboutOkButton, .Kind = ControlKind::Button, .Text = "OK",
                                .X = 155, .Y = 178, .Width = 100, .Height = 22,
                                .FontId = FontControls});
}

void ShowAbout(Program& p) { p.Os.ShowWindow(AboutWindow, true); }

void HideAbout(Program& p) { p.Os.ShowWindow(AboutWindow, false); }

void FollowAboutLink(Program& p) {
  // Whether a browser opened is not reported.
  p.Os.ShellOpen(AboutAddressTarget);
}

void OpenHelp(Program& p) {
  // Help counts as available only when HelpAvailable is exactly 1; any other value gives the
  // message and opens nothing.
  if (p.St.HelpAvailable != 1) {
    InfoMessage(p, "Sorry, can't find\nPelagrimHELP.cfm", IconExclamation);
    return;
  }
  // While the check results are shown, help opens at the ID clash topic; every other view opens
  // the general topic.
  const char* topic = p.St.ListShown == ListShownChecks ? "Fixing ID Clashes.htm"
                                                        : "Using Pelagrim.htm";
  p.Os.OpenHelp(p.St.HelpFile, topic);
}

}  // namespace pelagrim
