// pelagrim-bench: builds sample games of many skin files (loose and in a few
// hundred archives, of the sizes the game's own files have, with a few of
// every fault the checks look for) in a temporary folder and times, per game,
// on the headless platform:
// - the program's start-up up to its first event (scan, sort, list views),
//   each run in a process of its own so that its peak memory is its own,
//   beside its floor: listing each scanned folder once and reading exactly
//   the bytes the scan must read, with plain POSIX reads; the bytes the
//   program read; and, when run as root, the same with the page cache
//   dropped before each run (a cold start) beside a cold floor;
// - each check alone, all checks in turn, a text search, a mask search and
//   the save of the longest list, each beside its own floor.
// Every figure is the best of several runs, in processor time (user and
// system) with wall time beside it, as the machine may be shared. One table
// closes the report: both games side by side, the growth from the smaller to
// the larger, the peak memory and the goals met or missed.
//
// usage: pelagrim-bench [--only WORD,...] [FILES...]   (default: 25000 100000)
//        (--only: just the phases whose names contain one of the words)
//        pelagrim-bench [--only WORD,...] --games GAMEDIR...  (games built before, kept)
//        pelagrim-bench --start-up GAMEDIR WORKDIR   (one measured start-up)
//        pelagrim-bench --phase NAME GAMEDIR WORKDIR (one run of a phase, for a profiler)

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "cold_cache.h"
#include "floor_reads.h"
#include "phases.h"
#include "samplegame/sample_game.h"
#include "startup_run.h"
#include "timing.h"

namespace fs = std::filesystem;

namespace {

using bench::Figure;
using bench::PhaseFigures;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 15;       // start-up and the phases that only read
constexpr int kActingRuns = 7;  // phases that need a fresh copy of the game per run
constexpr int kColdRuns = 3;    // start-ups from a dropped cache, each reading from the disk

/// With --only, the words a phase's name must contain one of; empty for all.
std::vector<std::string> gOnly;

bool Wanted(const std::string& phase) {
  if (gOnly.empty()) return true;
  return std::any_of(gOnly.begin(), gOnly.end(),
                     [&](const std::string& word) { return phase.find(word) != std::string::npos; });
}

/// What one game cost.
struct GameFigures {
  std::uint64_t Files = 0;
  std::vector<PhaseFigures> Rows;  // start-up and scan first, then the phases
  StartUpFigures Last;
  FloorCount Floor;
  bool Cold = false;  // the cold figures below were taken
  Figure ColdStartUp, ColdScan, ColdFloor;
};

std::string SelfPath() {
  char path[PATH_MAX] = {};
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
}

double Ratio(double a, double b) { return a / std::max(b, 1e-9); }

/// The median of figures and the quartiles around it.
struct Spread {
  double Low = 0, Median = 0, High = 0;
};
Spread SpreadOf(std::vector<double> figures) {
  if (figures.empty()) return {};
  std::sort(figures.begin(), figures.end());
  auto at = [&](std::size_t quarter) { return figures[(figures.size() - 1) * quarter / 4]; };
  return {at(1), at(2), at(3)};
}

/// Healthy filler of full size around a few of every fault.
samplegame::Options GameOptions(std::uint64_t files) {
  using samplegame::Group;
  samplegame::Options options;
  options.Groups = {Group::Healthy,   Group::BadCmx,      Group::BlankFace,
                    Group::GreySkin,  Group::BadBmp,      Group::Unused,
                    Group::Conflicts, Group::Replacement, Group::Lights};
  options.Size = files;
  options.MembersPerArchive = 300;
  options.FullSizeFiller = true;
  return options;
}

/// Start-up runs alternating with runs of its floor.
bool BenchStartUp(const std::string& self, const std::string& game, const std::string& work,
                  GameFigures& g) {
  PhaseFigures startUp{"start-up, first event", {}, {}, true};
  PhaseFigures scan{"  of it the scan", {}, {}, true};
  if (!Wanted(startUp.Name) && !Wanted(scan.Name)) {
    return RunStartUpChild(self, game, work, g.Last);  // for the counts alone
  }
  FloorCount floor = FloorReads(game);  // warms the cache, so both read from memory
  // Each start-up over the floor run just before it: the machine's pace
  // drifts between runs, and a pair taken together shares it.
  std::vector<double> startUpPairs, scanPairs;
  for (int run = 0; run < kRuns; ++run) {
    Figure floorRun;
    bench::TimeOnce(floorRun, [&] { floor = FloorReads(game); });
    startUp.Floor.Keep(floorRun.Cpu, floorRun.Wall);
    if (!RunStartUpChild(self, game, work, g.Last)) return false;
    startUp.Time.Keep(g.Last.Cpu, g.Last.Wall);
    scan.Time.Keep(g.Last.ScanCpu, g.Last.ScanWall);
    startUpPairs.push_back(Ratio(g.Last.Cpu, floorRun.Cpu));
    scanPairs.push_back(Ratio(g.Last.ScanCpu, floorRun.Cpu));
  }
  scan.Floor = startUp.Floor;
  g.Rows.insert(g.Rows.begin(), {startUp, scan});
  g.Floor = floor;
  std::printf("  scan floor: %llu folders listed once, %llu files opened, %llu reads, %.1f MB\n",
              static_cast<unsigned long long>(floor.Folders),
              static_cast<unsigned long long>(floor.Files),
              static_cast<unsigned long long>(floor.Reads), static_cast<double>(floor.Bytes) / 1e6);
  const Spread a = SpreadOf(startUpPairs), b = SpreadOf(scanPairs);
  std::printf("  each start-up over the floor run just before it: start-up %.2f (middle half "
              "%.2f to %.2f), scan %.2f (%.2f to %.2f)\n",
              a.Median, a.Low, a.High, b.Median, b.Low, b.High);
  std::printf("  start-up read %.1f MB (%.1f MB with every mesh member read whole)\n",
              static_cast<double>(g.Last.BytesRead) / 1e6,
              static_cast<double>(floor.BytesWithWholeMembers()) / 1e6);
  return true;
}

/// Start-ups and floors from a dropped cache, taken in turns; wall time is
/// what counts there, as the time goes to waiting for the disk.
bool BenchColdStartUp(const std::string& self, const std::string& game, const std::string& work,
                      GameFigures& g) {
  if (!Wanted("cold start-up")) return true;
  if (!bench::CanDropCaches()) {
    std::printf("  cold start-up skipped: dropping the page cache needs root\n");
    return true;
  }
  StartUpFigures figures;
  for (int run = 0; run < kColdRuns; ++run) {
    if (!bench::DropCaches(self)) return false;
    bench::TimeOnce(g.ColdFloor, [&] { FloorReads(game); });
    if (!bench::DropCaches(self)) return false;
    if (!RunStartUpChild(self, game, work, figures)) return false;
    g.ColdStartUp.Keep(figures.Cpu, figures.Wall);
    g.ColdScan.Keep(figures.ScanCpu, figures.ScanWall);
  }
  g.Cold = true;
  return true;
}

/// Times every phase on the game below game; the game stays as it was.
bool BenchGame(const std::string& self, const std::string& game, const fs::path& work,
               GameFigures& g) {
  bool ok = BenchStartUp(self, game, work.string(), g) &&
            BenchColdStartUp(self, game, work.string(), g);
  if (!ok) std::fprintf(stderr, "pelagrim-bench: the start-up did not reach its first event\n");
  if (g.Files == 0) g.Files = static_cast<std::uint64_t>(g.Last.Entries);
  if (ok) {
    const std::vector<PhaseFigures> phases =
        bench::BenchPhases(game, work.string(), kRuns, kActingRuns, Wanted);
    g.Rows.insert(g.Rows.end(), phases.begin(), phases.end());
    // With --only, the start-up alone may be wanted: no phase is no failure.
    ok = (!phases.empty() || !gOnly.empty()) &&
         std::all_of(phases.begin(), phases.end(), [](const PhaseFigures& f) { return f.Ok; });
  }
  return ok;
}

/// Builds a game of about files skin files in a temporary folder, times it
/// and removes it. With an existing game (game not empty), times that one.
bool Bench(std::uint64_t files, const std::string& existing, const std::string& self,
           GameFigures& g) {
  std::string pattern = (fs::temp_directory_path() / "pelagrim-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return false;
  const fs::path work = pattern;
  std::string game = existing;
  bool ok = true;
  if (game.empty()) {
    game = (work / "game").string();
    samplegame::Manifest manifest;
    std::string error;
    const Clock::time_point built = Clock::now();
    ok = samplegame::BuildSampleGame(game, GameOptions(files), manifest, error);
    if (!ok) std::fprintf(stderr, "pelagrim-bench: %s\n", error.c_str());
    std::uint64_t bytes = 0;
    for (const samplegame::WrittenFile& f : manifest.Files) bytes += f.Bytes;
    g.Files = manifest.SkinFiles;
    std::printf("game of %llu skin files: %llu archives, %zu files on disk, %.0f MB "
                "(built in %.0f s)\n",
                static_cast<unsigned long long>(manifest.SkinFiles),
                static_cast<unsigned long long>(manifest.Archives), manifest.Files.size(),
                static_cast<double>(bytes) / 1e6,
                std::chrono::duration<double>(Clock::now() - built).count());
    std::fflush(stdout);
  } else {
    std::printf("game %s\n", game.c_str());
  }
  ok = ok && BenchGame(self, game, work, g);
  std::error_code ec;
  fs::remove_all(work, ec);
  return ok;
}

void PrintCells(const PhaseFigures& f) {
  std::printf(" | %8.1f %8.1f %8.1f %8.1f %6.2f", f.Time.Cpu * 1e3, f.Time.Wall * 1e3,
              f.Floor.Cpu * 1e3, f.Floor.Wall * 1e3, Ratio(f.Time.Cpu, f.Floor.Cpu));
}

const PhaseFigures* Row(const GameFigures& g, const std::string& name) {
  for (const PhaseFigures& f : g.Rows) {
    if (f.Name == name) return &f;
  }
  return nullptr;
}

double BytesPerFile(const StartUpFigures& s) {
  return static_cast<double>(s.PeakKb) * 1024.0 / static_cast<double>(std::max(s.Entries, 1L));
}

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

/// The goals of the start-up's reading: its bytes, and from a cold cache
/// its wall time beside the cold floor's.
void PrintReadingGoals(const GameFigures& small, const GameFigures& large) {
  const double a = Ratio(static_cast<double>(small.Last.BytesRead),
                         static_cast<double>(small.Floor.BytesWithWholeMembers()));
  const double b = Ratio(static_cast<double>(large.Last.BytesRead),
                         static_cast<double>(large.Floor.BytesWithWholeMembers()));
  std::printf("  %-24s at most a tenth of reading mesh members whole: %.3f, %.3f: %s\n",
              "bytes read at start-up", a, b, Verdict(b <= 0.1));
  if (!small.Cold || !large.Cold) {
    std::printf("  %-24s within 1.5x the cold floor: not measured (needs root)\n",
                "cold start-up");
    return;
  }
  const double ca = Ratio(small.ColdStartUp.Wall, small.ColdFloor.Wall);
  const double cb = Ratio(large.ColdStartUp.Wall, large.ColdFloor.Wall);
  std::printf("  %-24s within 1.5x the cold floor (wall): %.2f, %.2f: %s\n", "cold start-up",
              ca, cb, Verdict(ca <= 1.5 && cb <= 1.5));
}

void PrintGoals(const GameFigures& small, const GameFigures& large) {
  std::printf("\ngoals:\n");
  const struct {
    const char* Row;
    const char* Label;
    double Bound;
  } bounded[] = {{"start-up, first event", "the start-up", 2.0},
                 {"  of it the scan", "the scan", 1.5},
                 {"  of it the check", "the bad texture check", 1.5}};
  for (const auto& goal : bounded) {
    const PhaseFigures* a = Row(small, goal.Row);
    const PhaseFigures* b = Row(large, goal.Row);
    if (a == nullptr || b == nullptr) continue;
    const double ra = Ratio(a->Time.Cpu, a->Floor.Cpu), rb = Ratio(b->Time.Cpu, b->Floor.Cpu);
    std::printf("  %-24s within %.1fx its floor: %.2f, %.2f: %s\n", goal.Label, goal.Bound, ra,
                rb, Verdict(ra <= goal.Bound && rb <= goal.Bound));
  }
  if (Row(small, "start-up, first event") != nullptr) PrintReadingGoals(small, large);
  const double files = Ratio(static_cast<double>(large.Files), static_cast<double>(small.Files));
  const double allowed = 4.5 * files / 4.0;
  double worst = 0;
  std::string worstName;
  for (const PhaseFigures& b : large.Rows) {
    const PhaseFigures* a = Row(small, b.Name);
    if (a == nullptr) continue;
    const double growth = Ratio(b.Time.Cpu, a->Time.Cpu);
    if (growth > worst) worst = growth, worstName = b.Name;
  }
  std::printf("  every phase growing at most %.2fx for %.2fx the files: worst %.2f (%s): %s\n",
              allowed, files, worst, worstName.c_str(), Verdict(worst <= allowed));
  const double memory = std::max(BytesPerFile(small.Last), BytesPerFile(large.Last));
  std::printf("  peak memory at most 1536 bytes per catalogued file: %.0f at most: %s\n", memory,
              Verdict(memory <= 1536));
}

void PrintTable(const std::vector<GameFigures>& games) {
  const GameFigures& small = games.front();
  const GameFigures& large = games.back();
  const bool two = games.size() >= 2;
  std::printf("\nbest of %d runs (%d for phases that move or rewrite files); milliseconds of "
              "processor time (user and system) and of wall time; ratio and growth (of the "
              "phase, then of its floor) in processor time\n\n",
              kRuns, kActingRuns);
  std::printf("%-24s | %-42s", "", (std::to_string(small.Files) + " skin files").c_str());
  if (two) std::printf(" | %-42s |", (std::to_string(large.Files) + " skin files").c_str());
  std::printf("\n%-24s", "phase");
  for (int i = 0; i < (two ? 2 : 1); ++i) {
    std::printf(" | %8s %8s %8s %8s %6s", "cpu", "wall", "floor", "fl.wall", "ratio");
  }
  if (two) std::printf(" | growth floor");
  std::printf("\n");
  for (const PhaseFigures& a : small.Rows) {
    std::printf("%-24s", a.Name.c_str());
    PrintCells(a);
    const PhaseFigures* b = two ? Row(large, a.Name) : nullptr;
    if (b != nullptr) {
      PrintCells(*b);
      std::printf(" | %6.2f %5.2f", Ratio(b->Time.Cpu, a.Time.Cpu),
                  Ratio(b->Floor.Cpu, a.Floor.Cpu));
    }
    std::printf("\n");
  }
  if (std::any_of(games.begin(), games.end(), [](const GameFigures& g) { return g.Cold; })) {
    std::printf("\ncold cache (page cache dropped before each run), best of %d runs, "
                "milliseconds of wall time:\n", kColdRuns);
    for (const GameFigures& g : games) {
      if (!g.Cold) continue;
      std::printf("  %llu skin files: start-up %.1f, of it the scan %.1f; cold floor %.1f; "
                  "ratio %.2f\n",
                  static_cast<unsigned long long>(g.Files), g.ColdStartUp.Wall * 1e3,
                  g.ColdScan.Wall * 1e3, g.ColdFloor.Wall * 1e3,
                  Ratio(g.ColdStartUp.Wall, g.ColdFloor.Wall));
    }
  }
  std::printf("\nbytes read by the start-up (counted in the headless layer):\n");
  for (const GameFigures& g : games) {
    std::printf("  %llu skin files: %.1f MB; floor %.1f MB; %.1f MB with mesh members whole\n",
                static_cast<unsigned long long>(g.Files),
                static_cast<double>(g.Last.BytesRead) / 1e6,
                static_cast<double>(g.Floor.Bytes) / 1e6,
                static_cast<double>(g.Floor.BytesWithWholeMembers()) / 1e6);
  }
  std::printf("\npeak resident memory of the start-up:\n");
  for (const GameFigures& g : games) {
    std::printf("  %llu skin files: %.1f MB for %ld catalogued files, %.0f bytes per file "
                "(%.1f MB before the start-up)\n",
                static_cast<unsigned long long>(g.Files),
                static_cast<double>(g.Last.PeakKb) / 1024.0, g.Last.Entries,
                BytesPerFile(g.Last), static_cast<double>(g.Last.BaseKb) / 1024.0);
  }
  if (two) PrintGoals(small, large);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--start-up") == 0) return StartUpChild(argv[2], argv[3]);
  if (argc == 5 && std::strcmp(argv[1], "--phase") == 0) {
    return bench::ProfilePhase(argv[2], argv[3], argv[4]) ? 0 : 1;
  }
  // Sizes of games to build, or with --games the folders of games built before.
  std::vector<std::uint64_t> sizes;
  std::vector<std::string> existing;
  int first = 1;
  if (argc > 2 && std::strcmp(argv[1], "--only") == 0) {
    std::string words = argv[2];
    for (std::size_t at = 0; at <= words.size();) {
      const std::size_t comma = std::min(words.find(',', at), words.size());
      if (comma > at) gOnly.push_back(words.substr(at, comma - at));
      at = comma + 1;
    }
    first = 3;
  }
  const bool given = argc > first && std::strcmp(argv[first], "--games") == 0;
  for (int i = given ? first + 1 : first; i < argc; ++i) {
    if (given) {
      existing.push_back(argv[i]);
      sizes.push_back(0);
    } else {
      sizes.push_back(std::strtoull(argv[i], nullptr, 10));
    }
  }
  if (sizes.empty()) sizes = {25000, 100000};
  existing.resize(sizes.size());
  const std::string self = SelfPath();
  std::vector<GameFigures> games;
  bool ok = true;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    GameFigures g;
    if (Bench(sizes[i], existing[i], self, g)) {
      games.push_back(g);
    } else {
      ok = false;
    }
  }
  if (!games.empty()) PrintTable(games);
  return ok ? 0 : 1;
}
