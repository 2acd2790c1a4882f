#pragma once
// Whole-program runs for the hardening tests: a script played in-process on
// the headless platform, sample games built from builder options, and the
// files of a folder read back through the platform.

#include <map>
#include <string>

#include "platform/headless/headless_platform.h"
#include "platform/headless/script_runner.h"

namespace pelagrim {

/// How one in-process run went.
struct ScriptOutcome {
  int Status = -1;
  std::string Escaped;     // what an exception other than the runner's own said
  std::string Transcript;
};

/// Runs the program under script; relative drive folders are taken from
/// folder (a host path). Any exception is caught and named in Escaped.
ScriptOutcome RunProgramScript(const std::string& script, const std::string& folder,
                               const RunHooks& hooks);

/// Builds the sample game into the host folder dir from builder options
/// written as on a ".game" line ("--groups badcmx,lights").
bool BuildGame(const std::string& options, const std::string& dir, std::string& error);

/// Every file below a Windows folder (sub-folders included), read without
/// fault injection: Windows path -> bytes. Nothing for a missing folder.
void CollectFiles(HeadlessPlatform& os, const std::string& folder,
                  std::map<std::string, std::string>& files);

/// A host file's whole content; empty when it cannot be read.
std::string ReadHostFile(const std::string& path);

}  // namespace pelagrim
