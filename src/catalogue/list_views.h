#pragma once
// The list views of the main window: which one is shown, the counters in
// the status bars, the progress bars and the column widths.

#include "base/program_state.h"

namespace pelagrim {

/// Sorts CmxList, SknList and BmpList by file name and takes repeated archive
/// members out of them: among entries with the same key that follow each
/// other, every loose file and the first archive member stay; a later archive
/// member repeats it (the game loads only one of them).
void SortCatalogue(Program& p);
/// Fills the catalogue list views from the sorted lists; sets the counters
/// and the head indexes.
void FillListViews(Program& p);

/// Disables the commands on the viewed file, refreshes the main counters and
/// shows the view of ListShown (the check results for 4).
void ShowSelectedList(Program& p);
/// Shows and focuses the view of ListShown (the check results for 4).
void ShowCurrentList(Program& p);
/// Files, folders and archives found so far, in the LoadingWindow's status bar.
void ShowScanCounters(Program& p);
/// The files found so far alone, when only they have changed since
/// ShowScanCounters: one loose file after another.
void ShowFilesFound(Program& p);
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
