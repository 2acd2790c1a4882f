#pragma once
// The folder requester that keeps exported files out of the game.

#include <string>

#include "base/program_state.h"

namespace pelagrim {

/// Asks for a folder to save name in, refusing folders whose path holds
/// "The Sims"; "" when the user cancels.
std::string ChooseSaveFolder(Program& p, const std::string& name, const std::string& initialFolder);

}  // namespace pelagrim
