// Every runner script is played in-process, set up as the golden harness
// sets it up, and every change the program made to the file system must lie
// in a place it may write to: a folder the scan reads, a work folder, the
// settings file, the two light files (and their temporaries), or a file or
// folder the user chose in a requester.

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <string>
#include <vector>

#include "base/ansi_text.h"
#include "hardening/scenario_run.h"
#include "hardening/write_places.h"
#include "platform/headless/script_parser.h"
#include "support/host_program.h"

namespace pelagrim {
namespace {

namespace fs = std::filesystem;

/// A runner script in a fresh folder, as the golden harness lays it out.
struct ScriptFolder {
  HostFolder Disk;
  std::string Text;
  std::string Error;

  explicit ScriptFolder(const fs::path& script) {
    const fs::path source = script.parent_path();
    const std::string name = script.stem().string();
    Text = ReadHostFile(script.string());
    if (fs::is_directory(source / name)) {
      fs::copy(source / name, fs::path(Disk.Path()) / name, fs::copy_options::recursive);
    }
    const fs::path game = source / (name + ".game");
    if (fs::exists(game)) BuildGame(ReadHostFile(game.string()), Disk.Path() + "/game", Error);
  }
};

std::vector<fs::path> RunnerScripts() {
  std::vector<fs::path> scripts;
  for (const auto& entry : fs::directory_iterator(PELAGRIM_RUNNER_SCRIPTS)) {
    if (entry.path().extension() == ".script") scripts.push_back(entry.path());
  }
  std::sort(scripts.begin(), scripts.end());
  return scripts;
}

TEST(WriteAudit, EveryRunnerScriptWritesOnlyWhereTheProgramMay) {
  const std::vector<fs::path> scripts = RunnerScripts();
  ASSERT_FALSE(scripts.empty());
  std::size_t writes = 0;
  std::vector<std::string> strays;
  for (const fs::path& script : scripts) {
    const std::string name = script.stem().string();
    SCOPED_TRACE(name);
    ScriptFolder folder(script);
    ASSERT_TRUE(folder.Error.empty()) << folder.Error;
    std::vector<Statement> statements;
    std::string error;
    const bool parsed = ParseScript(folder.Text, statements, error);
    RunHooks hooks;
    hooks.Finished = [&](HeadlessPlatform& os, Program& p) {
      const WritePlaces places = PlacesOf(os, p, statements);
      for (const FileChange& change : os.Changes()) {
        ++writes;
        if (!places.Allows(change)) strays.push_back(name + ": " + change.Kind + " " + change.Path);
      }
    };
    const ScriptOutcome outcome = RunProgramScript(folder.Text, folder.Disk.Path(), hooks);
    EXPECT_TRUE(outcome.Escaped.empty()) << outcome.Escaped;
    // A bad script never starts the program, so it writes nothing.
    EXPECT_TRUE(parsed || outcome.Status == kExitBadScript) << outcome.Transcript;
  }
  for (const std::string& stray : strays) ADD_FAILURE() << "stray write: " << stray;
  ::testing::Test::RecordProperty("scenarios", static_cast<int>(scripts.size()));
  ::testing::Test::RecordProperty("writes", static_cast<int>(writes));
  ::testing::Test::RecordProperty("stray", static_cast<int>(strays.size()));
  std::cout << "write audit: " << scripts.size() << " scenarios, " << writes << " writes, "
            << strays.size() << " stray\n";
}

}  // namespace
}  // namespace pelagrim
