#pragma once
// Small user-interface helpers every part of the program uses: message
// boxes, the transient title message, event pumping and the progress swap.

#include <string>

#include "base/program_state.h"

namespace pelagrim {

/// Modal box titled "Pelagrim" with an OK button; icon 0, 16, 48 or 64.
int InfoMessage(Program& p, const std::string& text, int icon);
/// Modal Yes/No box titled "Pelagrim " + titleWord; returns AnswerYes or AnswerNo.
int AskMessage(Program& p, const std::string& titleWord, const std::string& text, int icon);
/// Shows " " + text in the main window title until the next command.
void TitleMessage(Program& p, const std::string& text);
/// Puts the normal title back when a title message is shown.
void RestoreTitle(Program& p);
/// Lets pending window events be processed, then shows the cursor that
/// matches Busy.
void PumpEvents(Program& p);
/// Shows the ProgressBar in place of the ListSelector.
void BeginProgress(Program& p);
/// Gives the ListSelector its place back; the bar keeps its value.
void EndProgress(Program& p);
/// 0 nothing there, 1 a file, -2 a folder (trailing backslash ignored).
int PathKind(Program& p, const std::string& path);

/// The main window title while no message is shown.
std::string RestoredTitle(const ProgramState& st);

/// Colours of the progress bars (0xRRGGBB).
constexpr std::uint32_t ProgressGreen = 0x00C000;
constexpr std::uint32_t ProgressBlack = 0x000000;

}  // namespace pelagrim
