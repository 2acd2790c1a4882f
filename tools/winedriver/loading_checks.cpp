// The LoadingWindow during a long scan: its MessageList must show the
// messages with the last one selected, once, repainted as lines come.

#include <chrono>

#include "control_checks.h"
#include "driver_steps.h"
#include "screen_capture.h"
#include "visual_checks.h"

namespace winedriver {
namespace {

constexpr int kMessageList = 22;

struct ListState {
  LRESULT Count = 0, Selected = 0, Top = 0, ItemHeight = 0;
};

bool Ask(HWND list, UINT message, LRESULT& answer) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutA(list, message, 0, 0, SMTO_ABORTIFHUNG, 2000, &result)) return false;
  answer = static_cast<LRESULT>(result);
  return true;
}

bool ReadState(HWND list, ListState& state) {
  return Ask(list, LB_GETCOUNT, state.Count) && Ask(list, LB_GETCURSEL, state.Selected) &&
         Ask(list, LB_GETTOPINDEX, state.Top) && Ask(list, LB_GETITEMHEIGHT, state.ItemHeight);
}

Pixels ClientPixels(HWND list) {
  RECT rect;
  GetClientRect(list, &rect);
  MapWindowPoints(list, HWND_DESKTOP, reinterpret_cast<POINT*>(&rect), 2);
  return CaptureScreen(rect);
}

/// Rows (from the top of the list's inside) drawn in the highlight colour.
std::vector<int> HighlightedRows(const Pixels& pixels, int itemHeight) {
  std::vector<int> rows;
  const std::uint32_t highlight = Rgb(GetSysColor(COLOR_HIGHLIGHT));
  for (int row = 0; itemHeight > 0 && (row + 1) * itemHeight <= pixels.Height; ++row) {
    int marked = 0;
    const int y = row * itemHeight + itemHeight / 2;
    for (int x = 0; x < pixels.Width; ++x) marked += pixels.At(x, y) == highlight;
    if (marked * 3 >= pixels.Width) rows.push_back(row);
  }
  return rows;
}

bool StartProgram(const std::string& program, PROCESS_INFORMATION& started) {
  std::string folder = program.substr(0, program.find_last_of('\\'));
  std::string commandLine = "\"" + program + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  return CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                        nullptr, folder.c_str(), &startup, &started) != FALSE;
}

HWND LoadingList() {
  for (HWND window : TopWindows(pelagrimProcess, kWindowClass))
    if (HWND list = GetDlgItem(window, kMessageList)) return list;
  return nullptr;
}

}  // namespace

int RunLoadingChecks(const std::string& program, const std::string& folder) {
  PROCESS_INFORMATION started{};
  if (!StartProgram(program, started)) Fail("cannot start " + program);
  pelagrimProcess = started.dwProcessId;
  const auto begin = std::chrono::steady_clock::now();
  Tally tally;
  int samples = 0, wrong = 0;
  bool kept = false;
  HWND main = nullptr;
  while (!main && std::chrono::steady_clock::now() - begin < std::chrono::minutes(20)) {
    Sleep(100);
    for (HWND window : TopWindows(pelagrimProcess, kWindowClass)) {
      HWND selector = GetDlgItem(window, kSelector);
      if (selector && IsWindowEnabled(selector)) main = window;
    }
    HWND list = LoadingList();
    ListState state;
    if (main || !list || !ReadState(list, state) || state.Count < 2) continue;
    Pixels before = ClientPixels(list);
    ListState again;
    if (!ReadState(list, again) || again.Count != state.Count) continue;
    Pixels after = ClientPixels(list);
    // Only a list that stood still between the two looks is judged.
    if (before.Rgb != after.Rgb) continue;
    ++samples;
    std::vector<int> rows = HighlightedRows(after, static_cast<int>(state.ItemHeight));
    const bool right = state.Selected == state.Count - 1 && rows.size() == 1 &&
                       rows.front() == state.Selected - state.Top;
    if (!right && ++wrong <= 5)
      Say("loading window: " + std::to_string(state.Count) + " lines, line " +
          std::to_string(state.Selected) + " selected, top line " +
          std::to_string(state.Top) + ", " + std::to_string(rows.size()) +
          " rows drawn selected");
    if (!kept && samples >= 3) {
      kept = SaveBmp(CaptureWindow(GetAncestor(list, GA_ROOT)), folder + "loading-window.bmp");
      CheckControls(tally, GetAncestor(list, GA_ROOT), "loading-window");
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  Say("scan shown in " + std::to_string(seconds) + " s");
  tally.Check(main != nullptr, "the main window appeared after the scan");
  tally.Check(samples >= 3, "the LoadingWindow's MessageList was seen still " +
                                std::to_string(samples) + " times during the scan");
  tally.Check(wrong == 0, "the MessageList showed its last line selected, once, every time (" +
                              std::to_string(wrong) + " of " + std::to_string(samples) +
                              " looks wrong)");
  tally.Check(kept, "loading-window: screenshot kept");
  tally.Summary();
  if (main) PostMessageA(main, WM_CLOSE, 0, 0);
  WaitForSingleObject(started.hProcess, 30000);
  CloseHandle(started.hProcess);
  CloseHandle(started.hThread);
  return tally.Failed() == 0 ? 0 : 1;
}

}  // namespace winedriver
