/*
 * Times the search on a scanned catalogue without starting the program's event loop. BenchSearches
 * scans the game on drive G of the headless platform and builds the main window's selector and
 * list views. It then runs each row of kSearches several times through TimeSearch, which sets the
 * search state as the dialog would and keeps the fastest processor time. One line is printed per
 * search.
 */
#include "search_phase.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sstream>

#include "catalogue/scan.h"
#include "catalogue/search.h"
#include "platform/headless/headless_platform.h"
#include "ui/main_window.h"
#include "ui/ui_ids.h"

namespace {

using namespace pelagrim;

struct TimedSearch {
  const char* Label;
  const char* Text;
  SkinTypeChoice Skin;
  ClothingChoice Clothing;
};

const TimedSearch kSearches[] = {
    {"text \"casual\"", "casual", SkinTypeChoice::All, ClothingChoice::Any},
    {"text \"B*FIT\"", "B*FIT", SkinTypeChoice::All, ClothingChoice::Any},
    {"mask Male Normal", "", SkinTypeChoice::Male, ClothingChoice::Normal},
    {"mask Female Any", "", SkinTypeChoice::Female, ClothingChoice::Any},
    {"all files", "", SkinTypeChoice::All, ClothingChoice::Any},
};

/// The main window's selector and list views, which the search fills.
void BuildSearchViews(HeadlessPlatform& os) {
  // The views are made after the scan and before any search, since RunSearch fills them.
  os.NewWindow({.Id = MainWindow, .Title = "bench", .Width = 600, .Height = 400, .Shown = true});
  os.NewControl(MainWindow, {.Id = ListSelector, .Kind = ControlKind::Selector});
  for (const char* entry : ListSelectorEntries) os.AddSelectorEntry(ListSelector, entry);
  for (int view : ListViewOf) os.NewControl(MainWindow, {.Id = view, .Kind = ControlKind::ListView});
}

/// Best processor time of runs searches, in milliseconds; processor time so
/// that other work on a shared machine does not count.
double TimeSearch(Program& p, const TimedSearch& search, int runs) {
  double best = 0;
  for (int run = 0; run < runs; ++run) {
    SearchState& s = p.St.Search;
    s.SearchText = search.Text;
    s.SkinType = search.Skin;
    s.Clothing = search.Clothing;
    s.WantBmp = s.WantCmx = s.WantSkn = s.WantFar = s.WantFolders = true;
    TakeSkinChoices(s);
    const std::clock_t start = std::clock();
    RunSearch(p);
    // std::clock measures this process's processor time, so time spent by other processes is left
    // out.
    const double ms = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    // The first run sets best; each later run can only lower it.
    best = run == 0 ? ms : std::min(best, ms);
  }
  return best;
}

}  // namespace

void BenchSearches(const std::string& hostRoot, int runs) {
  HeadlessConfig config;
  config.Drives['G'] = hostRoot;
  std::ostringstream transcript;
  Transcript out(transcript);
  HeadlessPlatform os(config, out);
  Program p(os);
  p.St.GameFolder = "G:\\";
  // The scan runs once, before any timing.
  ScanGameFolder(p);
  BuildSearchViews(os);
  const SkinCatalogue& c = p.St.Catalogue;
  const std::size_t entries = c.BmpList.size() + c.CmxList.size() + c.SknList.size();
  std::printf("searches over %zu catalogue entries (best processor time of %d runs):\n", entries,
              runs);
  for (const TimedSearch& search : kSearches) {
    const double ms = TimeSearch(p, search, runs);
    // Nanoseconds per entry: 2 ms over 40,000 entries gives 2e6 / 40000 = 50 ns. The max guards an
    // empty catalogue against division by zero.
    const double perEntry = ms * 1e6 / static_cast<double>(std::max<std::size_t>(entries, 1));
    // FoundCount is the count left by the last run of that search.
    std::printf("  %-18s %7d found %8.2f ms %7.1f ns/entry\n", search.Label,
                p.St.Search.FoundCount, ms, perEntry);
  }
  std::printf("\n");
}
