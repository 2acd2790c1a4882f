// winedriver: operates a running Pelagrim through window messages, as a
// user would, and prints what it sees in the headless runner's transcript
// forms, so the end-to-end script can hold it against a headless run of
// the same steps on the same game. Sections of dumps are framed by
// "step K" and "end K"; the last line is "exit N" or a FAILED line.
//
// Usage: winedriver FLAGFILE
// After the first section it prints "screenshot" and waits until FLAGFILE
// exists, so the screen can be captured while the main window is in view.
//
// Usage: winedriver --visual FOLDER
// Runs the visual checks against the running program (visual_checks.h),
// keeping one screenshot per window and state in FOLDER.
//
// Usage: winedriver --loading PROGRAM FOLDER
// Starts PROGRAM and watches its LoadingWindow during the scan.
//
// Usage: winedriver --timing PROGRAM
// Starts PROGRAM itself and prints how long the main window and the
// largest list took to appear (launch_timing.h).

#include <cstdio>
#include <string>

#include "driver_steps.h"
#include "launch_timing.h"
#include "visual_checks.h"

using namespace winedriver;

namespace {

void DumpTitle(HWND main) { Say("title " + Quoted(WindowText(main))); }

void DumpStatus(HWND main) {
  HWND bar = FindWindowExA(main, nullptr, STATUSCLASSNAMEA, nullptr);
  if (!bar) return Say("status 0 missing");
  Say("status 0 " + Quoted(StatusField(bar, 0)) + " " + Quoted(StatusField(bar, 1)) + " " +
      Quoted(StatusField(bar, 2)));
}

void DumpSelector(HWND main) {
  HWND selector = GetDlgItem(main, kSelector);
  Say("selector entry=" + std::to_string(SendMessageA(selector, CB_GETCURSEL, 0, 0)) +
      (IsWindowEnabled(selector) ? " enabled" : " disabled"));
  int i = 0;
  for (const std::string& entry : SelectorEntries(selector))
    Say("  " + std::to_string(i++) + " " + Quoted(entry));
}

void DumpToolbar(HWND main) {
  std::string line = "toolbar";
  HWND toolbar = Toolbar(main);
  for (int id : ToolbarButtons(toolbar)) {
    line += ' ';
    line += std::to_string(id);
    line += SendMessageA(toolbar, TB_ISBUTTONENABLED, id, 0) ? "=enabled" : "=disabled";
  }
  Say(line);
}

void DumpView(HWND main, int id) {
  HWND list = GetDlgItem(main, id);
  int rows = ListRowCount(list);
  Say("view " + std::to_string(id) + (IsWindowVisible(list) ? " shown" : " hidden") +
      " rows=" + std::to_string(rows));
  ListReader reader(list);
  for (int row = 0; row < rows && row < 5000; ++row)
    Say("  " + std::to_string(row) + " " + Quoted(reader.Cell(row, 1)) + " " +
        Quoted(reader.Cell(row, 2)));
}

void DumpWindow(HWND window, int id) {
  Say("window " + std::to_string(id) + (IsWindowVisible(window) ? " shown" : " hidden") +
      " title=" + Quoted(WindowText(window)));
}

void AboutWindowSteps(HWND main) {
  if (!ActUntil([main] { ClickTool(main, 81); }, [] { return ShownWindowWithChild(100); }))
    Fail("the About window did not open");
  HWND about = ShownWindowWithChild(100);
  Settle();
  Say("step 3");
  DumpWindow(about, 1);
  Say("end 3");
  if (!ActUntil([about] { PostMessageA(GetDlgItem(about, 100), BM_CLICK, 0, 0); },
                [about] { return !IsWindowVisible(about); }))
    Fail("the About window's OK button did not hide it");
  Settle();
  Say("step 4");
  DumpWindow(about, 1);
  Say("end 4");
}

void HelpSteps(HWND main) {
  if (!ActUntil([main] { ClickTool(main, 82); },
                [] { return !TopWindows(pelagrimProcess, "#32770").empty(); }))
    Fail("Program Help showed nothing");
  AnswerMessageBox();
}

void SearchCancelSteps(HWND main) {
  const std::string before = WindowText(main);
  if (!ActUntil([main] { ClickTool(main, 75); }, [] { return ShownWindowWithChild(600); }))
    Fail("the search window did not open");
  HWND search = ShownWindowWithChild(600);
  Settle();
  SendMessageA(GetDlgItem(search, 600), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("b0"));
  if (!ActUntil([search] { PostMessageA(GetDlgItem(search, 602), BM_CLICK, 0, 0); },
                [search] { return !IsWindowVisible(search); }))
    Fail("Cancel did not close the search window");
  WaitUntil([main, before] { return WindowText(main) != before; }, 5000);
  Settle();
  Say("step 5");
  DumpTitle(main);
  Say("end 5");
}

int CloseAndWait(HWND main) {
  HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, pelagrimProcess);
  if (!process) Fail("the program's process cannot be watched");
  bool ended = false;
  for (int attempt = 0; attempt < 3 && !ended; ++attempt) {
    PostMessageA(main, WM_CLOSE, 0, 0);
    ended = WaitForSingleObject(process, 10000) == WAIT_OBJECT_0;
  }
  if (!ended) Fail("the program did not end after its main window was closed");
  DWORD code = 0;
  GetExitCodeProcess(process, &code);
  CloseHandle(process);
  return static_cast<int>(code);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--timing") return RunLaunchTiming(argv[2]);
  if (argc == 3 && std::string(argv[1]) == "--visual") return RunVisualChecks(argv[2]);
  if (argc == 4 && std::string(argv[1]) == "--loading") return RunLoadingChecks(argv[2], argv[3]);
  if (argc != 2) {
    std::printf(
        "usage: winedriver FLAGFILE | --visual FOLDER | --loading PROGRAM FOLDER |\n"
        "       --timing PROGRAM\n");
    return 2;
  }
  HWND main = WaitForMainWindow();
  if (!main) Fail("the main window did not appear");
  GetWindowThreadProcessId(main, &pelagrimProcess);
  Settle();

  Say("step 1");
  DumpTitle(main);
  DumpStatus(main);
  DumpSelector(main);
  DumpToolbar(main);
  DumpView(main, 2);
  Say("end 1");
  WaitForFlag(argv[1]);

  Select(main, 1, 5);
  Say("step 2");
  DumpView(main, 5);
  DumpView(main, 2);
  DumpStatus(main);
  Say("end 2");
  Select(main, 0, 2);

  AboutWindowSteps(main);
  HelpSteps(main);
  SearchCancelSteps(main);
  Say("exit " + std::to_string(CloseAndWait(main)));
  return 0;
}
