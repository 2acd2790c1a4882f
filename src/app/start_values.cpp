/*
 * Fills the parts of ProgramState that start-up needs before any window exists. These are the
 * program and launch folders, fixed texts, system metrics, the start date and its text, and the
 * work folders. It also loads fonts and icons through p.Os. The month names must be filled before
 * BuildDateText reads them, which SetStartDate does in that order.
 */
#include "app/start_values.h"

#include "base/ansi_text.h"
#include "base/ui_ids.h"

namespace pelagrim {

const char* const ProgramVersionText = " version 2.31 \xDF";

namespace {

constexpr const char* MonthNameTable[12] = {"Jan",  "Feb", "March", "April", "May", "June",
                                            "July", "Aug", "Sept",  "Oct",   "Nov", "Dec"};

struct FontEntry {
  int Id;
  const char* Face;
  int Points;
  bool Bold;
  bool Underline;
};

constexpr FontEntry FontTable[] = {
    {FontControls, "Arial", 10, true, false},
    {FontAboutVersion, "Arial", 14, true, false},
    {FontAboutName, "Arial", 18, true, false},
    {FontAboutLink, "Arial", 10, true, true},
};

}  // namespace

std::string BuildDateText(const ProgramState& st, const LocalTime& when) {
  const bool validMonth = when.Month >= 1 && when.Month <= 12;
  // MonthNames is filled at indexes 1 to 12, matching the month number; an out-of-range month
  // gives an empty name, so the text becomes " " plus the day.
  const std::string month = validMonth ? st.MonthNames[when.Month] : std::string();
  return month + " " + Decimal(when.Day);
}

void SetProgramFolder(Program& p) {
  // FolderPart keeps the trailing backslash, so the settings file name is appended directly.
  p.St.ProgramFolder = std::string(FolderPart(p.Os.ProgramPath()));
}

void SetFixedTexts(ProgramState& st) {
  st.VersionText = ProgramVersionText;
  st.LineBreak = "\r\n";
}

void ReadSystemValues(Program& p) {
  p.St.FrameWidth = p.Os.SystemMetric(Metric::FrameWidth);
  p.St.FrameHeight = p.Os.SystemMetric(Metric::FrameHeight);
  p.St.SmallCaptionHeight = p.Os.SystemMetric(Metric::SmallCaptionHeight);
  p.St.ScreenWidth = p.Os.SystemMetric(Metric::ScreenWidth);
}

void SetStartDate(Program& p) {
  // Index 0 is left unset; months are stored at their own numbers.
  for (int month = 1; month <= 12; ++month) p.St.MonthNames[month] = MonthNameTable[month - 1];
  p.St.StartDate = p.Os.Now();
  p.St.DateText = BuildDateText(p.St, p.St.StartDate);
}

void SetWorkFolders(Program& p) {
  ProgramState& st = p.St;
  // The work folders hang off the current folder at launch, which may differ from ProgramFolder.
  st.LaunchFolder = WithBackslash(p.Os.CurrentFolder());
  st.HelpFile = st.LaunchFolder + "PelagrimHELP.chm";
  st.RemovedFolder = st.LaunchFolder + "Removed Skin Files\\";
  // The Remove File command creates it again before every removal.
  p.Os.MakeFolders(st.RemovedFolder);
  st.BadFolder = st.LaunchFolder + "Bad Skin Files\\";
  st.BackupFolder = st.LaunchFolder + "Backup Skin Files\\";
}

void LoadFonts(Program& p) {
  // A font that does not load leaves its controls in the system font.
  for (const FontEntry& font : FontTable) {
    p.Os.LoadFont(font.Id, font.Face, font.Points, font.Bold, font.Underline);
  }
  // Controls get FontControls as their default, whether or not its load succeeded.
  p.Os.SetDefaultFont(FontControls);
}

void LoadIcons(Program& p) {
  for (int icon = IconFirst; icon <= IconLast; ++icon) p.Os.LoadIconResource(icon);
}

}  // namespace pelagrim
