#include "launch_timing.h"

#include <cstdio>
#include <string>

#include "remote_window.h"

namespace winedriver {
namespace {

constexpr char kWindowClass[] = "PelagrimWindow";
constexpr int kSelector = 3;
constexpr int kPollMs = 10;
constexpr double kGiveUpSeconds = 600;

/// The catalogue lists a user can pick: selector entry and list view id.
struct ListChoice {
  int Entry;
  int View;
};
constexpr ListChoice kLists[] = {{0, 2}, {1, 5}, {2, 6}, {3, 7}, {5, 8}};

class Stopwatch {
 public:
  Stopwatch() {
    QueryPerformanceFrequency(&frequency_);
    QueryPerformanceCounter(&start_);
  }
  double Seconds() const {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart - start_.QuadPart) /
           static_cast<double>(frequency_.QuadPart);
  }

 private:
  LARGE_INTEGER frequency_{}, start_{};
};

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s", seconds);
  return text;
}

/// Confirms a message box of the program, so a start-up message does not
/// hold the run up; the wait it caused is part of the measured time.
bool ConfirmAnyMessageBox(DWORD process) {
  auto boxes = TopWindows(process, "#32770");
  if (boxes.empty()) return false;
  HWND box = boxes.front();
  Say("message " + Quoted(WindowText(box)) + " " + Quoted(MessageBoxText(box)));
  PressOk(box);
  return true;
}

/// The main window once it is shown with its selector enabled (the scan
/// has finished); no message goes to the program before that, so polling
/// does not slow the scan down.
HWND ShownMainWindow(DWORD process) {
  for (HWND window : TopWindows(process, kWindowClass)) {
    HWND selector = GetDlgItem(window, kSelector);
    if (selector && IsWindowEnabled(selector) &&
        FindWindowExA(window, nullptr, TOOLBARCLASSNAMEA, nullptr))
      return window;
  }
  return nullptr;
}

/// True when the list is shown, holds `rows` rows (any number above 0 for
/// -1) and every row on screen gives its file name.
bool RowsOnScreen(HWND list, int rows) {
  if (!IsWindowVisible(list)) return false;
  int count = ListRowCount(list);
  if (rows == 0) return count == 0;
  if (count <= 0 || (rows > 0 && count != rows)) return false;
  int top = static_cast<int>(SendMessageA(list, LVM_GETTOPINDEX, 0, 0));
  int page = static_cast<int>(SendMessageA(list, LVM_GETCOUNTPERPAGE, 0, 0));
  ListReader reader(list);
  for (int row = top; row < count && row <= top + page; ++row)
    if (reader.Cell(row, 1).empty()) return false;
  return true;
}

/// Main window shown, status bar counters written, first list filled.
bool Populated(HWND main) {
  HWND bar = FindWindowExA(main, nullptr, STATUSCLASSNAMEA, nullptr);
  return bar && StatusField(bar, 0).find(':') != std::string::npos &&
         RowsOnScreen(GetDlgItem(main, 2), -1);
}

void WaitIdle(HANDLE process) {
  WaitForInputIdle(process, 10000);
  Sleep(500);
}

void PostSelect(HWND main, int entry) {
  HWND selector = GetDlgItem(main, kSelector);
  SendMessageA(selector, CB_SETCURSEL, entry, 0);
  PostMessageA(main, WM_COMMAND, MAKEWPARAM(kSelector, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(selector));
}

/// Picks the entry and waits until the list is shown with its `rows` rows
/// on screen (just shown for -1); the pick is given again every five
/// seconds, as the program drops commands that arrive while it is busy.
/// Returns the seconds taken, -1 on time-out.
double SelectAndWait(HWND main, const ListChoice& choice, int rows) {
  HWND list = GetDlgItem(main, choice.View);
  auto ready = [list, rows] { return rows < 0 ? IsWindowVisible(list) != FALSE
                                              : RowsOnScreen(list, rows); };
  Stopwatch clock;
  double lastPick = 0;
  PostSelect(main, choice.Entry);
  while (!ready()) {
    if (clock.Seconds() > kGiveUpSeconds) return -1;
    if (clock.Seconds() - lastPick > 5) {
      lastPick = clock.Seconds();
      PostSelect(main, choice.Entry);
    }
    Sleep(kPollMs);
  }
  return clock.Seconds();
}

bool StartProgram(const char* program, PROCESS_INFORMATION& started) {
  std::string folder = program;
  std::size_t slash = folder.find_last_of("\\/");
  folder = slash == std::string::npos ? "." : folder.substr(0, slash);
  std::string commandLine = "\"" + std::string(program) + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  return CreateProcessA(program, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, &started) != FALSE;
}

/// Waits for the populated main window; prints when it was first shown.
HWND TimeLaunch(const PROCESS_INFORMATION& started, const Stopwatch& clock) {
  HWND main = nullptr;
  bool shownSaid = false;
  while (clock.Seconds() < kGiveUpSeconds) {
    if (WaitForSingleObject(started.hProcess, 0) == WAIT_OBJECT_0) return nullptr;
    if (ConfirmAnyMessageBox(started.dwProcessId)) continue;
    if (!main) main = ShownMainWindow(started.dwProcessId);
    if (main && !shownSaid) {
      Say("main window shown: " + Seconds(clock.Seconds()));
      shownSaid = true;
    }
    if (main && Populated(main)) {
      Say("launch to main window: " + Seconds(clock.Seconds()));
      return main;
    }
    Sleep(kPollMs);
  }
  return nullptr;
}

std::string EntryName(HWND main, int entry) {
  auto entries = SelectorEntries(GetDlgItem(main, kSelector));
  if (entry >= static_cast<int>(entries.size())) return "?";
  const std::string& name = entries[entry];
  std::size_t first = name.find_first_not_of(' ');
  return first == std::string::npos ? name : name.substr(first);
}

/// Times the switch to the list with the most rows. When that list is the
/// one shown, the smallest list is picked first, untimed.
bool TimeLargestList(HWND main, HANDLE process) {
  const ListChoice* largest = &kLists[0];
  const ListChoice* smallest = &kLists[0];
  for (const ListChoice& choice : kLists) {
    int rows = ListRowCount(GetDlgItem(main, choice.View));
    Say("list " + Quoted(EntryName(main, choice.Entry)) + " rows=" + std::to_string(rows));
    if (rows > ListRowCount(GetDlgItem(main, largest->View))) largest = &choice;
    if (rows < ListRowCount(GetDlgItem(main, smallest->View))) smallest = &choice;
  }
  int rows = ListRowCount(GetDlgItem(main, largest->View));
  if (IsWindowVisible(GetDlgItem(main, largest->View))) {
    if (smallest == largest) smallest = &kLists[1];
    if (SelectAndWait(main, *smallest, -1) < 0) return false;
    WaitIdle(process);
  }
  double took = SelectAndWait(main, *largest, rows);
  if (took < 0) return false;
  Say("switch to largest list (" + EntryName(main, largest->Entry) + ", " +
      std::to_string(rows) + " rows): " + Seconds(took));
  return true;
}

int CloseAndWait(HWND main, HANDLE process) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    PostMessageA(main, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process, 20000) == WAIT_OBJECT_0) break;
  }
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(process, &code);
  return static_cast<int>(code);
}

int Fail(const std::string& why, const PROCESS_INFORMATION& started) {
  Say("FAILED: " + why);
  TerminateProcess(started.hProcess, 1);
  return 1;
}

}  // namespace

int RunLaunchTiming(const char* program) {
  PROCESS_INFORMATION started{};
  Stopwatch clock;
  if (!StartProgram(program, started)) {
    Say(std::string("FAILED: cannot start ") + program);
    return 1;
  }
  HWND main = TimeLaunch(started, clock);
  if (!main) return Fail("the main window was not shown with its list filled", started);
  WaitIdle(started.hProcess);
  if (!TimeLargestList(main, started.hProcess))
    return Fail("the largest list did not show its rows", started);
  WaitIdle(started.hProcess);
  Say("exit " + std::to_string(CloseAndWait(main, started.hProcess)));
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return 0;
}

}  // namespace winedriver
