#pragma once
// The window callback and the relayouts it asks the event loop for.

#include "base/program_state.h"

namespace pelagrim {

/// Called by the window system for the program's windows: limits how small
/// the MainWindow may be dragged and notes size changes as relayout flags.
class WindowCallback : public WindowObserver {
 public:
  explicit WindowCallback(ProgramState& st) : St(st) {}
  void OnSize(int window, SizeKind kind) override;
  bool MinTrackSize(int window, int& outerWidth, int& outerHeight) override;

 private:
  ProgramState& St;
};

/// Fits the status bar, ListSelector, list views, ProgressBar and column
/// widths to the MainWindow's current inner size.
void MainLayout(Program& p);
/// Fits the CmxTextList to the CmxWindow, below the button strip.
void FitCmxTextList(Program& p);
/// Fits the SknTextList to the SknWindow.
void FitSknTextList(Program& p);
/// Creates a status bar of three fields, each a third of width.
void CreateMainStatusBar(Program& p, int window, int width);

/// Integer halving toward minus infinity.
int FloorHalf(int value);

}  // namespace pelagrim
