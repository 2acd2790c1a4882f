// Every hostile file the sample builder makes, each alone in a game of its
// own, run through the whole program on the headless platform as a user
// would: start-up scan, every row opened in its viewer, copied and saved
// (skin sets exported), every check with its remove and fix boxes ticked,
// the Rore Vedaviduzode, a text and a mask search, list saves, and every
// loose file removed. The program must end normally, hold no more memory
// than a small multiple of the file plus what an empty game takes, and
// write only to its own places.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "hostile/allocation_counter.h"
#include "platform/headless/script_runner.h"
#include "samplegame/sample_game.h"
#include "samplegame/sample_groups.h"
#include "support/host_program.h"

namespace samplegame {

// Rows print by their name in test listings rather than as raw bytes.
inline void PrintTo(const HostileFile& file, std::ostream* os) { *os << file.Name; }

}  // namespace samplegame

namespace pelagrim {
namespace {

/// Rows tried per list view: more than any hostile file puts in one view.
constexpr int kRowsTried = 16;

/// The checks, each with the remove or fix box it owns (0 for none).
constexpr int kChecks[][2] = {{703, 711}, {704, 712}, {705, 713}, {706, 0},
                              {707, 714}, {708, 0},   {709, 0},   {710, 715}};

void Line(std::string& script, const std::string& line) { script += line + "\n"; }

/// Opens every row of the view, copies it and saves it to C:\Exports\.
void EveryRow(std::string& script, int selectorEntry, int view) {
  Line(script, "select " + std::to_string(selectorEntry));
  for (int row = 0; row < kRowsTried; ++row) {
    Line(script, "row " + std::to_string(view) + " " + std::to_string(row));
    Line(script, "click 76");
    Line(script, "click 77");
  }
}

std::string ScriptFor(const std::string& pcFolder, const std::string& gameFolder) {
  std::string s;
  Line(s, "drive C " + pcFolder);
  Line(s, "drive D " + gameFolder);
  Line(s, "registry D:\\");
  // Every question is answered yes, every requester the same way; answers
  // left over at the end are never asked for.
  for (int i = 0; i < 8 * kRowsTried; ++i) {
    Line(s, "answer yes");
    Line(s, "folder C:\\Exports\\");
    Line(s, "save C:\\Lists\\list");
  }
  EveryRow(s, 0, 2);
  EveryRow(s, 5, 8);
  Line(s, "click 80");
  for (const auto& check : kChecks) {
    Line(s, "click 74");
    Line(s, "click " + std::to_string(check[0]));
    if (check[1] != 0) Line(s, "click " + std::to_string(check[1]));
    Line(s, "click 700");
  }
  for (const char* step : {"click 74", "click 702", "click 700", "click 80", "click 75",
                           "type 600 b", "click 601"}) {
    Line(s, step);
  }
  EveryRow(s, 6, 9);
  for (const char* step : {"click 80", "click 75", "type 600 ", "click 605", "click 620",
                           "click 609", "click 601"}) {
    Line(s, step);
  }
  // Removal from the last row up, so that each row index still names a file.
  for (const auto& [selectorEntry, view] : {std::pair{0, 2}, std::pair{5, 8}}) {
    Line(s, "select " + std::to_string(selectorEntry));
    for (int row = kRowsTried - 1; row >= 0; --row) {
      Line(s, "row " + std::to_string(view) + " " + std::to_string(row));
      Line(s, "click 79");
    }
  }
  Line(s, "close 0");
  Line(s, "dump writes");
  return s;
}

/// The folders and files the program may change: its own folder (work
/// folders and settings), the folders the user chose, the game's skin
/// folder, and its light folder with the two light files (and their
/// temporary ".new" files). No part of a path may step up a folder or name
/// a device.
bool InItsPlaces(const std::string& path) {
  std::string upper = path;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::size_t start = 0;
  while (start <= upper.size()) {
    const std::size_t end = std::min(upper.find('\\', start), upper.size());
    const std::string part = upper.substr(start, end - start);
    if (part == "." || part == ".." || (start > 0 && part.find(':') != std::string::npos)) {
      return false;
    }
    // A device name opens the device, whatever its extension.
    const std::string stem = part.substr(0, part.find('.'));
    for (const char* device : {"CON", "PRN", "AUX", "NUL", "COM1", "LPT1"}) {
      if (stem == device) return false;
    }
    start = end + 1;
  }
  for (const char* place : {"C:\\PELAGRIM\\", "C:\\EXPORTS\\", "C:\\LISTS\\",
                            "D:\\GAMEDATA\\SKINS\\"}) {
    if (upper.starts_with(place)) return true;
  }
  const std::string lights = "D:\\GAMEDATA\\LIGHTS";
  for (const std::string& allowed :
       {lights, lights + "\\AMBIENT.TXT", lights + "\\STDLIGHT.LGT", lights + "\\AMBIENT.TXT.NEW",
        lights + "\\STDLIGHT.LGT.NEW"}) {
    if (upper == allowed) return true;
  }
  return false;
}

/// The paths of the `write` lines of a transcript, as printed.
std::vector<std::string> WrittenPaths(const std::string& transcript) {
  std::vector<std::string> paths;
  std::istringstream in(transcript);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.starts_with("write ")) continue;
    const std::size_t open = line.find('"'), close = line.rfind('"');
    paths.push_back(open < close ? line.substr(open + 1, close - open - 1) : line);
  }
  return paths;
}

struct ProgramRun {
  int Status = -1;
  std::string Transcript;
  std::int64_t PeakBytes = 0;  // beyond what was held before the run
  std::int64_t FileBytes = 0;  // of the files the builder wrote
};

/// Builds a game of the given hostile files and runs the program over it.
ProgramRun RunOver(const std::vector<std::string>& hostileFiles) {
  HostFolder pc, game;
  samplegame::Options options;
  options.HostileFiles = hostileFiles;
  samplegame::Manifest manifest;
  std::string error;
  EXPECT_TRUE(samplegame::BuildSampleGame(game.Path(), options, manifest, error)) << error;
  ProgramRun run;
  for (const samplegame::WrittenFile& f : manifest.Files) {
    run.FileBytes += static_cast<std::int64_t>(f.Bytes);
  }
  for (const char* folder : {"Pelagrim", "Exports", "Lists"}) {
    std::filesystem::create_directories(std::filesystem::path(pc.Path()) / folder);
  }
  const std::string script = ScriptFor(pc.Path(), game.Path());
  std::ostringstream out;
  ResetAllocationPeak();
  const std::int64_t before = AllocatedBytes();
  run.Status = RunScriptText(script, pc.Path(), out, [](Program& p) { return RunPelagrim(p); });
  run.PeakBytes = AllocationPeak() - before;
  run.Transcript = out.str();
  return run;
}

/// What the whole run over an empty game holds at its peak.
std::int64_t EmptyGamePeak() {
  static const std::int64_t peak = RunOver({}).PeakBytes;
  return peak;
}

class HostileFile : public ::testing::TestWithParam<samplegame::HostileFile> {};

TEST_P(HostileFile, ProgramEndsHoldsLittleAndWritesOnlyInItsPlaces) {
  const std::int64_t allowance = EmptyGamePeak() + (256 << 10);
  const ProgramRun run = RunOver({GetParam().Name});
  // Kept in the XML report (--gtest_output=xml) for a table of every row.
  RecordProperty("PeakBytes", std::to_string(run.PeakBytes));
  RecordProperty("FileBytes", std::to_string(run.FileBytes));
  RecordProperty("EmptyGamePeakBytes", std::to_string(EmptyGamePeak()));
  EXPECT_EQ(run.Status, 0) << run.Transcript;
  EXPECT_NE(run.Transcript.find("\nexit 0\n"), std::string::npos) << run.Transcript;
  EXPECT_LE(run.PeakBytes, allowance + 4 * run.FileBytes)
      << "empty game " << EmptyGamePeak() << ", file " << run.FileBytes;
  for (const std::string& path : WrittenPaths(run.Transcript)) {
    EXPECT_TRUE(InItsPlaces(path)) << path;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Builder, HostileFile, ::testing::ValuesIn(samplegame::HostileFiles()),
    [](const ::testing::TestParamInfo<samplegame::HostileFile>& info) {
      std::string name = info.param.Name;
      for (char& c : name) {
        if (c == '-') c = '_';
      }
      return name;
    });

}  // namespace
}  // namespace pelagrim
