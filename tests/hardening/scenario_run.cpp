/*
 * Plays whole-program scenarios and gathers what they leave behind. RunProgramScript runs a script
 * through RunScriptText with RunPelagrim as the entry point, and keeps the output and any escaping
 * exception as text. BuildGame turns a builder-option line into a sample game, and CollectFiles
 * walks a headless folder into a path-to-bytes map.
 */
#include "hardening/scenario_run.h"

#include <exception>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/startup.h"
#include "base/ansi_text.h"
#include "samplegame/sample_game.h"

namespace pelagrim {

ScriptOutcome RunProgramScript(const std::string& script, const std::string& folder,
                               const RunHooks& hooks) {
  ScriptOutcome outcome;
  std::ostringstream said;
  try {
    // If an exception escapes, this assignment never happens, so Status keeps its default of -1.
    outcome.Status = RunScriptText(
        script, folder, said, [](Program& p) { return RunPelagrim(p); }, hooks);
  } catch (const std::exception& e) {
    outcome.Escaped = e.what();
  } catch (...) {
    outcome.Escaped = "an exception of unknown type";
  }
  // Read after the try block, so output written before an exception is still kept.
  outcome.Transcript = said.str();
  return outcome;
}

bool BuildGame(const std::string& options, const std::string& dir, std::string& error) {
  std::istringstream words(options);
  std::vector<std::string> args;
  // Splits on any whitespace, so "--groups badcmx,lights" becomes two arguments.
  for (std::string word; words >> word;) args.push_back(word);
  samplegame::Options parsed;
  if (!samplegame::ParseOptions(args, parsed, error)) {
    // ParseOptions may fail without giving a reason; in that case the raw options are reported.
    if (error.empty()) error = "bad builder options: " + options;
    return false;
  }
  samplegame::Manifest manifest;
  return samplegame::BuildSampleGame(dir, parsed, manifest, error);
}

void CollectFiles(HeadlessPlatform& os, const std::string& folder,
                  std::map<std::string, std::string>& files) {
  const std::string base = WithBackslash(folder);
  for (const DirEntry& entry : os.ListFolder(base, "*.*")) {
    // Skipping these entries keeps the recursion from revisiting the same folder or climbing to
    // its parent.
    if (entry.Name == "." || entry.Name == "..") continue;
    const std::string path = base + entry.Name;
    if (entry.IsFolder) {
      CollectFiles(os, path, files);
    } else if (os.ReadWholeFile(path, files[path]) != FileKind::File) {
      // The read target was inserted into the map by files[path]; an entry that is not a plain
      // file is removed instead of being left empty.
      files.erase(path);
    }
  }
}

std::string ReadHostFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace pelagrim
