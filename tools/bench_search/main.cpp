// pelagrim-bench-search: scans a large sample game on the headless platform,
// then times text and mask searches over an eighth, a quarter, half and all
// of its catalogue, so that the growth with the catalogue's size shows.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <string>

#include "catalogue/scan.h"
#include "catalogue/search.h"
#include "platform/headless/headless_platform.h"
#include "samplegame/sample_game.h"
#include "ui/main_window.h"
#include "ui/ui_ids.h"

namespace {

using namespace pelagrim;

// Cuts the first parts/of share of a list, rounding down: 100 entries with parts 1 and of 8 keep
// 12.
template <typename List>
List FirstPart(const List& list, std::size_t parts, std::size_t of) {
  return List(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(list.size() * parts / of));
}

// A text search sets Text and leaves Skin All and Clothing Any. A mask search leaves Text empty
// and picks Skin and Clothing.
struct Search {
  const char* Label;
  const char* Text;
  SkinTypeChoice Skin;
  ClothingChoice Clothing;
};

/// Best processor time of repeat runs of one search, in milliseconds.
double TimeSearch(Program& p, const Search& search, int repeat) {
  // Each repeat writes the whole search state again, so no run depends on what the run before it
  // left.
  double best = 1e30;
  for (int i = 0; i < repeat; ++i) {
    SearchState& s = p.St.Search;
    s.SearchText = search.Text;
    s.SkinType = search.Skin;
    s.Clothing = search.Clothing;
    // All five Want flags are on, so every kind of entry and folders are searched.
    s.WantBmp = s.WantCmx = s.WantSkn = s.WantFar = s.WantFolders = true;
    // TakeSkinChoices runs before the clock starts, so only RunSearch is timed.
    TakeSkinChoices(s);
    // Processor time, so that other work on a shared machine does not count.
    const std::clock_t start = std::clock();
    RunSearch(p);
    // A clock difference is in ticks. 1000 * ticks / CLOCKS_PER_SEC gives milliseconds: with
    // CLOCKS_PER_SEC at 1000000, 2500 ticks is 2.5 ms.
    best = std::min(best, 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
  }
  return best;
}

/// The catalogue of a sample game of about size skin files, made by the
/// program's own scan on the headless platform.
bool ScanSampleGame(Program& p, const std::string& root, std::uint64_t size) {
  samplegame::Options options;
  options.Groups = {samplegame::Group::Healthy};
  options.Size = size;
  samplegame::Manifest manifest;
  std::string error;
  if (!samplegame::BuildSampleGame(root, options, manifest, error)) {
    std::fprintf(stderr, "pelagrim-bench-search: %s\n", error.c_str());
    return false;
  }
  // D: is the only drive, mapped in Run to the temporary root.
  p.St.GameFolder = "D:\\";
  const auto start = std::chrono::steady_clock::now();
  ScanGameFolder(p);
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  std::printf("scan of %zu files: %.0f ms\n\n", manifest.Files.size(), took.count());
  return true;
}

// The built tree is removed straight after the scan, before any search runs, and also when the
// build fails.
int Run(std::uint64_t size, int repeat) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / "pelagrim-bench-search";
  fs::remove_all(root);
  HeadlessConfig config;
  config.Drives['D'] = root.string();
  std::ostringstream sink;
  Transcript transcript(sink);
  HeadlessPlatform os(config, transcript);
  Program p(os);
  const bool scanned = ScanSampleGame(p, root.string(), size);
  fs::remove_all(root);
  if (!scanned) return 1;
  const SkinCatalogue whole = p.St.Catalogue;

  // Creates the headless main window, a selector filled with ListSelectorEntries, and one list
  // view for each id in ListViewOf, all before the first search.
  os.NewWindow({.Id = MainWindow, .Title = "bench", .Width = 600, .Height = 400, .Shown = true});
  os.NewControl(MainWindow, {.Id = ListSelector, .Kind = ControlKind::Selector});
  for (const char* entry : ListSelectorEntries) os.AddSelectorEntry(ListSelector, entry);
  for (int view : ListViewOf) os.NewControl(MainWindow, {.Id = view, .Kind = ControlKind::ListView});

  const Search searches[] = {
      {"text \"casual\"", "casual", SkinTypeChoice::All, ClothingChoice::Any},
      {"text \"B*FIT\"", "B*FIT", SkinTypeChoice::All, ClothingChoice::Any},
      {"mask Male Normal", "", SkinTypeChoice::Male, ClothingChoice::Normal},
      {"mask Female Nude", "", SkinTypeChoice::Female, ClothingChoice::Nude},
      {"all files", "", SkinTypeChoice::All, ClothingChoice::Any},
  };
  std::printf("%-20s %10s %10s %10s %12s\n", "search", "entries", "found", "ms", "ns/entry");
  // Cuts form the outer loop and searches the inner one, so all five searches see the same cut
  // before the lists change.
  for (std::size_t parts = 1; parts <= 8; parts *= 2) {
    SkinCatalogue& c = p.St.Catalogue;
    c.BmpList = FirstPart(whole.BmpList, parts, 8);
    c.CmxList = FirstPart(whole.CmxList, parts, 8);
    c.SknList = FirstPart(whole.SknList, parts, 8);
    const std::size_t entries = c.BmpList.size() + c.CmxList.size() + c.SknList.size();
    for (const Search& search : searches) {
      const double ms = TimeSearch(p, search, repeat);
      // FoundCount is the value left by the last repeat of that search.
      std::printf("%-20s %10zu %10d %10.2f %12.1f\n", search.Label, entries,
                  p.St.Search.FoundCount, ms, ms * 1e6 / static_cast<double>(entries));
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Defaults are 100000 skin files and 5 repeats. Invalid numbers behave as in the checks tool: 0
  // for size, and 1 for repeat.
  std::uint64_t size = 100000;
  int repeat = 5;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--size") {
      size = std::strtoull(argv[i + 1], nullptr, 10);
    } else if (arg == "--repeat") {
      repeat = std::max(1, std::atoi(argv[i + 1]));
    } else {
      std::fprintf(stderr, "usage: pelagrim-bench-search [--size N] [--repeat R]\n");
      return 2;
    }
  }
  return Run(size, repeat);
}
