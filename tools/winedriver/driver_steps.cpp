// Steps a user takes in the program, shared by the driver's runs: waiting
// for windows, clicking, choosing a list, answering message boxes.

#include "driver_steps.h"

#include <cstdio>
#include <cstdlib>

namespace winedriver {

DWORD pelagrimProcess = 0;

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

[[noreturn]] void Fail(const std::string& why) {
  Say("FAILED: " + why);
  std::exit(1);
}

/// Polls until found() gives a window or the time is up.
HWND WaitFor(const std::function<HWND()>& found, int milliseconds) {
  for (int waited = 0; waited <= milliseconds; waited += 100) {
    if (HWND window = found()) return window;
    Sleep(100);
  }
  return nullptr;
}

bool WaitUntil(const std::function<bool()>& done, int milliseconds) {
  return WaitFor([&] { return done() ? GetDesktopWindow() : nullptr; }, milliseconds) != nullptr;
}

/// Does what a user does when a click seems lost (the program drops input
/// that arrives while it is busy): tries again, up to three times, until
/// the expected change is seen.
bool ActUntil(const std::function<void()>& act, const std::function<bool()>& done) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    act();
    if (WaitUntil(done, 5000)) return true;
  }
  return false;
}

/// The program's top-level window that holds a child with this id (any id
/// of a control of that window), shown or hidden.
HWND WindowWithChild(int childId) {
  for (HWND window : TopWindows(pelagrimProcess, kWindowClass, false))
    if (GetDlgItem(window, childId)) return window;
  return nullptr;
}

HWND MainWindowReady() {
  for (HWND window : TopWindows(0, kWindowClass)) {
    HWND selector = GetDlgItem(window, kSelector);
    if (FindWindowExA(window, nullptr, TOOLBARCLASSNAMEA, nullptr) && selector &&
        IsWindowEnabled(selector))
      return window;
  }
  return nullptr;
}

bool WithThreadHeld(HANDLE thread, const std::function<void()>& look) {
  if (!thread || SuspendThread(thread) == static_cast<DWORD>(-1)) return false;
  // Asking for the context waits until the thread has really stopped.
  CONTEXT context{};
  context.ContextFlags = CONTEXT_CONTROL;
  GetThreadContext(thread, &context);
  look();
  ResumeThread(thread);
  return true;
}

void Settle() {
  HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, pelagrimProcess);
  if (process) {
    WaitForInputIdle(process, 5000);
    CloseHandle(process);
  }
  Sleep(300);
}

HWND Toolbar(HWND main) { return FindWindowExA(main, nullptr, TOOLBARCLASSNAMEA, nullptr); }

void Select(HWND main, int entry, int view) {
  HWND selector = GetDlgItem(main, kSelector);
  HWND list = GetDlgItem(main, view);
  bool shown = ActUntil(
      [&] {
        SendMessageA(selector, CB_SETCURSEL, entry, 0);
        PostMessageA(main, WM_COMMAND, MAKEWPARAM(kSelector, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(selector));
      },
      [list] { return IsWindowVisible(list) != FALSE; });
  if (!shown) Fail("selector entry " + std::to_string(entry) + " did not show its list");
  Settle();
}

void ClickTool(HWND main, int id) {
  if (!ClickToolbarButton(Toolbar(main), id)) Fail("toolbar button " + std::to_string(id));
}

/// Prints a message box as "message TITLE TEXT" and presses its OK button.
void ConfirmMessageBox(HWND box) {
  Say("message " + Quoted(WindowText(box)) + " " + Quoted(MessageBoxText(box)));
  PressOk(box);
}

/// Waits for the message box the program shows, prints it and presses OK.
void AnswerMessageBox() {
  HWND box = WaitFor([] {
    auto boxes = TopWindows(pelagrimProcess, "#32770");
    return boxes.empty() ? nullptr : boxes.front();
  }, 10000);
  if (!box) Fail("no message box appeared");
  ConfirmMessageBox(box);
  Settle();
}

/// Waits for the main window to be ready; message boxes shown during the
/// start-up are printed and confirmed on the way.
HWND WaitForMainWindow() {
  HWND main = nullptr;
  // The program may still show a message once its main window is up, so
  // the wait goes on until no message has come for a while.
  for (int waited = 0, quiet = 0; waited <= 120000 && quiet < 2000; waited += 100) {
    auto boxes = TopWindows(0, "#32770");
    if (!boxes.empty()) {
      ConfirmMessageBox(boxes.front());
      quiet = 0;
    } else if (!main) {
      main = MainWindowReady();
    } else {
      quiet += 100;
    }
    Sleep(100);
  }
  return main;
}

void WaitForFlag(const char* flag) {
  Say("screenshot");
  WaitUntil([flag] { return GetFileAttributesA(flag) != INVALID_FILE_ATTRIBUTES; }, 30000);
}

/// The program's window holding the child, once it is shown.
HWND ShownWindowWithChild(int childId) {
  HWND window = WindowWithChild(childId);
  return window && IsWindowVisible(window) ? window : nullptr;
}

}  // namespace winedriver
