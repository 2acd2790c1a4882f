#pragma once
// The values start-up computes before any window exists: fixed texts, the
// date text, system values, the work folders, fonts and icons.

#include <string>

#include "base/program_state.h"

namespace pelagrim {

/// The version text shown in titles and written to the settings file; its
/// last character is the single ANSI byte 0xDF.
extern const char* const ProgramVersionText;

/// Month name + " " + day without a leading zero ("Sept 17").
std::string BuildDateText(const ProgramState& st, const LocalTime& when);

/// ProgramFolder: everything up to and including the executable path's last backslash.
void SetProgramFolder(Program& p);
void SetFixedTexts(ProgramState& st);
/// Reads FrameWidth, FrameHeight, SmallCaptionHeight and ScreenWidth.
void ReadSystemValues(Program& p);
/// Fills MonthNames, reads StartDate and builds DateText.
void SetStartDate(Program& p);
/// LaunchFolder from the current folder, then HelpFile and the work folders;
/// RemovedFolder is created now (a failure is ignored).
void SetWorkFolders(Program& p);
/// Loads fonts 2 to 5 and makes font 2 the default font of controls.
void LoadFonts(Program& p);
/// Loads icons 10 to 32.
void LoadIcons(Program& p);

}  // namespace pelagrim
