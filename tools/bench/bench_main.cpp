// pelagrim-bench: builds sample games of many skin files (loose and in a few
// hundred archives) in a temporary folder and times, per game:
// - the floor: listing each scanned folder once and reading exactly the bytes
//   the scan must read, with plain POSIX reads;
// - the program's start-up up to its first event on the headless platform,
//   each run in a process of its own, so that its peak memory is its own;
// - searches over the game's catalogue;
// - each catalogue-wide check beside its own floor.
// Runs of the floor and the start-up alternate and the best of each is kept,
// in processor time (user and system) beside wall time, as the machine is
// shared. The growth of the start-up from the smallest game to the largest
// closes the report.
//
// usage: pelagrim-bench [FILES...]   (default: 25000 100000)
//        pelagrim-bench --start-up GAMEDIR WORKDIR   (one measured start-up)

#include <sys/resource.h>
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

#include "check_phases.h"
#include "floor_reads.h"
#include "samplegame/sample_game.h"
#include "search_phase.h"
#include "startup_run.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRuns = 9;

double CpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The best of each figure over the runs.
struct Best {
  double Wall = 0;
  double Cpu = 0;
  bool Any = false;

  void Keep(double wall, double cpu) {
    Wall = Any ? std::min(Wall, wall) : wall;
    Cpu = Any ? std::min(Cpu, cpu) : cpu;
    Any = true;
  }
};

/// What one game cost.
struct GameFigures {
  std::uint64_t Files = 0;
  Best Floor, StartUp, Scan;
  StartUpFigures Last;
};

std::string SelfPath() {
  char path[PATH_MAX] = {};
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
}

double Ratio(double a, double b) { return a / std::max(b, 1e-9); }

void PrintGame(const GameFigures& g, const FloorCount& floor) {
  std::printf("floor: %llu folders listed once, %llu files opened, %llu reads, %llu bytes\n\n",
              static_cast<unsigned long long>(floor.Folders),
              static_cast<unsigned long long>(floor.Files),
              static_cast<unsigned long long>(floor.Reads),
              static_cast<unsigned long long>(floor.Bytes));
  std::printf("  %-22s %9s %9s %12s %11s %11s\n", "phase (best of runs)", "wall s", "cpu s",
              "floor cpu s", "ratio cpu", "ratio wall");
  std::printf("  %-22s %9.3f %9.3f %12s\n", "floor (plain reads)", g.Floor.Wall, g.Floor.Cpu, "");
  std::printf("  %-22s %9.3f %9.3f %12.3f %11.2f %11.2f\n", "start-up, first event", g.StartUp.Wall,
              g.StartUp.Cpu, g.Floor.Cpu, Ratio(g.StartUp.Cpu, g.Floor.Cpu),
              Ratio(g.StartUp.Wall, g.Floor.Wall));
  std::printf("  %-22s %9.3f %9.3f\n", "  of it folders visited", g.Scan.Wall, g.Scan.Cpu);
  const StartUpFigures& s = g.Last;
  const double perEntry =
      static_cast<double>(s.PeakKb) * 1024.0 / static_cast<double>(std::max(s.Entries, 1L));
  const double perEntryStartUp = static_cast<double>(s.PeakKb - s.BaseKb) * 1024.0 /
                                 static_cast<double>(std::max(s.Entries, 1L));
  std::printf("\npeak memory: %.1f MB (%.1f MB before the start-up) for %ld catalogue entries:\n"
              "  %.0f bytes per entry (%.0f bytes of it taken by the start-up); %ld page faults\n\n",
              static_cast<double>(s.PeakKb) / 1024.0, static_cast<double>(s.BaseKb) / 1024.0,
              s.Entries, perEntry, perEntryStartUp, s.Faults);
}

bool Bench(std::uint64_t files, const std::string& self, GameFigures& g) {
  std::string pattern = (fs::temp_directory_path() / "pelagrim-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return false;
  const fs::path work = pattern;
  const std::string game = (work / "game").string();
  samplegame::Options options;
  options.Size = files;
  options.MembersPerArchive = 300;
  samplegame::Manifest manifest;
  std::string error;
  const Clock::time_point built = Clock::now();
  if (!samplegame::BuildSampleGame(game, options, manifest, error)) {
    std::fprintf(stderr, "pelagrim-bench: %s\n", error.c_str());
    return false;
  }
  g.Files = manifest.SkinFiles;
  std::printf("game: %llu skin files, %llu archives, %zu files on disk (built in %.2f s)\n",
              static_cast<unsigned long long>(manifest.SkinFiles),
              static_cast<unsigned long long>(manifest.Archives), manifest.Files.size(),
              std::chrono::duration<double>(Clock::now() - built).count());

  FloorCount floor = FloorReads(game);  // warms the cache, so both read from memory
  bool ok = true;
  for (int run = 0; run < kRuns && ok; ++run) {
    const Clock::time_point wall = Clock::now();
    const double cpu = CpuSeconds();
    floor = FloorReads(game);
    g.Floor.Keep(std::chrono::duration<double>(Clock::now() - wall).count(), CpuSeconds() - cpu);
    ok = RunStartUpChild(self, game, work.string(), g.Last);
    g.StartUp.Keep(g.Last.Wall, g.Last.Cpu);
    g.Scan.Keep(g.Last.ScanWall, g.Last.ScanCpu);
  }
  if (!ok) {
    std::fprintf(stderr, "pelagrim-bench: the start-up did not reach its first event\n");
  } else {
    PrintGame(g, floor);
    BenchSearches(game, kRuns);
    ok = pelagrim::BenchCheckPhases(game, kRuns);
  }
  std::error_code ec;
  fs::remove_all(work, ec);
  return ok;
}

void PrintGrowth(const GameFigures& small, const GameFigures& large) {
  const double files = Ratio(static_cast<double>(large.Files), static_cast<double>(small.Files));
  std::printf("\ngrowth from %llu to %llu skin files (x%.2f): start-up cpu x%.2f, wall x%.2f; "
              "floor cpu x%.2f\n",
              static_cast<unsigned long long>(small.Files),
              static_cast<unsigned long long>(large.Files), files,
              Ratio(large.StartUp.Cpu, small.StartUp.Cpu),
              Ratio(large.StartUp.Wall, small.StartUp.Wall),
              Ratio(large.Floor.Cpu, small.Floor.Cpu));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--start-up") == 0) return StartUpChild(argv[2], argv[3]);
  std::vector<std::uint64_t> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::strtoull(argv[i], nullptr, 10));
  if (sizes.empty()) sizes = {25000, 100000};
  const std::string self = SelfPath();
  std::vector<GameFigures> games;
  bool ok = true;
  for (std::uint64_t n : sizes) {
    GameFigures g;
    if (Bench(n, self, g)) {
      games.push_back(g);
    } else {
      ok = false;
    }
  }
  if (games.size() >= 2) PrintGrowth(games.front(), games.back());
  return ok ? 0 : 1;
}
