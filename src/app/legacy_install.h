#pragma once
// Finding an install of The Sims Legacy Collection, which writes no game key
// into the registry: in Steam's libraries, then in the EA app's folder.

#include <string>

#include "base/program_state.h"

namespace pelagrim {

/// The first Legacy Collection folder found that holds GameData\Skins\,
/// ending in a backslash; "" when there is none.
std::string FindLegacyInstall(Program& p);

}  // namespace pelagrim
