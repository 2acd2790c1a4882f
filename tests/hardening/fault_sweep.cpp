// A table of operations by fault points. Every scenario that moves or
// rewrites files is run once without faults, counting its file operations,
// and then once per fault point: each file operation failing once, each
// kind of operation failing always, the file it changes first deleted by
// another program at each moment the program looks at it, the work folders
// standing as files, and temporary files left by an earlier run. Every row
// holds three things: every game file's bytes from before the run are
// still in the game or in a work folder (and no failed write leaves a game
// file or the settings half written); every change lies in a place the
// program may write to; and every row, list line and message the program
// shows is true of the files afterwards, with nothing left behind.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/settings.h"
#include "base/ansi_text.h"
#include "base/catalogue_types.h"
#include "base/ui_ids.h"
#include "hardening/scenario_run.h"
#include "hardening/write_places.h"
#include "platform/headless/script_parser.h"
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
    {"bad textures removed", "--groups badbmp,readonly", "",
     "click 74\nclick 707\nclick 700\n", true},
    {"unused textures removed", "--groups unused", "", "click 74\nclick 710\nclick 700\n", true},
    {"every check in sequence", "--groups badcmx,greyskin,blankface,badbmp,unused,lights", "",
     "click 74\nclick 700\n", true},
    {"line ends repaired at start-up", "--groups lineends,readonly", "", "", true},
    {"skin sets exported", "--groups viewer", "",
     "row 2 1\nclick 77\nfolder C:\\Exports\\\nrow 2 7\nclick 77\nfolder C:\\Exports\\\n", false},
    {"list saved", "--groups viewer", "", "click 80\nsave C:\\Pelagrim\\all.doc\nanswer no\n", false},
};

constexpr char kGameDrive[] = "D:\\";
constexpr char kSettingsPath[] = "C:\\Pelagrim\\Pelagrim.ini";
/// The settings of an earlier run, there before every run.
constexpr char kEarlierSettings[] = "[Global]\r\nList Shown = 0\r\n[Window]\r\nWindowX = 40\r\n";
const char* const kWorkFolders[] = {"Removed Skin Files", "Bad Skin Files", "Backup Skin Files"};

/// Files the program writes anew with fixed content without keeping the
/// old one (they only ever hold the game's standard lighting). Each must
/// hold either its old bytes or its new ones, whole, after any run.
const char* const kWrittenAnew[] = {"D:\\GameData\\Lights\\ambient.txt",
                                    "D:\\GameData\\Lights\\stdlight.lgt"};

bool WrittenAnew(const std::string& path) {
  for (const char* anew : kWrittenAnew) {
    if (EqualNoCase(path, anew)) return true;
  }
  return false;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && EqualNoCase(text.substr(text.size() - end.size()), end);
}

/// What goes wrong in one row of the table.
enum class FaultKind {
  None,
  Once,         // the Index-th file operation fails
  Always,       // every operation Op fails
  Vanish,       // Path is deleted by another program at the Index-th look at it
  FolderFiles,  // the work folders are files
  Leftovers,    // temporary files of an earlier run lie beside the files it rewrote
};

struct FaultPoint {
  explicit FaultPoint(FaultKind kind = FaultKind::None, std::int64_t index = -1,
                      std::string op = "", std::string path = "")
      : Kind(kind), Index(index), Op(std::move(op)), Path(std::move(path)) {}

  FaultKind Kind;
  std::int64_t Index;
  std::string Op;
  std::string Path;

  std::string Text() const {
    switch (Kind) {
      case FaultKind::None: return "no fault";
      case FaultKind::Once: return "operation " + std::to_string(Index) + " failing once";
      case FaultKind::Always: return "every " + Op + " failing";
      case FaultKind::Vanish: return Path + " vanishing at look " + std::to_string(Index);
      case FaultKind::FolderFiles: return "work folders that are files";
      case FaultKind::Leftovers: return "temporary files of an earlier run";
    }
    return "";
  }
};

/// What one run left behind.
struct RunResult {
  ScriptOutcome Outcome;
  std::int64_t Operations = 0;
  std::int64_t VanishLooks = 0;
  std::map<std::string, std::string> GameFiles;  // the game drive after the run
  std::map<std::string, std::string> WorkFiles;  // the work folders after the run
  std::set<std::string> Kept;                    // contents in the game and work folders
  std::set<std::string> ReadOnlyBefore;          // upper-cased game paths
  std::set<std::string> ReadOnlyAfter;
  std::size_t Writes = 0;                        // files written or copied, settings aside
  std::vector<std::string> Strays;               // changes outside the allowed places
  std::string Log;                               // the changes, one a line, for diagnosis
  FileChange Failed;                             // the operation made to fail
  std::string Settings;                          // the settings file after the run
  bool SettingsThere = false;
  std::string GameFolder;
  std::vector<ListRow> Rows;                     // the CheckResultsView
  std::vector<ProblemRow> Findings;
  std::vector<std::string> RemovedEntries;       // game paths of entries marked removed
  std::map<std::string, std::string> Viewed;     // name -> game path of loose entries
};

/// The host files below root: relative path -> bytes.
std::map<std::string, std::string> HostTree(const fs::path& root) {
  std::map<std::string, std::string> files;
  if (!fs::exists(root)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    files[fs::relative(entry.path(), root).string()] = ReadHostFile(entry.path().string());
  }
  return files;
}

void WriteHost(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

/// Upper-cased Windows paths of the read-only files of the game (host
/// files without their owner's write permission), read on the host so that
/// the program's own looks at files are not counted.
std::set<std::string> ReadOnlyFiles(const fs::path& game) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(game)) {
    if (!entry.is_regular_file()) continue;
    if ((entry.status().permissions() & fs::perms::owner_write) != fs::perms::none) continue;
    std::string path = "D:\\" + fs::relative(entry.path(), game).string();
    for (char& c : path) c = c == '/' ? '\\' : c;
    files.insert(UpperAnsi(path));
  }
  return files;
}

/// The Windows path of a host path relative to the game folder.
std::string GamePath(const std::string& relative) {
  std::string path = kGameDrive + relative;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

class FaultSweep {
 public:
  explicit FaultSweep(const SweepScenario& s) : scenario_(s) {
    script_ = std::string("drive C pc\ndrive D game\nregistry D:\\\n") + s.Setup + s.Actions;
    ParseScript(script_, statements_, error_);
  }

  fs::path RunFolder() const { return fs::path(disk_.Path()) / "run"; }

  /// A fresh game and program folder; the game's files as they are before the run.
  std::map<std::string, std::string> FreshGame() {
    fs::remove_all(RunFolder());
    std::string error;
    EXPECT_TRUE(BuildGame(scenario_.Game, (RunFolder() / "game").string(), error)) << error;
    WriteHost(RunFolder() / "pc" / "Pelagrim" / "Pelagrim.ini", kEarlierSettings);
    return HostTree(RunFolder() / "game");
  }

  RunResult Run(const FaultPoint& point) {
    RunResult result;
    RunHooks hooks;
    hooks.Prepare = [&](HeadlessPlatform& os) {
      result.ReadOnlyBefore = ReadOnlyFiles(RunFolder() / "game");
      Prepare(os, point);
    };
    hooks.Finished = [&](HeadlessPlatform& os, Program& p) { Collect(os, p, result); };
    result.Outcome = RunProgramScript(script_, RunFolder().string(), hooks);
    return result;
  }

 private:
  void Prepare(HeadlessPlatform& os, const FaultPoint& point) {
    switch (point.Kind) {
      case FaultKind::None: break;
      case FaultKind::Once: os.FailOperation(point.Index); break;
      case FaultKind::Always: os.AddFault(FileOpNamed(point.Op), "*", false); break;
      case FaultKind::Vanish: os.Vanish(point.Path, point.Index); break;
      case FaultKind::FolderFiles:
        for (const char* folder : kWorkFolders) {
          WriteHost(RunFolder() / "pc" / "Pelagrim" / folder, "not a folder\r\n");
        }
        break;
      case FaultKind::Leftovers: break;  // laid down by the caller
    }
  }

  void Collect(HeadlessPlatform& os, Program& p, RunResult& result) {
    const ProgramState& st = p.St;
    result.Operations = os.FileOperations();
    result.VanishLooks = os.VanishLooks();
    result.Failed = os.FailedOperation();
    result.GameFolder = st.GameFolder;
    CollectFiles(os, kGameDrive, result.GameFiles);
    result.ReadOnlyAfter = ReadOnlyFiles(RunFolder() / "game");
    for (const std::string* folder : {&st.RemovedFolder, &st.BadFolder, &st.BackupFolder}) {
      if (!folder->empty()) CollectFiles(os, *folder, result.WorkFiles);
    }
    for (const auto& [path, bytes] : result.GameFiles) result.Kept.insert(bytes);
    for (const auto& [path, bytes] : result.WorkFiles) result.Kept.insert(bytes);
    result.SettingsThere = os.ReadWholeFile(kSettingsPath, result.Settings) == FileKind::File;
    const WritePlaces places = PlacesOf(os, p, statements_);
    const std::string settings = UpperAnsi(st.ProgramFolder + SettingsFileName);
    for (const FileChange& change : os.Changes()) {
      const bool written = change.Kind == "create" || change.Kind == "append" ||
                           change.Kind == "copy";
      if (written && !StartsWith(UpperAnsi(change.Path), settings)) ++result.Writes;
      if (!places.Allows(change)) result.Strays.push_back(change.Kind + " " + change.Path);
      result.Log += change.Kind + " " + change.Path + "\n";
    }
    const int rows = p.Os.RowCount(CheckResultsView);
    for (int i = 0; i < rows; ++i) result.Rows.push_back(p.Os.Row(CheckResultsView, i));
    result.Findings = st.Check.ProblemList;
    const auto entries = [&](const auto& list) {
      for (const auto& e : list) {
        const std::string path = st.GameFolder + e.Location + e.FileName;
        if (e.Source == SourceRemoved) result.RemovedEntries.push_back(path);
        if (e.Source == SourceFolder || e.Source == SourceRemoved) {
          result.Viewed.emplace(UpperAnsi(e.FileName), path);
        }
      }
    };
    entries(st.Catalogue.CmxList);
    entries(st.Catalogue.BmpList);
  }

  const SweepScenario& scenario_;
  std::string script_;
  std::vector<Statement> statements_;
  std::string error_;
  HostFolder disk_;
};

// ---------------------------------------------------------------- the three assertions

/// Names of the files before whose bytes are nowhere after the run. A file
/// written anew counts as lost when it is missing or holds bytes that are
/// neither its old ones nor those of the run without faults.
std::vector<std::string> Lost(const std::map<std::string, std::string>& before,
                              const RunResult& after, const RunResult& clean,
                              const std::string& vanished = "") {
  std::vector<std::string> lost;
  for (const auto& [relative, bytes] : before) {
    const std::string path = GamePath(relative);
    if (WrittenAnew(path)) {
      const auto now = after.GameFiles.find(path);
      const auto wanted = clean.GameFiles.find(path);
      const bool whole = now != after.GameFiles.end() &&
                         (now->second == bytes ||
                          (wanted != clean.GameFiles.end() && now->second == wanted->second));
      // A light file another program deleted is not the program's loss.
      const bool deleted = now == after.GameFiles.end() && EqualNoCase(path, vanished);
      if (!whole && !deleted) lost.push_back(path);
    } else if (after.Kept.count(bytes) == 0 && !EqualNoCase(path, vanished)) {
      lost.push_back(path);
    }
  }
  return lost;
}

/// The file a failed write left half written in the game or the settings:
/// it is still there with bytes that no such file had before the run or
/// has after the run without faults. Empty when there is none.
std::string HalfWritten(const std::map<std::string, std::string>& before, const RunResult& after,
                        const RunResult& clean) {
  // The settings are the earlier ones or a whole new file, which ends with
  // the last key (its values may differ: a run that could not read the
  // earlier settings writes the defaults).
  const std::string& ini = after.Settings;
  const std::size_t last = ini.rfind("\r\nColumn2 = ");
  const bool whole = last != std::string::npos && ini.find("\r\n", last + 2) == ini.size() - 2;
  if (after.SettingsThere && ini != kEarlierSettings && ini != clean.Settings && !whole) {
    return kSettingsPath;
  }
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

/// True when a game file from before is gone or holds other bytes.
bool GameChanged(const std::map<std::string, std::string>& before, const RunResult& after) {
  for (const auto& [relative, bytes] : before) {
    const auto it = after.GameFiles.find(GamePath(relative));
    if (it == after.GameFiles.end() || it->second != bytes) return true;
  }
  return false;
}

/// The files of a run by upper-cased path.
class Files {
 public:
  explicit Files(const std::map<std::string, std::string>& files) {
    for (const auto& [path, bytes] : files) byPath_[UpperAnsi(path)] = &bytes;
  }
  const std::string* Find(const std::string& path) const {
    const auto it = byPath_.find(UpperAnsi(path));
    return it == byPath_.end() ? nullptr : it->second;
  }

 private:
  std::map<std::string, const std::string*> byPath_;
};

/// Every message box text of the transcript, in order.
std::vector<std::string> Messages(const std::string& transcript) {
  std::vector<std::string> texts;
  static const std::regex message("^message \"[^\"]*\" icon=\\d+ \"(.*)\"$");
  std::istringstream lines(transcript);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_match(line, m, message)) texts.push_back(m[1]);
  }
  return texts;
}

bool HasWorkCopy(const RunResult& run, const std::string& bytes) {
  for (const auto& [path, held] : run.WorkFiles) {
    if (held == bytes) return true;
  }
  return false;
}

/// What the run showed that is not so, and what it left behind.
std::vector<std::string> Untruths(const std::map<std::string, std::string>& beforeByRelative,
                                  const RunResult& run, const std::string& vanished) {
  std::vector<std::string> wrong;
  // Game files a new version took the place of (a rewrite's replace).
  std::set<std::string> replaced;
  std::istringstream log(run.Log);
  for (std::string line; std::getline(log, line);) {
    if (StartsWith(line, "copy ")) replaced.insert(UpperAnsi(line.substr(5)));
  }
  std::map<std::string, std::string> beforeMap;
  for (const auto& [relative, bytes] : beforeByRelative) beforeMap[GamePath(relative)] = bytes;
  const Files before(beforeMap), after(run.GameFiles);

  // A file the catalogue marks as moved away is out of the game, and a copy
  // of it as it was is in a work folder.
  for (const std::string& path : run.RemovedEntries) {
    if (after.Find(path) != nullptr) wrong.push_back("marked removed but in the game: " + path);
    const std::string* old = before.Find(path);
    if (old != nullptr && !HasWorkCopy(run, *old)) wrong.push_back("removed without a copy: " + path);
  }

  // The check results: "REMOVED" rows were moved by the program, "NOT
  // FOUND" ones are not in the game, FIXED rows follow a rewritten file.
  std::int64_t removedRows = 0, unableRows = 0;
  const bool oneToOne = run.Rows.size() == run.Findings.size();
  for (std::size_t i = 0; oneToOne && i < run.Rows.size(); ++i) {
    const ListRow& row = run.Rows[i];
    const ProblemRow& finding = run.Findings[i];
    const std::string path = run.GameFolder + finding.Location + finding.FileName;
    if (row.Column2 == "REMOVED") {
      ++removedRows;
      const std::string* old = before.Find(path);
      if (after.Find(path) != nullptr) wrong.push_back("row REMOVED but in the game: " + path);
      if (old == nullptr || !HasWorkCopy(run, *old)) wrong.push_back("row REMOVED, no copy: " + path);
    } else if (row.Column2 == "NOT FOUND") {
      if (after.Find(path) != nullptr) wrong.push_back("row NOT FOUND but in the game: " + path);
    } else if ((finding.Kind == 6 || finding.Kind == 10) && !row.Column2.empty()) {
      ++unableRows;
    }
    if (row.Column1 == "- FIXED" || row.Column1 == "  FIXED!") {
      std::size_t d = i;
      while (d > 0 && run.Findings[d].Location.empty()) --d;
      const ProblemRow& fixed = run.Findings[d];
      const std::string fixedPath = run.GameFolder + fixed.Location + fixed.FileName;
      const std::string* old = before.Find(fixedPath);
      if (after.Find(fixedPath) == nullptr || replaced.count(UpperAnsi(fixedPath)) == 0 ||
          old == nullptr || !HasWorkCopy(run, *old)) {
        wrong.push_back("FIXED but not rewritten with a backup: " + fixedPath);
      }
    }
  }

  const std::vector<std::string> messages = Messages(run.Outcome.Transcript);
  static const std::regex removedCount("^(\\d+) (Bad Cmx|Bad Bmp|Unused Bmp) files removed\\\\n");
  static const std::regex unableCount("Unable to remove (\\d+) ");
  static const std::regex fixedAtStart("^(\\d+) bad Cmx files fixed");
  const std::string* lastRemoval = nullptr;
  for (const std::string& text : messages) {
    std::smatch m;
    if (std::regex_search(text, m, removedCount)) lastRemoval = &text;
    // Checked where no repair of a check follows to change more descriptions.
    const bool checksRan = run.Outcome.Transcript.find("Checking for") != std::string::npos;
    if (!checksRan && std::regex_search(text, m, fixedAtStart)) {
      // Counted: descriptions in the game holding new bytes, the old ones backed up.
      std::int64_t rewritten = 0;
      for (const auto& [path, bytes] : beforeMap) {
        const std::string* now = after.Find(path);
        if (EndsWith(path, ".cmx") && now != nullptr && *now != bytes && HasWorkCopy(run, bytes)) {
          ++rewritten;
        }
      }
      if (std::stoll(m[1]) != rewritten) {
        wrong.push_back("says " + std::string(m[1]) + " fixed, " + std::to_string(rewritten) +
                        " were");
      }
    }
    if (StartsWith(text, "Can't remove \\n")) {
      const std::string name = text.substr(15, text.find("\\n", 15) - 15);
      const auto viewed = run.Viewed.find(UpperAnsi(name));
      const bool there = viewed != run.Viewed.end() && after.Find(viewed->second) != nullptr;
      if (EndsWith(text, "The file stays in your game.") && !there) {
        wrong.push_back("says " + name + " stays in the game; it is not there");
      }
      if (text.find("no longer in your game") != std::string::npos && there) {
        wrong.push_back("says " + name + " is gone; it is there");
      }
    }
    for (const char* anew : kWrittenAnew) {
      const bool ambient = EndsWith(anew, "ambient.txt");
      const std::string word = ambient ? "Ambient Light File" : "Standard Light File";
      const std::string* now = after.Find(anew);
      const bool unable = text.find("Unable to Check " + word) != std::string::npos ||
                          text.find(word + " Missing - Unable") != std::string::npos;
      const bool written = text.find(word + " OK") != std::string::npos ||
                           text.find("Missing " + word + " Replaced") != std::string::npos;
      const bool standard =
          now != nullptr && (ambient ? *now == "100\r\n100\r\n100\r\n" : now->size() == 84);
      if (written && (!standard || replaced.count(UpperAnsi(anew)) == 0)) {
        wrong.push_back("says the " + word + " was written; it was not");
      }
      if (unable && replaced.count(UpperAnsi(anew)) != 0) {
        wrong.push_back("says the " + word + " could not be written; it was");
      }
    }
  }
  if (lastRemoval != nullptr && oneToOne) {
    std::smatch m;
    std::regex_search(*lastRemoval, m, removedCount);
    if (std::stoll(m[1]) != removedRows) {
      wrong.push_back("says " + std::string(m[1]) + " removed; " + std::to_string(removedRows) +
                      " rows are");
    }
    const std::int64_t unable =
        std::regex_search(*lastRemoval, m, unableCount) ? std::stoll(m[1]) : 0;
    if (unable != unableRows) {
      wrong.push_back("says " + std::to_string(unable) + " could not be removed; " +
                      std::to_string(unableRows) + " are listed so");
    }
  }

  // Nothing left behind: no temporary file in the game, no read-only mark
  // lost from a file that kept its bytes, no file made anew after another
  // program deleted it.
  for (const auto& [path, bytes] : run.GameFiles) {
    if (EndsWith(path, ".new") && before.Find(path) == nullptr) wrong.push_back("left " + path);
  }
  for (const auto& [name, path] : run.Viewed) {
    if (EndsWith(name, ".NEW")) wrong.push_back("catalogued a temporary file: " + path);
  }
  for (const std::string& path : run.ReadOnlyBefore) {
    const std::string* now = after.Find(path);
    const std::string* old = before.Find(path);
    if (now != nullptr && old != nullptr && *now == *old && replaced.count(path) == 0 &&
        run.ReadOnlyAfter.count(path) == 0) {
      wrong.push_back("lost its read-only mark: " + path);
    }
  }
  if (!vanished.empty() && !WrittenAnew(vanished) && after.Find(vanished) != nullptr) {
    wrong.push_back("made anew after it vanished: " + vanished);
  }
  return wrong;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

/// The game file the run without faults changes first: the target of the
/// moments at which another program deletes it.
std::string FirstChanged(const RunResult& clean) {
  std::istringstream lines(clean.Log);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t blank = line.find(' ');
    const std::string kind = line.substr(0, blank), path = line.substr(blank + 1);
    if ((kind == "copy" || kind == "delete") && StartsWith(path, kGameDrive) &&
        !EndsWith(path, ".new")) {
      return path;
    }
  }
  return "";
}

/// Lays down, beside each game file the clean run rewrote, the temporary
/// file an earlier run could not delete (same bytes: ours to remove), and
/// beside one of them a user's own file of such a name (other bytes: kept).
std::vector<std::string> LayLeftovers(const fs::path& game, const RunResult& clean,
                                      std::map<std::string, std::string>& before) {
  std::vector<std::string> ours;
  bool userFile = false;
  std::set<std::string> done;
  std::istringstream lines(clean.Log);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t blank = line.find(' ');
    const std::string kind = line.substr(0, blank), path = line.substr(blank + 1);
    if (kind != "copy" || !StartsWith(path, kGameDrive) || EndsWith(path, ".new")) continue;
    std::string relative = path.substr(3);
    for (char& c : relative) c = c == '\\' ? '/' : c;
    const auto it = before.find(relative);
    if (it == before.end() || !done.insert(relative).second) continue;
    const std::string bytes = it->second;
    WriteHost(game / (relative + " (2).new"), bytes);
    before[relative + " (2).new"] = bytes;
    ours.push_back(path + " (2).new");
    if (!userFile) {
      WriteHost(game / (relative + ".new"), "my own edit\r\n");
      before[relative + ".new"] = "my own edit\r\n";
      userFile = true;
    }
  }
  return ours;
}

TEST(FaultSweep, EveryOperationAtEveryFaultPointKeepsBytesAndTellsTheTruth) {
  std::int64_t rows = 0;
  std::map<FaultKind, std::int64_t> rowsOfKind;
  std::int64_t losses = 0;
  std::int64_t damages = 0;
  std::int64_t strays = 0;
  std::int64_t untruths = 0;
  for (const SweepScenario& scenario : kScenarios) {
    SCOPED_TRACE(scenario.Name);
    FaultSweep sweep(scenario);
    const std::map<std::string, std::string> pristine = sweep.FreshGame();
    const RunResult clean = sweep.Run(FaultPoint{});
    ASSERT_EQ(clean.Outcome.Status, 0) << clean.Outcome.Transcript;
    ASSERT_TRUE(Lost(pristine, clean, clean).empty());
    // A scenario that writes nothing proves nothing.
    ASSERT_GT(clean.Writes, 0u) << clean.Outcome.Transcript;
    if (scenario.ChangesGame) {
      EXPECT_TRUE(GameChanged(pristine, clean)) << "the scenario changed no game file";
    }
    EXPECT_TRUE(Untruths(pristine, clean, "").empty())
        << Joined(Untruths(pristine, clean, "")) << "\n" << clean.Outcome.Transcript;

    std::vector<FaultPoint> points;
    for (std::int64_t k = 0; k < clean.Operations; ++k) points.emplace_back(FaultKind::Once, k);
    for (const char* op : {"open", "create", "write", "copy", "delete", "mkdir", "attrib"}) {
      points.emplace_back(FaultKind::Always, -1, op);
    }
    const std::string target = FirstChanged(clean);
    if (!target.empty()) {
      sweep.FreshGame();
      const RunResult looks =
          sweep.Run(FaultPoint(FaultKind::Vanish, std::numeric_limits<std::int64_t>::max(), "", target));
      for (std::int64_t n = 1; n <= looks.VanishLooks; ++n) {
        points.emplace_back(FaultKind::Vanish, n, "", target);
      }
    }
    points.emplace_back(FaultKind::FolderFiles);
    if (scenario.ChangesGame) points.emplace_back(FaultKind::Leftovers);
    std::cout << "  " << scenario.Name << ": " << clean.Operations << " file operations, "
              << points.size() << " rows\n";

    for (const FaultPoint& point : points) {
      std::map<std::string, std::string> before = sweep.FreshGame();
      std::vector<std::string> ours;
      if (point.Kind == FaultKind::Leftovers) {
        ours = LayLeftovers(sweep.RunFolder() / "game", clean, before);
      }
      const RunResult faulted = sweep.Run(point);
      ++rows;
      ++rowsOfKind[point.Kind];
      std::string what = point.Text();
      if (!faulted.Failed.Kind.empty()) {
        what += " (" + faulted.Failed.Kind + " " + faulted.Failed.Path + ")";
      }
      const std::string detail = "\n" + faulted.Log + faulted.Outcome.Transcript;
      EXPECT_TRUE(faulted.Outcome.Escaped.empty()) << what << ": " << faulted.Outcome.Escaped;
      EXPECT_EQ(faulted.Outcome.Status, 0) << what << detail;
      if (point.Kind == FaultKind::Once) {
        EXPECT_GT(faulted.Operations, point.Index) << what << " was never reached";
      }
      const std::string vanished =
          point.Kind == FaultKind::Vanish && faulted.VanishLooks >= point.Index ? point.Path : "";
      const std::vector<std::string> lost = Lost(before, faulted, clean, vanished);
      losses += static_cast<std::int64_t>(lost.size());
      EXPECT_TRUE(lost.empty()) << what << " lost " << Joined(lost) << detail;
      const std::string damaged = HalfWritten(before, faulted, clean);
      if (!damaged.empty()) ++damages;
      EXPECT_TRUE(damaged.empty()) << what << " left half written " << damaged << detail;
      strays += static_cast<std::int64_t>(faulted.Strays.size());
      EXPECT_TRUE(faulted.Strays.empty()) << what << " wrote " << Joined(faulted.Strays) << detail;
      std::vector<std::string> wrong = Untruths(before, faulted, vanished);
      for (const std::string& path : ours) {
        if (Files(faulted.GameFiles).Find(path) != nullptr) wrong.push_back("left " + path);
      }
      untruths += static_cast<std::int64_t>(wrong.size());
      EXPECT_TRUE(wrong.empty()) << what << ": " << Joined(wrong) << detail;
    }
  }
  std::cout << "fault table: " << std::size(kScenarios) << " operations, " << rows << " rows ("
            << rowsOfKind[FaultKind::Once] << " failing once, " << rowsOfKind[FaultKind::Always]
            << " failing always, " << rowsOfKind[FaultKind::Vanish] << " vanishing, "
            << rowsOfKind[FaultKind::FolderFiles] << " folders that are files, "
            << rowsOfKind[FaultKind::Leftovers] << " leftovers), " << losses << " losses, "
            << damages << " half written, " << strays << " stray writes, " << untruths
            << " untruths\n";
  ::testing::Test::RecordProperty("rows", static_cast<int>(rows));
  EXPECT_EQ(losses, 0);
}

}  // namespace
}  // namespace pelagrim
