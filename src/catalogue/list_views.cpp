/*
 * Drives the main window's list views and status displays: which view is visible, the three
 * counter fields of a status bar, progress percentages and column widths. ShowSelectedList hides
 * every view in ListViewOf and then relies on ShowCurrentList to reveal the one for ListShown; for
 * the checks value, ShowCurrentList hands over to ShowProblems instead. Every counter display goes
 * through SetCounters, which writes a label plus a decimal value into fields 0 to 2.
 * ShowFilesFound rewrites only field 0, with the same label. Progress bars show ProgressPercent of
 * the shared ProgressValue and ProgressTotal.
 */
#include "catalogue/list_views.h"

#include "base/ansi_text.h"
#include "base/ui_helpers.h"
#include "base/ui_ids.h"
#include "catalogue/results_view.h"

namespace pelagrim {

namespace {

void SetCounters(Program& p, int window, const char* const labels[3],
                 const std::int32_t values[3]) {
  for (int field = 0; field < 3; ++field) {
    p.Os.SetStatusText(window, field, labels[field] + Decimal(values[field]));
  }
}

}  // namespace

void ShowSelectedList(Program& p) {
  PumpEvents(p);
  p.Os.EnableToolButton(ToolCopyFile, false);
  p.Os.EnableToolButton(ToolSaveFile, false);
  p.Os.EnableToolButton(ToolRemoveFile, false);
  ShowListCounters(p, MainWindow);
  for (int view : ListViewOf) p.Os.ShowControl(view, false);
  ShowCurrentList(p);
}

void ShowCurrentList(Program& p) {
  const int shown = p.St.ListShown;
  if (shown == ListShownChecks) {
    ShowProblems(p);
    return;
  }
  // Any other value outside the view table returns without showing or focusing a view.
  if (shown < 0 || shown >= ListViewCount) return;
  p.Os.ShowControl(ListViewOf[shown], true);
  p.Os.SetFocus(ListViewOf[shown]);
}

namespace {

const char* const kScanLabels[3] = {" Files : ", " Folders : ", " Far Files : "};

}  // namespace

void ShowScanCounters(Program& p) {
  const SkinCatalogue& c = p.St.Catalogue;
  const std::int32_t values[3] = {c.FilesFound, c.FoldersScanned, c.FarFilesFound};
  SetCounters(p, LoadingWindow, kScanLabels, values);
}

void ShowFilesFound(Program& p) {
  p.Os.SetStatusText(LoadingWindow, 0, kScanLabels[0] + Decimal(p.St.Catalogue.FilesFound));
}

void ShowListCounters(Program& p, int window) {
  static const char* const Labels[3] = {" Cmx Files : ", " Skn Files : ", " Bmp Files : "};
  const SkinCatalogue& c = p.St.Catalogue;
  const std::int32_t values[3] = {c.CmxCount, c.SknCount, c.BmpCount};
  SetCounters(p, window, Labels, values);
}

int ProgressPercent(float value, float total) {
  // The negated test sends a zero total to 0 before any division happens.
  if (!(total != 0.0f)) return 0;
  // Both steps in 32-bit floats, as the progress pair is kept.
  const float ratio = static_cast<float>(value / total);
  const float percent = static_cast<float>(ratio * 100.0f);
  // Written negated so that a NaN or negative percent also falls to 0; the rest truncates, e.g. a
  // value of 2 and a total of 3 give 66.67, shown as 66.
  if (!(percent > 0.0f)) return 0;
  if (percent >= 100.0f) return 100;
  return static_cast<int>(percent);
}

void UpdateProgress(Program& p, int progressBar) {
  p.Os.SetProgress(progressBar, ProgressPercent(p.St.ProgressValue, p.St.ProgressTotal));
}

void ApplyColumnWidths(Program& p) {
  for (int view : ListViewOf) {
    p.Os.SetColumnWidth(view, 1, p.St.Column1Width);
    p.Os.SetColumnWidth(view, 2, p.St.Column2Width);
  }
}

void HideViewers(Program& p) {
  p.Os.ShowWindow(BmpWindow, false);
  p.Os.ShowWindow(CmxWindow, false);
  p.Os.ShowWindow(SknWindow, false);
  p.St.BmpWindowShown = 0;
  p.St.CmxWindowShown = 0;
  p.St.SknWindowShown = 0;
}

}  // namespace pelagrim
