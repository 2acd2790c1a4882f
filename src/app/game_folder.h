#pragma once
// Finding the game's installation folder, and the folder requester that
// keeps exported files out of it.

#include <string>

#include "app/program_state.h"

namespace pelagrim {

/// Sets GameFolder from the registry, the settings file, a Legacy Collection
/// install or the user; sets QuitRequested when the user declines to show
/// the folder.
void LocateGameFolder(Program& p);

/// Asks for a folder to save name in, refusing folders whose path holds
/// "The Sims"; "" when the user cancels.
std::string ChooseSaveFolder(Program& p, const std::string& name, const std::string& initialFolder);

}  // namespace pelagrim
