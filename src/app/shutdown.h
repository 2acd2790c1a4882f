#pragma once
// The end of a run.

#include "base/program_state.h"

namespace pelagrim {

/// Asks about the clipboard, writes the settings and releases the buffers;
/// returns the exit code, 0.
int Shutdown(Program& p);

}  // namespace pelagrim
