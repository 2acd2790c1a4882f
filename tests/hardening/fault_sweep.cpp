// Every scenario that moves or rewrites files is run once without faults,
// counting its file operations, and then once per operation with exactly
// that operation failing. After every run the program must have ended
// through its shutdown, every game file's bytes from before the run must
// still be somewhere in the game or in a work folder, and a failed write
// must not leave a game file half written.

#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/settings.h"
#include "base/ansi_text.h"
#include "hardening/scenario_run.h"
#include "support/host_program.h"

namespace pelagrim {
namespace {

namespace fs = std::filesystem;

struct SweepScenario {
  const char* Name;
  const char* Game;     // sample builder options
  const char* Setup;    // setup statements beyond the drives and the registry
  const char* Actions;  // what the user does
  bool ChangesGame;     // the fault-free run moves or rewrites game files
};

const SweepScenario kScenarios[] = {
    {"remove file", "--groups viewer", "",
     "row 2 0\nclick 79\nanswer yes\nrow 2 6\nclick 79\nanswer yes\n", true},
    {"bad descriptions removed", "--groups badcmx", "", "click 74\nclick 703\nclick 700\n", true},
    {"blank faces fixed", "--groups blankface,readonly", "", "click 74\nclick 704\nclick 700\n",
     true},
    {"grey skins fixed", "--groups greyskin", "", "click 74\nclick 705\nclick 700\n", true},
    {"light files written", "--groups lights", "readonly D:\\GameData\\Lights\\ambient.txt\n",
     "click 74\nclick 706\nclick 700\n", true},
    {"bad textures removed", "--groups badbmp", "", "click 74\nclick 707\nclick 700\n", true},
    {"unused textures removed", "--groups unused", "", "click 74\nclick 710\nclick 700\n", true},
    {"every check in sequence", "--groups badcmx,greyskin,blankface,badbmp,unused,lights", "",
     "click 74\nclick 700\n", true},
    {"line ends repaired at start-up", "--groups lineends,readonly", "", "", true},
    {"skin sets exported", "--groups viewer", "",
     "row 2 1\nclick 77\nfolder C:\\Exports\\\nrow 2 7\nclick 77\nfolder C:\\Exports\\\n", false},
    {"list saved", "--groups viewer", "", "click 80\nsave C:\\Pelagrim\\all.doc\nanswer no\n", false},
};

constexpr char kGameDrive[] = "D:\\";

/// Files the program writes anew with fixed content without keeping the
/// old one (they only ever hold the game's standard lighting). Each must
/// hold either its old bytes or its new ones, whole, after any run.
const char* const kWrittenAnew[] = {"D:\\GameData\\Lights\\ambient.txt",
                                    "D:\\GameData\\Lights\\stdlight.lgt"};

bool WrittenAnew(const std::string& path) {
  for (const char* anew : kWrittenAnew) {
    if (path == anew) return true;
  }
  return false;
}

/// What one run left behind.
struct RunResult {
  ScriptOutcome Outcome;
  std::int64_t Operations = 0;
  std::map<std::string, std::string> GameFiles;  // the game drive after the run
  std::set<std::string> Kept;                    // contents in the game and work folders
  std::size_t Writes = 0;                        // files written or copied, settings aside
  std::string Log;                               // the changes, one a line, for diagnosis
  FileChange Failed;                             // the operation made to fail
};

/// The host files below root: relative path -> bytes.
std::map<std::string, std::string> HostTree(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    files[fs::relative(entry.path(), root).string()] = ReadHostFile(entry.path().string());
  }
  return files;
}

class FaultSweep {
 public:
  explicit FaultSweep(const SweepScenario& s) : scenario_(s) {
    script_ = std::string("drive C pc\ndrive D game\nregistry D:\\\n") + s.Setup + s.Actions;
  }

  /// A fresh game and program folder; the game's files as they are before the run.
  std::map<std::string, std::string> FreshGame() {
    const fs::path run = fs::path(disk_.Path()) / "run";
    fs::remove_all(run);
    std::string error;
    EXPECT_TRUE(BuildGame(scenario_.Game, (run / "game").string(), error)) << error;
    return HostTree(run / "game");
  }

  RunResult Run(std::int64_t failAt) {
    RunResult result;
    RunHooks hooks;
    hooks.Prepare = [failAt](HeadlessPlatform& os) { os.FailOperation(failAt); };
    hooks.Finished = [&result](HeadlessPlatform& os, Program& p) {
      result.Operations = os.FileOperations();
      result.Failed = os.FailedOperation();
      CollectFiles(os, kGameDrive, result.GameFiles);
      std::map<std::string, std::string> kept = result.GameFiles;
      for (const std::string* folder : {&p.St.RemovedFolder, &p.St.BadFolder, &p.St.BackupFolder}) {
        if (!folder->empty()) CollectFiles(os, *folder, kept);
      }
      for (const auto& [path, bytes] : kept) result.Kept.insert(bytes);
      const std::string settings = UpperAnsi(p.St.ProgramFolder + SettingsFileName);
      for (const FileChange& change : os.Changes()) {
        const bool written = change.Kind == "create" || change.Kind == "append" ||
                             change.Kind == "copy";
        if (written && UpperAnsi(change.Path) != settings) ++result.Writes;
        result.Log += change.Kind + " " + change.Path + "\n";
      }
    };
    result.Outcome = RunProgramScript(script_, (fs::path(disk_.Path()) / "run").string(), hooks);
    return result;
  }

 private:
  const SweepScenario& scenario_;
  std::string script_;
  HostFolder disk_;
};

/// The Windows path of a host path relative to the game folder.
std::string GamePath(const std::string& relative) {
  std::string path = kGameDrive + relative;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

/// Names of the files before whose bytes are nowhere after the run. A file
/// written anew counts as lost when it is missing or holds bytes that are
/// neither its old ones nor those of the run without faults.
std::vector<std::string> Lost(const std::map<std::string, std::string>& before,
                              const RunResult& after, const RunResult& clean) {
  std::vector<std::string> lost;
  for (const auto& [relative, bytes] : before) {
    const std::string path = GamePath(relative);
    if (WrittenAnew(path)) {
      const auto now = after.GameFiles.find(path);
      const auto wanted = clean.GameFiles.find(path);
      const bool whole = now != after.GameFiles.end() &&
                         (now->second == bytes ||
                          (wanted != clean.GameFiles.end() && now->second == wanted->second));
      if (!whole) lost.push_back(path);
    } else if (after.Kept.count(bytes) == 0) {
      lost.push_back(path);
    }
  }
  return lost;
}

/// True when a game file from before is gone or holds other bytes.
bool GameChanged(const std::map<std::string, std::string>& before, const RunResult& after) {
  for (const auto& [relative, bytes] : before) {
    const auto it = after.GameFiles.find(GamePath(relative));
    if (it == after.GameFiles.end() || it->second != bytes) return true;
  }
  return false;
}

/// The file a failed write left half written in the game: it is still
/// there with bytes that no game file had before the run or has after the
/// run without faults. Empty when there is none.
std::string HalfWritten(const std::map<std::string, std::string>& before, const RunResult& after,
                        const RunResult& clean) {
  if (after.Failed.Kind != "write") return "";
  const auto it = after.GameFiles.find(after.Failed.Path);
  if (it == after.GameFiles.end()) return "";
  for (const auto& [relative, bytes] : before) {
    if (bytes == it->second) return "";
  }
  for (const auto& [path, bytes] : clean.GameFiles) {
    if (bytes == it->second) return "";
  }
  return it->first;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

TEST(FaultSweep, NoGameFileIsLostWhateverFileOperationFails) {
  std::int64_t points = 0;
  std::int64_t losses = 0;
  std::int64_t damages = 0;
  for (const SweepScenario& scenario : kScenarios) {
    SCOPED_TRACE(scenario.Name);
    FaultSweep sweep(scenario);
    const std::map<std::string, std::string> before = sweep.FreshGame();
    const RunResult clean = sweep.Run(-1);
    ASSERT_EQ(clean.Outcome.Status, 0) << clean.Outcome.Transcript;
    ASSERT_TRUE(Lost(before, clean, clean).empty());
    // A scenario that writes nothing proves nothing.
    ASSERT_GT(clean.Writes, 0u) << clean.Outcome.Transcript;
    if (scenario.ChangesGame) {
      EXPECT_TRUE(GameChanged(before, clean)) << "the scenario changed no game file";
    }
    std::cout << "  " << scenario.Name << ": " << clean.Operations << " file operations\n";
    for (std::int64_t k = 0; k < clean.Operations; ++k) {
      sweep.FreshGame();
      const RunResult faulted = sweep.Run(k);
      ++points;
      const std::string what = "operation " + std::to_string(k) + " (" + faulted.Failed.Kind +
                               " " + faulted.Failed.Path + ")";
      EXPECT_TRUE(faulted.Outcome.Escaped.empty()) << what << ": " << faulted.Outcome.Escaped;
      EXPECT_EQ(faulted.Outcome.Status, 0) << what << "\n" << faulted.Outcome.Transcript;
      EXPECT_GT(faulted.Operations, k) << "operation " << k << " was never reached";
      const std::vector<std::string> lost = Lost(before, faulted, clean);
      losses += static_cast<std::int64_t>(lost.size());
      EXPECT_TRUE(lost.empty()) << what << " failing lost " << Joined(lost) << "\n"
                                 << faulted.Log << faulted.Outcome.Transcript;
      const std::string damaged = HalfWritten(before, faulted, clean);
      if (!damaged.empty()) ++damages;
      EXPECT_TRUE(damaged.empty()) << what << " left half written " << damaged << "\n"
                                   << faulted.Log << faulted.Outcome.Transcript;
    }
  }
  const std::string counts = "fault sweep: " + std::to_string(std::size(kScenarios)) +
                             " scenarios, " + std::to_string(points) + " injection points, " +
                             std::to_string(losses) + " losses, " + std::to_string(damages) +
                             " half-written game files";
  ::testing::Test::RecordProperty("scenarios", static_cast<int>(std::size(kScenarios)));
  ::testing::Test::RecordProperty("injection_points", static_cast<int>(points));
  ::testing::Test::RecordProperty("losses", static_cast<int>(losses));
  ::testing::Test::RecordProperty("half_written", static_cast<int>(damages));
  std::cout << counts << "\n";
  EXPECT_EQ(losses, 0);
}

}  // namespace
}  // namespace pelagrim
