#pragma once
// The AboutWindow and the program's help.

#include "base/program_state.h"

namespace pelagrim {

/// Builds the AboutWindow's pictures, text lines, link and OK button.
void BuildAboutWindow(Program& p);
void ShowAbout(Program& p);
void HideAbout(Program& p);
/// Opens the project's web address in the default browser.
void FollowAboutLink(Program& p);
/// Opens the help file at the topic that suits the shown list, or says
/// that it cannot be found.
void OpenHelp(Program& p);

}  // namespace pelagrim
