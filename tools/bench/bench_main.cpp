// pelagrim-bench: builds a sample game of many skin files (loose and in a few
// hundred archives) in a temporary folder, times the program's start-up up
// to its first event on the headless platform, and times reading every file
// of the same game with plain reads (the floor). Prints both and their ratio,
// then times searches over the game's catalogue and each catalogue-wide
// check beside its own floor.
//
// usage: pelagrim-bench [FILES...]   (default: 25000 100000)

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "check_phases.h"
#include "platform/headless/script_runner.h"
#include "samplegame/sample_game.h"
#include "search_phase.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRuns = 5;

double Seconds(Clock::time_point from) {
  return std::chrono::duration<double>(Clock::now() - from).count();
}

/// Processor time (user and system) the process has used so far.
double CpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Wall-clock and processor time of one run.
struct Timing {
  double Wall = 0;
  double Cpu = 0;
};

template <typename Work>
Timing Time(Work work) {
  const Clock::time_point start = Clock::now();
  const double cpu = CpuSeconds();
  work();
  return {Seconds(start), CpuSeconds() - cpu};
}

void KeepBest(Timing& best, const Timing& run, bool first) {
  best.Wall = first ? run.Wall : std::min(best.Wall, run.Wall);
  best.Cpu = first ? run.Cpu : std::min(best.Cpu, run.Cpu);
}

/// Reads every file below root in full with open/read; returns the bytes read.
std::uint64_t ReadTree(const fs::path& root) {
  std::vector<char> buffer(1 << 16);
  std::uint64_t total = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const int fd = ::open(entry.path().c_str(), O_RDONLY);
    if (fd < 0) continue;
    for (ssize_t got; (got = ::read(fd, buffer.data(), buffer.size())) > 0;) {
      total += static_cast<std::uint64_t>(got);
    }
    ::close(fd);
  }
  return total;
}

/// Runs the program on the game until its first event (the script ends at
/// once, so the main loop's first wait closes the window).
void StartUp(const fs::path& work, int& exitCode, std::string& counters) {
  const std::string script = "drive C pc\ndrive G game\nregistry G:\\\ndump status 0\nend\n";
  std::ostringstream transcript;
  exitCode = pelagrim::RunScriptText(script, work.string(), transcript,
                                     [](pelagrim::Program& p) { return pelagrim::RunPelagrim(p); });
  std::istringstream lines(transcript.str());
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("status 0 ", 0) == 0) counters = line.substr(9);
  }
}

bool Bench(std::uint64_t files) {
  std::string pattern = (fs::temp_directory_path() / "pelagrim-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return false;
  const fs::path work = pattern;
  samplegame::Options options;
  options.Size = files;
  options.MembersPerArchive = 300;
  samplegame::Manifest manifest;
  std::string error;
  const Clock::time_point built = Clock::now();
  if (!samplegame::BuildSampleGame((work / "game").string(), options, manifest, error)) {
    std::fprintf(stderr, "pelagrim-bench: %s\n", error.c_str());
    return false;
  }
  std::printf("game: %llu skin files, %llu archives, %zu files on disk (built in %.2f s)\n",
              static_cast<unsigned long long>(manifest.SkinFiles),
              static_cast<unsigned long long>(manifest.Archives), manifest.Files.size(),
              Seconds(built));

  ReadTree(work / "game");  // warm the cache, so both timings read from memory
  // The best of a few runs of each, taken in turn, so that a busy machine
  // disturbs the figures as little as it can.
  Timing floor, startUp;
  std::uint64_t bytes = 0;
  int exitCode = 0;
  std::string counters;
  for (int run = 0; run < kRuns; ++run) {
    KeepBest(floor, Time([&] { bytes = ReadTree(work / "game"); }), run == 0);
    KeepBest(startUp, Time([&] { StartUp(work, exitCode, counters); }), run == 0);
  }
  std::printf("plain reads: %.3f s wall, %.3f s cpu (%llu bytes)\n", floor.Wall, floor.Cpu,
              static_cast<unsigned long long>(bytes));
  std::printf("start-up:    %.3f s wall, %.3f s cpu (exit %d; %s)\n", startUp.Wall, startUp.Cpu,
              exitCode, counters.c_str());
  std::printf("ratio:       %.2f wall, %.2f cpu\n\n", startUp.Wall / std::max(floor.Wall, 1e-9),
              startUp.Cpu / std::max(floor.Cpu, 1e-9));
  BenchSearches((work / "game").string(), kRuns);

  const bool checked = pelagrim::BenchCheckPhases((work / "game").string(), kRuns);

  std::error_code ec;
  fs::remove_all(work, ec);
  return exitCode == 0 && checked;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::uint64_t> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::strtoull(argv[i], nullptr, 10));
  if (sizes.empty()) sizes = {25000, 100000};
  bool ok = true;
  for (std::uint64_t n : sizes) ok = Bench(n) && ok;
  return ok ? 0 : 1;
}
