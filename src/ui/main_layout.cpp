/*
 * Turns window size changes into flags in ProgramState and refits controls when the event loop
 * acts on those flags. WindowCallback only records the flags. MainLayout, FitCmxTextList and
 * FitSknTextList later read each window's current size and move its controls.
 */
#include "ui/main_layout.h"

#include "base/ui_ids.h"
#include "catalogue/list_views.h"

namespace pelagrim {

int FloorHalf(int value) { return value >= 0 ? value / 2 : -((1 - value) / 2); }

void WindowCallback::OnSize(int window, SizeKind kind) {
  switch (window) {
    case MainWindow:
      // Minimizing requests no relayout. Maximizing stores 2 and any other size stores 1, and
      // EventLoop treats both as a request.
      St.RelayoutRequested = kind == SizeKind::Minimized   ? 0
                             : kind == SizeKind::Maximized ? 2
                                                           : 1;
      break;
    case CmxWindow: St.CmxWindowResized = 1; break;
    case SknWindow: St.SknWindowResized = 1; break;
    default: break;
  }
}

bool WindowCallback::MinTrackSize(int window, int& outerWidth, int& outerHeight) {
  if (window != MainWindow) return false;
  outerWidth = St.MinTrackWidth;
  outerHeight = St.MinTrackHeight;
  return true;
}

void CreateMainStatusBar(Program& p, int window, int width) {
  // A width of 800 gives three fields of 266; a negative width gives zero-wide fields.
  const int third = width >= 0 ? width / 3 : 0;
  p.Os.CreateStatusBar(window, {third, third, third});
}

void MainLayout(Program& p) {
  ProgramState& st = p.St;
  int w = 0, h = 0;
  p.Os.InnerSize(MainWindow, w, h);
  st.ListAreaBottom = h - 30;

  p.Os.DestroyStatusBar(MainWindow);
  CreateMainStatusBar(p, MainWindow, w);
  ShowListCounters(p, MainWindow);

  int x = 0, y = 0, cw = 0, ch = 0;
  p.Os.ControlRect(ListSelector, x, y, cw, ch);
  // The selector keeps its row and size; x = w/2 - 150 centres its 300-pixel width, e.g. x = 250
  // for w = 800.
  p.Os.MoveControl(ListSelector, FloorHalf(w) - 150, y, cw, ch);

  // The views start at ToolbarHeight + 26, so this fills down to ListAreaBottom; h = 600 with a
  // 28-pixel toolbar gives 516.
  const int viewHeight = st.ListAreaBottom - st.ToolbarHeight - 26;
  for (int view : ListViewOf) {
    p.Os.ControlRect(view, x, y, cw, ch);
    p.Os.MoveControl(view, x, y, w, viewHeight);
  }

  p.Os.ControlRect(ProgressBar, x, y, cw, ch);
  p.Os.MoveControl(ProgressBar, x, y, w - 20, ch);

  // Every resize sets the columns back to their share of the width.
  st.Column1Width = FloorHalf(w) + 20;
  // For w = 800 the columns get 420 and 330, which with the 30-pixel first column makes 780 in
  // all.
  st.Column2Width = FloorHalf(w) - 70;
  ApplyColumnWidths(p);
}

void FitCmxTextList(Program& p) {
  int w = 0, h = 0, x = 0, y = 0, cw = 0, ch = 0;
  p.Os.InnerSize(CmxWindow, w, h);
  p.Os.ControlRect(CmxTextList, x, y, cw, ch);
  // The list starts ToolbarHeight below the top, under the button strip, so that much is taken off
  // the height.
  p.Os.MoveControl(CmxTextList, x, y, w, h - p.St.ToolbarHeight);
}

void FitSknTextList(Program& p) {
  int w = 0, h = 0, x = 0, y = 0, cw = 0, ch = 0;
  p.Os.InnerSize(SknWindow, w, h);
  p.Os.ControlRect(SknTextList, x, y, cw, ch);
  p.Os.MoveControl(SknTextList, x, y, w, h);
}

}  // namespace pelagrim
