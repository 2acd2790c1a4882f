// The LoadingWindow during a long scan: its MessageList must show the
// messages with the last one selected, once, repainted as lines come.
// The list changes many times a second, so no look waits for it to stand
// still: its count and selection are read so that they belong together,
// and its pixels are taken while the program's thread is suspended.

#include <algorithm>
#include <chrono>

#include "control_checks.h"
#include "driver_steps.h"
#include "screen_capture.h"
#include "visual_checks.h"

namespace winedriver {
namespace {

constexpr int kMessageList = 22;

bool Ask(HWND list, UINT message, LRESULT& answer) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutA(list, message, 0, 0, SMTO_ABORTIFHUNG, 2000, &result)) return false;
  answer = static_cast<LRESULT>(result);
  return true;
}

/// The list's line count and selected line, read as one: the program adds
/// lines and selects the newest in one step, so a selection that is the
/// same before and after the count was asked for belongs to that count.
bool ReadSelection(HWND list, LRESULT& count, LRESULT& selected) {
  LRESULT again = 0;
  return Ask(list, LB_GETCURSEL, selected) && Ask(list, LB_GETCOUNT, count) &&
         Ask(list, LB_GETCURSEL, again) && again == selected;
}

Pixels ClientPixels(HWND list) {
  RECT rect;
  GetClientRect(list, &rect);
  MapWindowPoints(list, HWND_DESKTOP, reinterpret_cast<POINT*>(&rect), 2);
  return CaptureScreen(rect);
}

struct DrawnRows {
  std::vector<int> Highlighted;  // rows drawn in the highlight colour
  int LastWithText = -1;         // the lowest row with anything on it
};

/// Rows of the list's inside, from its top, as they are on the screen.
DrawnRows ReadRows(const Pixels& pixels, int itemHeight) {
  DrawnRows drawn;
  const std::uint32_t highlight = Rgb(GetSysColor(COLOR_HIGHLIGHT));
  const std::uint32_t background = Rgb(GetSysColor(COLOR_WINDOW));
  for (int row = 0; itemHeight > 0 && row * itemHeight < pixels.Height; ++row) {
    int marked = 0, other = 0;
    const int bottom = std::min(pixels.Height, (row + 1) * itemHeight);
    for (int y = row * itemHeight; y < bottom; ++y)
      for (int x = 0; x < pixels.Width; ++x) {
        const std::uint32_t colour = pixels.At(x, y);
        marked += y == row * itemHeight + itemHeight / 2 && colour == highlight;
        other += colour != background;
      }
    if (marked * 3 >= pixels.Width) drawn.Highlighted.push_back(row);
    if (other > 0) drawn.LastWithText = row;
  }
  return drawn;
}

/// Whether the list is what the screen shows at its centre and corners.
bool OnTopOfAll(HWND list) {
  RECT rect;
  GetClientRect(list, &rect);
  MapWindowPoints(list, HWND_DESKTOP, reinterpret_cast<POINT*>(&rect), 2);
  for (POINT point : {POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2},
                      POINT{rect.left + 1, rect.top + 1}, POINT{rect.right - 2, rect.top + 1},
                      POINT{rect.left + 1, rect.bottom - 2}, POINT{rect.right - 2, rect.bottom - 2}})
    if (WindowFromPoint(point) != list) return false;
  return true;
}

/// The list's inside as the screen shows it with the program's thread held
/// still, so the picture is never one taken half way through a repaint;
/// false if the list is no longer shown.
bool CaptureHeld(HANDLE thread, HWND list, Pixels& pixels) {
  bool shown = false;
  WithThreadHeld(thread, [&] {
    // At the end of the scan the window goes away or the main window comes
    // over it: what shows there then is another window.
    shown = IsWindowVisible(list) != FALSE && OnTopOfAll(list);
    if (!shown) return;
    // The program cannot change the screen now, but the display may still
    // be putting up what it sent last: a picture counts once it holds.
    pixels = ClientPixels(list);
    for (int look = 0; look < 10; ++look) {
      Sleep(20);
      Pixels again = ClientPixels(list);
      if (again.Rgb == pixels.Rgb) return;
      pixels = std::move(again);
    }
    shown = false;
  });
  return shown;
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
  // Two kinds of look: the list's own answers (count and selection) and its
  // pixels, taken while the program's thread is held still.
  int answers = 0, wrongAnswers = 0, pictures = 0, wrongPictures = 0;
  bool kept = false;
  HWND main = nullptr;
  LRESULT itemHeight = 0;
  while (!main && std::chrono::steady_clock::now() - begin < std::chrono::minutes(20)) {
    Sleep(10);
    for (HWND window : TopWindows(pelagrimProcess, kWindowClass)) {
      HWND selector = GetDlgItem(window, kSelector);
      if (selector && IsWindowEnabled(selector)) main = window;
    }
    HWND list = LoadingList();
    if (main || !list) continue;
    LRESULT count = 0, selected = 0;
    if (!ReadSelection(list, count, selected) || count < 2) continue;
    ++answers;
    if (selected != count - 1 && ++wrongAnswers <= 5)
      Say("loading window: " + std::to_string(count) + " lines, line " +
          std::to_string(selected) + " selected");
    if (itemHeight <= 0 && !Ask(list, LB_GETITEMHEIGHT, itemHeight)) continue;
    Pixels pixels;
    if (!CaptureHeld(started.hThread, list, pixels)) continue;
    ++pictures;
    // The selected line is drawn once, and it is the last line drawn.
    const DrawnRows rows = ReadRows(pixels, static_cast<int>(itemHeight));
    const bool right = rows.Highlighted.size() == 1 &&
                       rows.Highlighted.front() >= rows.LastWithText;
    if (!right && ++wrongPictures <= 5) {
      SaveBmp(pixels, folder + "loading-wrong-" + std::to_string(wrongPictures) + ".bmp");
      Say("loading window, picture " + std::to_string(pictures) + ": " +
          std::to_string(rows.Highlighted.size()) +
          " rows drawn selected, the last drawn row is row " +
          std::to_string(rows.LastWithText) + " (" + std::to_string(count) + " lines)");
    }
    if (!kept && pictures >= 3) {
      kept = SaveBmp(CaptureWindow(GetAncestor(list, GA_ROOT)), folder + "loading-window.bmp");
      CheckControls(tally, GetAncestor(list, GA_ROOT), "loading-window");
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  Say("scan shown in " + std::to_string(seconds) + " s");
  tally.Check(main != nullptr, "the main window appeared after the scan");
  tally.Check(answers >= 3 && pictures >= 3,
              "the LoadingWindow's MessageList was looked at during the scan (" +
                  std::to_string(answers) + " answers, " + std::to_string(pictures) +
                  " pictures)");
  tally.Check(wrongAnswers == 0, "the MessageList had its last line selected every time (" +
                                     std::to_string(wrongAnswers) + " of " +
                                     std::to_string(answers) + " answers wrong)");
  tally.Check(wrongPictures == 0,
              "the MessageList showed its last line selected, once, every time (" +
                  std::to_string(wrongPictures) + " of " + std::to_string(pictures) +
                  " pictures wrong)");
  tally.Check(kept, "loading-window: screenshot kept");
  tally.Summary();
  if (main) PostMessageA(main, WM_CLOSE, 0, 0);
  WaitForSingleObject(started.hProcess, 30000);
  CloseHandle(started.hProcess);
  CloseHandle(started.hThread);
  return tally.Failed() == 0 ? 0 : 1;
}

}  // namespace winedriver
