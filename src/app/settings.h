#pragma once
// The settings file "Pelagrim.ini" beside the program: read once at start,
// rewritten whole at shutdown.

#include "base/program_state.h"

namespace pelagrim {

/// Name of the settings file in ProgramFolder.
extern const char* const SettingsFileName;

/// Fills the settings fields of the state from the file (defaults for
/// whatever is missing) and moves the saved windows back onto the screen.
void ReadSettings(Program& p);
/// Writes the file anew from the state and the windows' current places;
/// a file that cannot be created is skipped without a word.
void WriteSettings(Program& p);

}  // namespace pelagrim
