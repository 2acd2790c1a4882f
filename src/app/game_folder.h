#pragma once
// Finding the game's installation folder.

#include <string>

#include "base/program_state.h"

namespace pelagrim {

/// Sets GameFolder from the registry, the settings file or the user; sets
/// QuitRequested when the user declines to show the folder.
void LocateGameFolder(Program& p);

}  // namespace pelagrim
