#pragma once
// The program run on the headless platform inside the benchmark: started on
// a game as a user would start it, then handed to a phase at its first wait
// for an event, as if the event loop had dispatched a command.

#include <functional>
#include <string>

#include "base/program_state.h"
#include "platform/headless/headless_platform.h"

namespace bench {

/// Drive G is the game below gameRoot and the registry points at it; drive C,
/// the program's own, is pcRoot.
pelagrim::HeadlessConfig SessionConfig(const std::string& gameRoot, const std::string& pcRoot);

/// Empties pcRoot and makes the program's folder on it.
void PrepareProgramDrive(pelagrim::HeadlessPlatform& os, const std::string& pcRoot);

using SessionWork = std::function<void(pelagrim::Program&, pelagrim::HeadlessPlatform&)>;

/// Starts the program on the game (drive C below workRoot, emptied first)
/// and, at its first wait for an event, runs work with it. False when the
/// program ended before or a dialog inside work found no answer queued.
bool WithProgram(const std::string& gameRoot, const std::string& workRoot,
                 const SessionWork& work);

}  // namespace bench
