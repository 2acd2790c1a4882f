#pragma once
// The list views of the main window: which one is shown, the counters in
// the status bars, the progress bars and the column widths.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/program_state.h"

namespace pelagrim {

/// The sort keys of one catalogue list (see AppendSortKey), in list order:
/// where each lies in Text.
struct ListKeys {
  struct Place {
    std::uint32_t Offset = 0;
    std::uint32_t Length = 0;
  };
  std::string Text;
  std::vector<Place> Places;

  std::string_view operator[](std::size_t i) const {
    return std::string_view(Text).substr(Places[i].Offset, Places[i].Length);
  }
};
struct CatalogueKeys {
  ListKeys Cmx, Skn, Bmp;
};

/// Sorts CmxList, SknList and BmpList by file name and takes repeated archive
/// members out of them (FirstMembers); the keys in the new order.
CatalogueKeys SortCatalogue(Program& p);
/// The keys of the three lists as they stand.
CatalogueKeys CatalogueKeysOf(const SkinCatalogue& c);
/// Fills the catalogue list views from the sorted lists, whose keys are
/// given, dropping repeated archive members; sets the counters and the head
/// indexes.
void FillListViews(Program& p, const CatalogueKeys& keys);
inline void FillListViews(Program& p) { FillListViews(p, CatalogueKeysOf(p.St.Catalogue)); }

/// Disables the commands on the viewed file, refreshes the main counters and
/// shows the view of ListShown (the check results for 4).
void ShowSelectedList(Program& p);
/// Shows and focuses the view of ListShown (the check results for 4).
void ShowCurrentList(Program& p);
/// Files, folders and archives found so far, in the LoadingWindow's status bar.
void ShowScanCounters(Program& p);
/// CmxCount, SknCount and BmpCount in the status bar of the given window.
void ShowListCounters(Program& p, int window);
/// Sets the progress bar to trunc(ProgressValue / ProgressTotal * 100),
/// kept within 0 to 100; a total of 0 gives 0.
void UpdateProgress(Program& p, int progressBar);
/// Column1Width and Column2Width on columns 1 and 2 of every list view.
void ApplyColumnWidths(Program& p);
/// Hides the three viewer windows and clears their shown flags.
void HideViewers(Program& p);

/// The percentage UpdateProgress shows for a value and total.
int ProgressPercent(float value, float total);

}  // namespace pelagrim
