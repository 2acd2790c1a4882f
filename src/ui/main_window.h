#pragma once
// Creating the program's windows and the MainWindow's controls.

#include "base/program_state.h"

namespace pelagrim {

/// Creates the eight windows in their order, only the LoadingWindow shown;
/// installs the window callback right after the AboutWindow exists.
void CreateWindows(Program& p, WindowObserver& callback);
/// Builds the toolbar, the ListSelector, the ProgressBar, the list views and
/// the status bar, then the contents of the other windows. Busy becomes 1
/// right after the toolbar.
void BuildWindowContents(Program& p);

/// The ListSelector's entries at start-up.
extern const char* const ListSelectorEntries[6];

}  // namespace pelagrim
