#pragma once
// The program's whole run: start-up, the event loop and the shutdown.

#include "base/program_state.h"

namespace pelagrim {

/// Runs the program on p.Os from start-up to shutdown and returns the exit
/// code (0). The entry point (WinMain or the runner's main) ends the process
/// with it; nothing else runs after the shutdown.
int RunPelagrim(Program& p);

}  // namespace pelagrim
