#pragma once
// Running a program under a script: the setup builds the headless machine,
// the driver plays the user, the transcript ends with `exit N`.

#include <functional>
#include <ostream>
#include <string>

#include "base/program_state.h"

namespace pelagrim {

using ProgramEntry = std::function<int(Program&)>;

class HeadlessPlatform;

/// What a test may add around a run: Prepare sees the machine once the
/// script's setup is applied and before the program starts; Finished sees
/// the machine and the program once the run has ended (not for a bad script).
struct RunHooks {
  std::function<void(HeadlessPlatform&)> Prepare;
  std::function<void(HeadlessPlatform&, Program&)> Finished;
};

/// Exit status of a script that cannot be read or has a bad statement.
constexpr int kExitBadScript = 2;
/// Exit status of a run ended because a dialog found no answer queued.
constexpr int kExitNoAnswer = 3;

/// Runs entry under the script text; a relative drive folder is taken from
/// scriptFolder. Prints the transcript to out and returns the exit status.
int RunScriptText(const std::string& text, const std::string& scriptFolder, std::ostream& out,
                  const ProgramEntry& entry, const RunHooks& hooks = {});

/// As RunScriptText, for the script file at path (a host path).
int RunScriptFile(const std::string& path, std::ostream& out, const ProgramEntry& entry,
                  const RunHooks& hooks = {});

}  // namespace pelagrim
