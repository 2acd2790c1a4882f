#pragma once
// The event loop, its command table, and the shutdown.

#include "app/program_state.h"

namespace pelagrim {

/// Carries out requested relayouts, then waits for one event and dispatches
/// it, until QuitRequested is 1 at the end of a pass.
void EventLoop(Program& p);
/// Dispatches one event by the command table.
void DispatchEvent(Program& p, const Event& event);
/// Asks about the clipboard, writes the settings and releases the buffers;
/// returns the exit code, 0.
int Shutdown(Program& p);

}  // namespace pelagrim
