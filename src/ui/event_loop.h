#pragma once
// The event loop and its command table.

#include "base/program_state.h"

namespace pelagrim {

/// Carries out requested relayouts, then waits for one event and dispatches
/// it, until QuitRequested is 1 at the end of a pass.
void EventLoop(Program& p);
/// Dispatches one event by the command table.
void DispatchEvent(Program& p, const Event& event);

}  // namespace pelagrim
