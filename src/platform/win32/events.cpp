// The window procedure's work: messages of the program's windows become
// Events (close buttons, clicks, selector changes, toolbar commands), the
// window callback is told of sizes, and the two loops that take messages.

#include "platform/win32/win32_platform.h"

namespace pelagrim {
namespace {

bool IsUserInput(UINT message) {
  return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
         (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

}  // namespace

void Win32Platform::PushEvent(EventKind kind, int window, int id) {
  events_.push_back(Event{kind, window, id});
}

LRESULT Win32Platform::HandleMessage(int window, HWND hwnd, UINT message, WPARAM wParam,
                                     LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      // The program decides what closing means; the window stays.
      PushEvent(EventKind::Close, window, 0);
      return 0;
    case WM_COMMAND:
      if (HandleCommand(window, wParam, lParam)) return 0;
      break;
    case WM_NOTIFY: {
      LRESULT result = 0;
      if (HandleNotify(window, reinterpret_cast<NMHDR*>(lParam), result)) return result;
      break;
    }
    case WM_CTLCOLORSTATIC: {
      LRESULT result = 0;
      if (HandleControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam),
                              result))
        return result;
      break;
    }
    case WM_SETCURSOR:
      if (HandleSetCursor(reinterpret_cast<HWND>(wParam), lParam)) return TRUE;
      break;
    case WM_GETMINMAXINFO: {
      int width = 0, height = 0;
      if (observer_ && observer_->MinTrackSize(window, width, height)) {
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        info->ptMinTrackSize.x = width;
        info->ptMinTrackSize.y = height;
        return 0;
      }
      break;
    }
    case WM_SIZE:
      HandleSize(window, hwnd, wParam);
      return 0;
    case WM_ACTIVATE:
      if (TopWindow* top = FindTop(window)) {
        // Give the keyboard focus back to the control that had it.
        if (LOWORD(wParam) == WA_INACTIVE) {
          HWND focus = GetFocus();
          if (focus && IsChild(hwnd, focus)) top->LastFocus = focus;
        } else if (!IsIconic(hwnd)) {
          // Back to the control that had it, or else to the first control
          // that takes it, as in a dialog.
          HWND focus = top->LastFocus;
          if (!focus || !IsWindow(focus) || !IsWindowVisible(focus) || !IsWindowEnabled(focus))
            focus = GetNextDlgTabItem(hwnd, nullptr, FALSE);
          if (focus) {
            ::SetFocus(focus);
            return 0;
          }
        }
      }
      break;
    default:
      break;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

bool Win32Platform::HandleCommand(int window, WPARAM wParam, LPARAM lParam) {
  auto from = reinterpret_cast<HWND>(lParam);
  int code = HIWORD(wParam);
  int commandId = LOWORD(wParam);
  if (from && from == toolbar_) {
    PushEvent(EventKind::Toolbar, toolbarWindow_, commandId);
    return true;
  }
  if (!from) {
    // Keys the dialog manager turned into commands: Escape closes an owned
    // window like its close button; Enter on a list row opens the row.
    TopWindow* top = FindTop(window);
    if (commandId == IDCANCEL && top && top->Owned) PushEvent(EventKind::Close, window, 0);
    if (commandId == IDOK) {
      int focused = ControlIdOf(GetFocus());
      Control* control = FindControl(focused);
      if (control && control->Kind == ControlKind::ListView && SelectedRow(focused) >= 0)
        PushEvent(EventKind::Control, control->Window, focused);
    }
    return true;
  }
  int id = ControlIdOf(from);
  Control* control = FindControl(id);
  if (!control) return false;
  bool clicked = code == BN_CLICKED;
  switch (control->Kind) {
    case ControlKind::Option:
      if (clicked) OptionClicked(id);
      break;
    case ControlKind::Button:
    case ControlKind::PictureButton:
    case ControlKind::CheckBox:
      break;
    case ControlKind::Selector:
      clicked = code == CBN_SELCHANGE;
      break;
    case ControlKind::Link:
      clicked = code == STN_CLICKED;
      break;
    default:
      clicked = false;
      break;
  }
  if (clicked) PushEvent(EventKind::Control, control->Window, id);
  return true;
}

bool Win32Platform::HandleNotify(int window, NMHDR* header, LRESULT& result) {
  (void)window;
  if (!header) return false;
  if (HandleToolTipText(header)) return true;
  int id = ControlIdOf(header->hwndFrom);
  Control* control = FindControl(id);
  if (!control || control->Kind != ControlKind::ListView) return false;
  return HandleListNotify(id, *control, header, result);
}

bool Win32Platform::HandleControlColour(HDC dc, HWND controlHwnd, LRESULT& result) {
  Control* control = FindControl(ControlIdOf(controlHwnd));
  if (!control) return false;
  // Every static and button sits on the window's face colour; labels and
  // links may have their own text colour.
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  if ((control->Kind == ControlKind::Label || control->Kind == ControlKind::Link) &&
      control->TextColour != 0) {
    SetTextColor(dc, ToColorRef(control->TextColour));
    SetBkMode(dc, TRANSPARENT);
  }
  result = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
  return true;
}

bool Win32Platform::HandleSetCursor(HWND under, LPARAM lParam) {
  if (LOWORD(lParam) != HTCLIENT) return false;
  if (waitCursor_) {
    ::SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    return true;
  }
  Control* control = FindControl(ControlIdOf(under));
  if (control && control->Kind == ControlKind::Link) {
    ::SetCursor(LoadCursorA(nullptr, IDC_HAND));
    return true;
  }
  return false;
}

void Win32Platform::HandleSize(int window, HWND hwnd, WPARAM wParam) {
  if (toolbar_ && toolbarWindow_ == window) SendMessageA(toolbar_, TB_AUTOSIZE, 0, 0);
  if (TopWindow* top = FindTop(window))
    if (top->StatusBar) SendMessageA(top->StatusBar, WM_SIZE, 0, 0);
  if (!observer_) return;
  switch (wParam) {
    case SIZE_MINIMIZED: observer_->OnSize(window, SizeKind::Minimized); break;
    case SIZE_MAXIMIZED: observer_->OnSize(window, SizeKind::Maximized); break;
    case SIZE_RESTORED: observer_->OnSize(window, SizeKind::Restored); break;
    default: return;
  }
  // A size change ends the wait, so the loop lays the window out at once
  // instead of at the next click. The change may come as a sent message,
  // which GetMessage handles without returning (a shrink or a minimise
  // brings no paint either): the posted no-op wakes it.
  PushEvent(EventKind::Size, window, 0);
  PostMessageA(hwnd, WM_NULL, 0, 0);
}

bool Win32Platform::PressWithEnter(const MSG& msg) {
  if (msg.message != WM_KEYDOWN || msg.wParam != VK_RETURN) return false;
  int id = ControlIdOf(msg.hwnd);
  Control* control = FindControl(id);
  if (control && control->Kind == ControlKind::ListView) {
    if (SelectedRow(id) >= 0) PushEvent(EventKind::Control, control->Window, id);
    return true;
  }
  // Enter presses the focused push button, or else the window's main one.
  if (control && (control->Kind == ControlKind::Button ||
                  control->Kind == ControlKind::PictureButton)) {
    PushEvent(EventKind::Control, control->Window, id);
    return true;
  }
  TopWindow* top = FindTop(WindowIdOf(GetAncestor(msg.hwnd, GA_ROOT)));
  Control* main = top ? FindControl(top->DefaultButton) : nullptr;
  if (!main || !IsWindowEnabled(main->Hwnd) || !IsWindowVisible(main->Hwnd)) return false;
  PushEvent(EventKind::Control, main->Window, top->DefaultButton);
  return true;
}

bool Win32Platform::PreTranslate(MSG& msg) {
  HWND root = GetAncestor(msg.hwnd, GA_ROOT);
  if (!root || WindowIdOf(root) < 0) return false;
  if (PressWithEnter(msg)) return true;
  // Tab and the arrow keys move between controls as in a dialog.
  if (IsDialogMessageA(root, &msg) == FALSE) return false;
  ChooseFocusedOption(msg);
  return true;
}

void Win32Platform::ChooseFocusedOption(const MSG& msg) {
  // An arrow key that moved the focus within an option group chooses the
  // option it reached, as a click would. The dialog manager does that only
  // for options that tick themselves, which ours do not: the program keeps
  // the group's choice.
  if (msg.message != WM_KEYDOWN || msg.wParam < VK_LEFT || msg.wParam > VK_DOWN) return;
  int id = ControlIdOf(GetFocus());
  Control* option = FindControl(id);
  if (!option || option->Kind != ControlKind::Option ||
      SendMessageA(option->Hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED)
    return;
  OptionClicked(id);
  PushEvent(EventKind::Control, option->Window, id);
}

Event Win32Platform::WaitEvent() {
  for (;;) {
    if (!events_.empty()) {
      Event event = events_.front();
      events_.pop_front();
      return event;
    }
    CatchUpControls();
    MSG msg;
    BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    if (got == 0 || got == -1) {
      // The session is ending: ask the program to close its main window.
      if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
      return Event{EventKind::Close, windows_.empty() ? 0 : windows_.begin()->first, 0};
    }
    if (!PreTranslate(msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
}

void Win32Platform::CatchUpControls() {
  SyncRowCounts();
  FlushStatusTexts();
  FlushAllLines();
}

void Win32Platform::PumpEvents() {
  // Long work pumps after every folder or archive, and painting is what
  // costs (a themed control under Wine takes milliseconds): windows
  // repaint at most every kRepaintMs, while input, posted and sent
  // messages are taken on every call.
  SyncRowCounts();
  UINT only = PM_QS_INPUT | PM_QS_POSTMESSAGE | PM_QS_SENDMESSAGE;
  if (GetTickCount() - repaintedAt_ >= kRepaintMs) {
    CatchUpControls();
    repaintedAt_ = GetTickCount();
    only = 0;
  }
  MSG msg;
  // Bounded, so a window that keeps posting to itself cannot hold the work up.
  for (int taken = 0; taken < 2000 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE | only);
       ++taken) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    // Keys and clicks given while work runs are dropped, not kept for later.
    if (IsUserInput(msg.message) && WindowIdOf(GetAncestor(msg.hwnd, GA_ROOT)) >= 0) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  events_.clear();
}

}  // namespace pelagrim
