// pelagrim-bench-checks: scans a large sample game as the program does, then
// times the texture, skin ID and replacement checks over an eighth, a
// quarter, half and all of its catalogue, each beside its floor: the plain
// read of the header bytes of every texture for the bad texture check, a
// single pass over the lists it reads for the checks that work in memory.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "app/ansi_text.h"
#include "app/start_values.h"
#include "catalogue/scan.h"
#include "checks/checks.h"
#include "checks/texture_checks.h"
#include "platform/headless/headless_platform.h"
#include "samplegame/sample_game.h"
#include "ui/main_layout.h"
#include "ui/main_window.h"

namespace {

using namespace pelagrim;

// Copies the first parts/of share of a list, rounding down: 10 entries with parts 3 and of 8 keep
// 30 / 8 = 3 entries. parts must not exceed of, or the end iterator would pass the list's end.
template <typename List>
List FirstPart(const List& list, std::size_t parts, std::size_t of) {
  return List(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(list.size() * parts / of));
}

/// Best time of repeat runs, in milliseconds.
double Best(int repeat, const std::function<void()>& run) {
  // Starting at 1e30 lets the first run's time always replace it. main clamps repeat to at least
  // 1, so the loop always runs and 1e30 is never returned.
  double best = 1e30;
  for (int i = 0; i < repeat; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run();
    // Subtracting two steady_clock points and storing the result in a double-millisecond duration
    // keeps fractions, so 1500 microseconds reads as 1.5.
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    // Keeping the minimum rather than a mean reports the least disturbed of the repeat runs.
    best = std::min(best, took.count());
  }
  return best;
}

/// Opens every texture file and reads its header bytes, nothing more.
std::size_t ReadEveryHeader(Program& p) {
  std::size_t opened = 0;
  char header[TextureHeaderSize];
  for (const BmpEntry& e : p.St.Catalogue.BmpList) {
    // A loose file is opened by folder plus its own name and read from offset 0. Any other entry
    // is opened by Location alone and read at its FarOffset inside that file.
    const bool loose = e.Source == SourceFolder;
    const int file = p.Os.OpenRead(p.St.GameFolder + e.Location + (loose ? e.FileName : ""));
    // A handle of 0 counts as a failed open: the entry is skipped and not counted in the result.
    if (file == 0) continue;
    p.Os.ReadAt(file, loose ? 0 : e.FarOffset, header, sizeof header);
    p.Os.Close(file);
    ++opened;
  }
  return opened;
}

/// One pass over a list, upper-casing every file name as any name check must.
template <typename List>
std::size_t UpperEveryName(const List& list) {
  std::size_t bytes = 0;
  // Returns the total length of the upper-cased names that FileNamePart gives for each entry's
  // FileName.
  for (const auto& e : list) bytes += UpperAnsi(FileNamePart(e.FileName)).size();
  return bytes;
}

// One block of the table. Check is the check being timed and Floor is its baseline. Both receive
// the Program whose catalogue lists the loop has just cut down.
struct Phase {
  const char* Label;
  std::function<void(Program&)> Check;
  std::function<void(Program&)> Floor;
};

// Runs the same startup steps as the program, in the same order, up to window contents, and only
// then sets the folders and scans. D: and C: are the drives that Run maps to the temporary game
// and pc folders. The window observer is detached after the scan, before any check runs. Returns
// false when the scan found no texture entries.
bool ScanSampleGame(Program& p, HeadlessPlatform& os, WindowCallback& callback) {
  SetProgramFolder(p);
  SetFixedTexts(p.St);
  ReadSystemValues(p);
  CreateWindows(p, callback);
  BuildWindowContents(p);
  p.St.GameFolder = "D:\\";
  p.St.BadFolder = "C:\\Pelagrim\\Bad\\";
  ScanGameFolder(p);
  os.SetWindowObserver(nullptr);
  return !p.St.Catalogue.BmpList.empty();
}

int Run(std::uint64_t size, int repeat) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / "pelagrim-bench-checks";
  // Clears any tree left by an earlier run, so BuildSampleGame starts from an empty folder.
  fs::remove_all(root);
  samplegame::Options options;
  samplegame::PresetGroups("standard", options.Groups);
  options.Size = size;
  samplegame::Manifest manifest;
  std::string error;
  if (!samplegame::BuildSampleGame((root / "game").string(), options, manifest, error)) {
    std::fprintf(stderr, "pelagrim-bench-checks: %s\n", error.c_str());
    return 1;
  }
  fs::create_directories(root / "pc");
  std::ostringstream sink;
  // The transcript writes into sink, which is never read back.
  Transcript transcript(sink);
  HeadlessConfig config;
  // C: holds the pc folder where BadFolder lies; D: holds the built game.
  config.Drives['C'] = (root / "pc").string();
  config.Drives['D'] = (root / "game").string();
  HeadlessPlatform os(config, transcript);
  Program p(os);
  WindowCallback callback(p.St);
  const auto scanStart = std::chrono::steady_clock::now();
  if (!ScanSampleGame(p, os, callback)) {
    std::fprintf(stderr, "pelagrim-bench-checks: the scan found no textures\n");
    return 1;
  }
  const std::chrono::duration<double> scan = std::chrono::steady_clock::now() - scanStart;
  // The full catalogue is copied once, because each cut below overwrites p.St.Catalogue's lists.
  const SkinCatalogue whole = p.St.Catalogue;
  std::printf("%llu skin files written; scan %.1f s\n",
              static_cast<unsigned long long>(manifest.SkinFiles), scan.count());

  const Phase phases[] = {
      {"BadBmpCheck", BadBmpCheck, [](Program& q) { ReadEveryHeader(q); }},
      {"UnusedBmpCheck", UnusedBmpCheck,
       [](Program& q) {
         UpperEveryName(q.St.Catalogue.BmpList);
         UpperEveryName(q.St.Catalogue.CmxList);
       }},
      {"IdConflictCheck", IdConflictCheck,
       [](Program& q) { UpperEveryName(q.St.Catalogue.CmxList); }},
      {"ReplacementCheck", ReplacementCheck,
       [](Program& q) {
         UpperEveryName(q.St.Catalogue.BmpList);
         UpperEveryName(q.St.Catalogue.CmxList);
         UpperEveryName(q.St.Catalogue.SknList);
       }},
  };
  std::printf("%-18s %9s %9s %9s %9s %8s %10s\n", "check", "entries", "found", "ms", "floor ms",
              "ratio", "ns/entry");
  for (const Phase& phase : phases) {
    // parts takes the values 1, 2, 4 and 8, giving an eighth, a quarter, half and all of each
    // list.
    for (std::size_t parts = 1; parts <= 8; parts *= 2) {
      SkinCatalogue& c = p.St.Catalogue;
      c.BmpList = FirstPart(whole.BmpList, parts, 8);
      c.CmxList = FirstPart(whole.CmxList, parts, 8);
      c.SknList = FirstPart(whole.SknList, parts, 8);
      // entries sums all three lists even for checks that read only some of them, so ns/entry is
      // per catalogue entry. For example, 2 ms over 10000 entries prints 200.0.
      const std::size_t entries = c.BmpList.size() + c.CmxList.size() + c.SknList.size();
      const double ms = Best(repeat, [&] { phase.Check(p); });
      const double floor = Best(repeat, [&] { phase.Floor(p); });
      // found reads ProblemList after the floor runs, which do not touch it, so it shows what the
      // last check run left. ratio is check over floor: 12 ms beside 3 ms prints 4.00.
      std::printf("%-18s %9zu %9zu %9.2f %9.2f %8.2f %10.1f\n", phase.Label, entries,
                  p.St.Check.ProblemList.size(), ms, floor, ms / floor,
                  ms * 1e6 / static_cast<double>(entries));
    }
  }
  fs::remove_all(root);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Defaults are a sample game of 100000 skin files and 3 repeat runs per timing.
  std::uint64_t size = 100000;
  int repeat = 3;
  // Arguments are read in flag-value pairs. The i + 1 < argc test ignores a trailing flag that has
  // no value. An unknown flag prints the usage text and exits with 2.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--size") {
      size = std::strtoull(argv[i + 1], nullptr, 10);
    } else if (arg == "--repeat") {
      // atoi gives 0 for text that is not a number, and the max then makes it 1.
      repeat = std::max(1, std::atoi(argv[i + 1]));
    } else {
      std::fprintf(stderr, "usage: pelagrim-bench-checks [--size N] [--repeat R]\n");
      return 2;
    }
  }
  return Run(size, repeat);
}
