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

#include "app/settings.h"
#include "base/ansi_text.h"
#include "hardening/scenario_run.h"
#include "platform/headless/script_parser.h"
#include "support/host_program.h"

namespace pelagrim {
namespace {

namespace fs = std::filesystem;

bool StartsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('\\') + 1); }

/// The places a run may write to, upper-cased, every folder ending in a backslash.
struct WritePlaces {
  std::vector<std::string> SkinFolders;  // files directly inside
  std::vector<std::string> Trees;        // anything below
  std::vector<std::string> Files;        // exactly these
  std::vector<std::string> SavedFiles;   // these, or with an extension added
  std::string LightFolder;

  bool Allows(const FileChange& change) const {
    const std::string path = UpperAnsi(change.Path);
    if (change.Kind == "mkdir" && MadeOnTheWay(path)) return true;
    const std::string folder = FolderOf(path);
    const std::string name = path.substr(folder.size());
    const auto under = [&](const std::string& tree) { return StartsWith(path, tree); };
    return std::find(SkinFolders.begin(), SkinFolders.end(), folder) != SkinFolders.end() ||
           std::any_of(Trees.begin(), Trees.end(), under) ||
           std::find(Files.begin(), Files.end(), path) != Files.end() ||
           std::any_of(SavedFiles.begin(), SavedFiles.end(),
                       [&](const std::string& s) { return SavedAs(s, path); }) ||
           (folder == LightFolder && LightFileName(name));
  }

 private:
  /// A folder made so that a place below it can exist.
  bool MadeOnTheWay(const std::string& path) const {
    const std::string folder = path + "\\";
    const auto below = [&](const std::string& place) { return StartsWith(place, folder); };
    return std::any_of(Trees.begin(), Trees.end(), below) ||
           std::any_of(SkinFolders.begin(), SkinFolders.end(), below) || below(LightFolder);
  }

  /// The file chosen, or it with an extension the program added.
  static bool SavedAs(const std::string& chosen, const std::string& path) {
    if (path == chosen) return true;
    return StartsWith(path, chosen) && path[chosen.size()] == '.' &&
           path.find('\\', chosen.size()) == std::string::npos;
  }

  /// A light file, or a temporary beside it that its rewrite uses.
  static bool LightFileName(const std::string& name) {
    for (const std::string light : {"AMBIENT.TXT", "STDLIGHT.LGT"}) {
      if (name == light) return true;
      if (StartsWith(name, light) && name.size() >= light.size() + 4 &&
          name.compare(name.size() - 4, 4, ".NEW") == 0) {
        return true;
      }
    }
    return false;
  }
};

/// The places of a run that has ended, from the program's own folders and
/// the answers the script gave to the requesters.
WritePlaces PlacesOf(HeadlessPlatform& os, const Program& p,
                     const std::vector<Statement>& script) {
  const ProgramState& st = p.St;
  WritePlaces places;
  for (const std::string& folder : st.Catalogue.FolderList) {
    places.SkinFolders.push_back(UpperAnsi(WithBackslash(folder)));
  }
  for (const std::string* folder : {&st.RemovedFolder, &st.BadFolder, &st.BackupFolder}) {
    if (!folder->empty()) places.Trees.push_back(UpperAnsi(WithBackslash(*folder)));
  }
  places.Files.push_back(UpperAnsi(st.ProgramFolder + SettingsFileName));
  if (!st.GameFolder.empty()) {
    places.LightFolder = UpperAnsi(WithBackslash(st.GameFolder) + "GAMEDATA\\LIGHTS\\");
  }
  for (const Statement& statement : script) {
    WinPath chosen;
    if (statement.Kind != Verb::Save && statement.Kind != Verb::Folder) continue;
    if (!os.Absolute(statement.Text, chosen)) continue;
    const std::string path = UpperAnsi(chosen.Text());
    if (statement.Kind == Verb::Save) places.SavedFiles.push_back(path);
    if (statement.Kind == Verb::Folder) places.Trees.push_back(WithBackslash(path));
  }
  return places;
}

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
