// The drop-down selector, text lists and progress bars.

#include "platform/win32/win32_platform.h"

namespace pelagrim {

// Appends at the end of the list, since the selector is created without a sorting style. An
// unknown id or a control of another kind is ignored without any error.
void Win32Platform::AddSelectorEntry(int id, const std::string& text) {
  Control* control = FindControl(id);
  if (control && control->Kind == ControlKind::Selector)
    SendMessageA(control->Hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void Win32Platform::SetSelectorEntry(int id, int index, const std::string& text) {
  Control* control = FindControl(id);
  if (!control || control->Kind != ControlKind::Selector) return;
  int count = static_cast<int>(SendMessageA(control->Hwnd, CB_GETCOUNT, 0, 0));
  // The index may equal the count, which appends, but it may not go past it. With 3 entries, index
  // 3 adds a fourth entry, while index 4 or -1 changes nothing.
  if (index < 0 || index > count) return;
  if (index == count) {
    AddSelectorEntry(id, text);
    return;
  }
  // A replacement is a delete followed by an insert at the same index. The selection is read first
  // and set again afterwards if it was on the replaced entry, so the selector goes on showing that
  // entry.
  int selected = static_cast<int>(SendMessageA(control->Hwnd, CB_GETCURSEL, 0, 0));
  SendMessageA(control->Hwnd, CB_DELETESTRING, index, 0);
  SendMessageA(control->Hwnd, CB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text.c_str()));
  if (selected == index) SendMessageA(control->Hwnd, CB_SETCURSEL, index, 0);
}

int Win32Platform::SelectorCount(int id) {
  Control* control = FindControl(id);
  if (!control || control->Kind != ControlKind::Selector) return 0;
  return static_cast<int>(SendMessageA(control->Hwnd, CB_GETCOUNT, 0, 0));
}

std::string Win32Platform::SelectorEntryText(int id, int index) {
  Control* control = FindControl(id);
  if (!control || control->Kind != ControlKind::Selector) return "";
  // An index outside the list makes CB_GETLBTEXTLEN return CB_ERR, so the result is the empty
  // string.
  const LRESULT length = SendMessageA(control->Hwnd, CB_GETLBTEXTLEN, index, 0);
  if (length == CB_ERR) return "";
  // The buffer has one extra byte for the terminating NUL and is then cut to the number of
  // characters copied. For example, a length of 5 gives a 6-byte buffer, which is resized to 5.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const LRESULT copied =
      SendMessageA(control->Hwnd, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  if (copied == CB_ERR) return "";
  text.resize(static_cast<std::size_t>(copied));
  return text;
}

void Win32Platform::SelectEntry(int id, int index) {
  Control* control = FindControl(id);
  if (control && control->Kind == ControlKind::Selector)
    SendMessageA(control->Hwnd, CB_SETCURSEL, index, 0);
}

int Win32Platform::SelectedEntry(int id) {
  Control* control = FindControl(id);
  // Returns -1 both when nothing is selected and when the id is not a selector, so callers cannot
  // tell these two cases apart.
  if (!control || control->Kind != ControlKind::Selector) return -1;
  LRESULT selected = SendMessageA(control->Hwnd, CB_GETCURSEL, 0, 0);
  return selected == CB_ERR ? -1 : static_cast<int>(selected);
}

void Win32Platform::FlushLines(Control& control) {
  // Applies the queued changes in the order reset, then added lines, then selection. Returns at
  // once when nothing is queued.
  if (!control.PendingReset && control.PendingLines.empty() && control.PendingSelect < 0) return;
  // A list box scrolls its pixels for every line added or selected, even
  // with its own redrawing off, and leaves the uncovered rows unpainted
  // (Wine): the lines come in batches while the window's visible bit is off,
  // so nothing reaches the screen until the whole list is repainted once.
  HWND hwnd = control.Hwnd;
  // Redraw is toggled here only when the program has not turned it off and the window is visible.
  // A list whose redraw is off is repainted later by SetRedraw, which flushes it first.
  const bool visible = !control.RedrawOff && IsWindowVisible(hwnd);
  if (visible) DefWindowProcA(hwnd, WM_SETREDRAW, FALSE, 0);
  if (control.PendingReset) SendMessageA(hwnd, LB_RESETCONTENT, 0, 0);
  for (const std::string& line : control.PendingLines)
    SendMessageA(hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
  // The selection comes last so that its index can refer to lines added in this same batch.
  if (control.PendingSelect >= 0) {
    // A list without selectable lines ignores LB_SETCURSEL; it is scrolled instead.
    if (GetWindowLongA(hwnd, GWL_STYLE) & LBS_NOSEL)
      SendMessageA(hwnd, LB_SETTOPINDEX, control.PendingSelect, 0);
    else
      SendMessageA(hwnd, LB_SETCURSEL, control.PendingSelect, 0);
  }
  // The queue is emptied so that the next flush of this control does nothing until new changes
  // arrive.
  control.PendingReset = false;
  control.PendingLines.clear();
  control.PendingSelect = -1;
  if (!visible) return;
  DefWindowProcA(hwnd, WM_SETREDRAW, TRUE, 0);
  RedrawWindow(hwnd, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
}

void Win32Platform::FlushAllLines() {
  if (!linesPending_) return;
  // One flag covers every list, so it is cleared before the loop. Each text list is flushed, and a
  // list with nothing queued returns at once.
  linesPending_ = false;
  for (auto& [id, control] : controls_)
    if (control.Kind == ControlKind::TextList) FlushLines(control);
}

void Win32Platform::ClearLines(int id) {
  Control* control = FindControl(id);
  if (!control || control->Kind != ControlKind::TextList) return;
  // A reset would drop any earlier queued lines and selection anyway, so they are discarded now.
  // Nothing is sent to the window until the next flush.
  control->PendingReset = true;
  control->PendingLines.clear();
  control->PendingSelect = -1;
  linesPending_ = true;
}

void Win32Platform::AddLine(int id, const std::string& text) {
  Control* control = FindControl(id);
  if (!control || control->Kind != ControlKind::TextList) return;
  control->PendingLines.push_back(text);
  linesPending_ = true;
}

int Win32Platform::LineCount(int id) {
  Control* control = FindControl(id);
  if (!control || control->Kind != ControlKind::TextList) return 0;
  // Counted without handing the waiting lines over: a scan asks after every
  // message, and the lines must still reach the list in batches, each with
  // its newest line selected.
  LRESULT shown = control->PendingReset ? 0 : SendMessageA(control->Hwnd, LB_GETCOUNT, 0, 0);
  // For example, a list showing 10 lines with 3 waiting gives 13. After ClearLines and two AddLine
  // calls, the result is 0 + 2 = 2.
  return static_cast<int>(shown) + static_cast<int>(control->PendingLines.size());
}

std::string Win32Platform::Line(int id, int index) {
  Control* control = FindControl(id);
  if (!control || control->Kind != ControlKind::TextList) return std::string();
  // Flushing first makes the index count the waiting lines as well, matching what LineCount
  // reports.
  FlushLines(*control);
  LRESULT length = SendMessageA(control->Hwnd, LB_GETTEXTLEN, index, 0);
  if (length == LB_ERR) return std::string();
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  LRESULT copied = SendMessageA(control->Hwnd, LB_GETTEXT, index,
                                reinterpret_cast<LPARAM>(text.data()));
  text.resize(copied == LB_ERR ? 0 : static_cast<std::size_t>(copied));
  return text;
}

void Win32Platform::SelectLine(int id, int index) {
  Control* control = FindControl(id);
  if (!control || control->Kind != ControlKind::TextList) return;
  // Only the latest index is kept, so several calls made before a flush select just the last one.
  control->PendingSelect = index;
  linesPending_ = true;
}

void Win32Platform::SetProgress(int id, int value) {
  Control* control = FindControl(id);
  // The position is taken against the 0 to 100 range set when the bar is created.
  if (control && control->Kind == ControlKind::Progress)
    SendMessageA(control->Hwnd, PBM_SETPOS, value, 0);
}

int Win32Platform::Progress(int id) {
  Control* control = FindControl(id);
  if (!control || control->Kind != ControlKind::Progress) return 0;
  return static_cast<int>(SendMessageA(control->Hwnd, PBM_GETPOS, 0, 0));
}

void Win32Platform::SetProgressColours(int id, std::uint32_t bar, std::uint32_t background) {
  Control* control = FindControl(id);
  if (!control || control->Kind != ControlKind::Progress) return;
  SendMessageA(control->Hwnd, PBM_SETBARCOLOR, 0, static_cast<LPARAM>(ToColorRef(bar)));
  SendMessageA(control->Hwnd, PBM_SETBKCOLOR, 0, static_cast<LPARAM>(ToColorRef(background)));
}

}  // namespace pelagrim
