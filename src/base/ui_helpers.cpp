/*
 * Wraps platform calls for message boxes, the main window title, event pumping and the swap of
 * ListSelector and ProgressBar. TitleMessage and RestoreTitle share TitleMessageShown, so a
 * restore with no title message shown does nothing. Both end with PumpEvents.
 */
#include "base/ui_helpers.h"

#include "base/ui_ids.h"

namespace pelagrim {

int InfoMessage(Program& p, const std::string& text, int icon) {
  return p.Os.ShowMessageBox("Pelagrim", text, MessageButtons::Ok, icon);
}

int AskMessage(Program& p, const std::string& titleWord, const std::string& text, int icon) {
  return p.Os.ShowMessageBox("Pelagrim " + titleWord, text, MessageButtons::YesNo, icon);
}

std::string RestoredTitle(const ProgramState& st) { return " Pelagrim - " + st.VersionText; }

void TitleMessage(Program& p, const std::string& text) {
  p.Os.SetWindowTitle(MainWindow, " " + text);
  p.St.TitleMessageShown = 1;
  PumpEvents(p);
}

void RestoreTitle(Program& p) {
  if (p.St.TitleMessageShown != 1) return;
  p.Os.SetWindowTitle(MainWindow, RestoredTitle(p.St));
  p.St.TitleMessageShown = 0;
  PumpEvents(p);
}

void PumpEvents(Program& p) {
  p.Os.PumpEvents();
  // Only a Busy of exactly 1 shows the wait cursor; any other value shows the arrow.
  p.Os.SetCursor(p.St.Busy == 1 ? Cursor::Wait : Cursor::Arrow);
}

void BeginProgress(Program& p) {
  p.Os.ShowControl(ListSelector, false);
  p.Os.ShowControl(ProgressBar, true);
}

void EndProgress(Program& p) {
  p.Os.ShowControl(ProgressBar, false);
  p.Os.SetProgressColours(ProgressBar, ProgressGreen, ProgressBlack);
  p.Os.ShowControl(ListSelector, true);
}

int PathKind(Program& p, const std::string& path) {
  return static_cast<int>(p.Os.PathKind(path));
}

}  // namespace pelagrim
