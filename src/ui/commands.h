#pragma once
// The commands the event loop runs for toolbar buttons and controls.

#include "base/program_state.h"

namespace pelagrim {

/// Switches the list view to the ListSelector's chosen entry.
void SwitchList(Program& p);
/// "Find Skin Problems": the CheckWindow, then the chosen check.
void FindSkinProblems(Program& p);
/// "Find Files": the SearchWindow, then the search.
void FindFiles(Program& p);

}  // namespace pelagrim
