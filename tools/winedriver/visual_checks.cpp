// The visual end-to-end checks: one table of the windows and states a
// player meets; for each, the driver brings it up as a user would, checks
// its controls (control_checks.h) and keeps a screenshot. Then the layout
// after size changes, the progress bar's colours, and the keyboard.

#include "visual_checks.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>
#include <vector>

#include "control_checks.h"
#include "driver_steps.h"
#include "screen_capture.h"

namespace winedriver {
namespace {

constexpr int kProgressBar = 10;
constexpr std::uint32_t kGreen = 0x00C000, kBlack = 0x000000, kPurple = 0x9F009F;

struct Run {
  Tally Checks;
  std::string Folder;
  HWND Main = nullptr;
};

void Screenshot(Run& run, HWND window, const std::string& shot) {
  Settle();
  run.Checks.Check(SaveBmp(CaptureWindow(window), run.Folder + shot + ".bmp"),
                   shot + ": screenshot kept");
}

HWND FocusOfProgram() {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  HWND any = WindowWithChild(kSelector);
  DWORD thread = any ? GetWindowThreadProcessId(any, nullptr) : 0;
  return thread && GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
}

/// Presses a key (with Shift when told) on the keyboard, into the window
/// that has the focus, as a person would.
void TypeKey(WORD key, bool shift = false) {
  std::vector<INPUT> inputs;
  auto add = [&](WORD vk, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    inputs.push_back(input);
  };
  if (shift) add(VK_SHIFT, false);
  add(key, false);
  add(key, true);
  if (shift) add(VK_SHIFT, true);
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  Sleep(300);
}

/// The same into window, brought to the front first.
void PressKey(HWND window, WORD key, bool shift = false) {
  SetForegroundWindow(window);
  TypeKey(key, shift);
}

void Click(HWND window, int id) { PostMessageA(GetDlgItem(window, id), BM_CLICK, 0, 0); }

/// Opens row `row` of list view `view` as a user does with the keyboard:
/// the row is selected and Enter pressed on it.
void OpenRow(HWND main, int view, int row) {
  HWND list = GetDlgItem(main, view);
  RemoteBlock block(list, sizeof(LVITEMA));
  LVITEMA item{};
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  block.Write(0, &item, sizeof item);
  SendMessageA(list, LVM_SETITEMSTATE, row, block.Address());
  PostMessageA(list, WM_KEYDOWN, VK_RETURN, 0);
  PostMessageA(list, WM_KEYUP, VK_RETURN, 0);
}

HWND OpenByTool(HWND main, int tool, int child) {
  if (!ActUntil([&] { ClickTool(main, tool); }, [&] { return ShownWindowWithChild(child); }))
    Fail("toolbar button " + std::to_string(tool) + " did not open its window");
  Settle();
  return ShownWindowWithChild(child);
}

void CloseBy(HWND window, int button) {
  if (!ActUntil([&] { Click(window, button); }, [&] { return !IsWindowVisible(window); }))
    Fail("button " + std::to_string(button) + " did not close its window");
  Settle();
}

HWND OpenViewer(HWND main, int entry, int view, int child) {
  Select(main, entry, view);
  if (!ActUntil([&] { OpenRow(main, view, 0); }, [&] { return ShownWindowWithChild(child); }))
    Fail("row 0 of view " + std::to_string(view) + " opened no viewer");
  Settle();
  return ShownWindowWithChild(child);
}

/// One row of the table: a window in one state.
struct Shot {
  const char* Name;
  HWND (*Open)(HWND main);     // brings the window up in its state
  void (*Leave)(HWND window);  // puts it away again; may be null
  int EmptyPicture = 0;        // a picture control that shows the empty icon here
};

HWND MainList(HWND main, int entry, int view) {
  Select(main, entry, view);
  return main;
}

template <int Option>
HWND CheckWith(HWND main) {
  HWND check = OpenByTool(main, 74, 700);
  Click(check, Option);
  Settle();
  return check;
}

void CancelCheck(HWND check) { CloseBy(check, 701); }
// The check dialog's picture: the all-checks icon, or the empty icon while
// a single check is chosen.
constexpr int kCheckPicture = 719;
void CancelSearch(HWND search) { CloseBy(search, 602); }
void HideViewer(HWND viewer) { PostMessageA(viewer, WM_CLOSE, 0, 0); Settle(); }

HWND SearchWith(HWND main, std::initializer_list<int> options) {
  HWND search = OpenByTool(main, 75, 600);
  for (int option : options) {
    Click(search, option);
    Settle();
  }
  return search;
}

const Shot kShots[] = {
    {"main-playable-skins", [](HWND m) { return MainList(m, 0, 2); }, nullptr},
    {"main-playable-cmx", [](HWND m) { return MainList(m, 1, 5); }, nullptr},
    {"main-playable-skn", [](HWND m) { return MainList(m, 2, 6); }, nullptr},
    {"main-playable-bmp", [](HWND m) { return MainList(m, 3, 7); }, nullptr},
    {"main-other-skins", [](HWND m) { return MainList(m, 5, 8); }, nullptr},
    {"viewer-bmp", [](HWND m) { return OpenViewer(m, 3, 7, 300); }, HideViewer},
    {"viewer-cmx", [](HWND m) { return OpenViewer(m, 1, 5, 400); }, HideViewer},
    {"viewer-skn", [](HWND m) { return OpenViewer(m, 2, 6, 500); }, HideViewer},
    {"about", [](HWND m) { return OpenByTool(m, 81, 100); },
     [](HWND about) { CloseBy(about, 100); }},
    {"check-rore-vedaviduzode", CheckWith<702>, CancelCheck},
    {"check-bad-cmx", CheckWith<703>, CancelCheck, kCheckPicture},
    {"check-blank-faces", CheckWith<704>, CancelCheck, kCheckPicture},
    {"check-all-grey", CheckWith<705>, CancelCheck, kCheckPicture},
    {"check-all-black", CheckWith<706>, CancelCheck, kCheckPicture},
    {"check-bad-bmp", CheckWith<707>, CancelCheck, kCheckPicture},
    {"check-id-conflicts", CheckWith<708>, CancelCheck, kCheckPicture},
    {"check-replacement", CheckWith<709>, CancelCheck, kCheckPicture},
    {"check-unused-bmp", CheckWith<710>, CancelCheck, kCheckPicture},
    {"search-defaults", [](HWND m) { return SearchWith(m, {}); }, CancelSearch},
    {"search-male-clothing", [](HWND m) { return SearchWith(m, {604, 611, 619, 628}); },
     CancelSearch},
    {"search-girl-clothing", [](HWND m) { return SearchWith(m, {605, 614, 620, 627}); },
     CancelSearch},
    {"search-cat", [](HWND m) { return SearchWith(m, {603, 615, 618}); }, CancelSearch},
};

void RunShot(Run& run, const Shot& shot) {
  HWND window = shot.Open(run.Main);
  CheckControls(run.Checks, window, shot.Name, shot.EmptyPicture);
  Screenshot(run, window, shot.Name);
  if (shot.Leave) shot.Leave(window);
}

// ---------------------------------------------------------------- layout

/// The window's inner size and its controls' rectangles, as
/// "layout WIN STEP W H" and one "rect ID X Y W H" per control.
std::vector<std::string> LayoutLines(HWND window, int windowId, const std::string& step,
                                     std::initializer_list<int> ids) {
  RECT client;
  GetClientRect(window, &client);
  std::vector<std::string> lines = {"layout " + std::to_string(windowId) + " " + step + " " +
                                    std::to_string(client.right) + " " +
                                    std::to_string(client.bottom)};
  for (int id : ids) {
    HWND control = GetDlgItem(window, id);
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&rect), 2);
    lines.push_back("rect " + std::to_string(id) + " " + std::to_string(rect.left) + " " +
                    std::to_string(rect.top) + " " + std::to_string(rect.right - rect.left) +
                    " " + std::to_string(rect.bottom - rect.top));
  }
  return lines;
}

void SetInner(HWND window, int width, int height) {
  RECT outer{0, 0, width, height};
  AdjustWindowRectEx(&outer, GetWindowLongA(window, GWL_STYLE), FALSE,
                     GetWindowLongA(window, GWL_EXSTYLE));
  SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

/// Changes the size with no other input, then waits until the program has
/// answered again and the layout holds still; prints the layout for the
/// headless run of the same steps (tests/wine/visual_layout.py). The size
/// change reaches the program as a sent message; the program must lay the
/// window out on its own, with nothing else to wake it.
void SizeStep(Run& run, HWND window, int windowId, const std::string& step,
              const std::function<void()>& act, std::initializer_list<int> ids) {
  const DWORD start = GetTickCount();
  act();
  std::vector<std::string> seen;
  bool settled = false;
  for (int look = 0; look < 50 && !settled; ++look) {
    Sleep(100);
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &answer)) break;
    std::vector<std::string> now = LayoutLines(window, windowId, step, ids);
    settled = look > 0 && now == seen;
    seen = std::move(now);
  }
  run.Checks.Check(settled, "window " + std::to_string(windowId) + " holds still after " + step);
  Say("settled " + std::to_string(windowId) + " " + step + " in " +
      std::to_string(GetTickCount() - start) + " ms");
  for (const std::string& line : seen) Say(line);
}

/// Brings a window to the front, as the user's click on it would, so its
/// screenshot shows it whole.
void FrontWindow(HWND window) {
  SetForegroundWindow(window);
  Settle();
}

void LayoutSteps(Run& run) {
  HWND main = run.Main;
  Select(main, 0, 2);
  RECT bar;
  GetWindowRect(Toolbar(main), &bar);
  Say("toolbar-height " + std::to_string(bar.bottom - bar.top));
  const auto ids = {3, 10, 2, 5, 6, 7, 8, 9, 52};
  SizeStep(run, main, 0, "size", [&] { SetInner(main, 760, 540); }, ids);
  Screenshot(run, main, "main-resized");
  SizeStep(run, main, 0, "size", [&] { SetInner(main, 1, 1); }, ids);
  Screenshot(run, main, "main-smallest");
  SizeStep(run, main, 0, "size", [&] { ShowWindow(main, SW_MAXIMIZE); }, ids);
  Screenshot(run, main, "main-maximised");
  SizeStep(run, main, 0, "size", [&] { ShowWindow(main, SW_RESTORE); }, ids);
  SizeStep(run, main, 0, "minimize", [&] { ShowWindow(main, SW_MINIMIZE); }, ids);
  SizeStep(run, main, 0, "restore", [&] { ShowWindow(main, SW_RESTORE); }, ids);
  Screenshot(run, main, "main-restored");
  SizeStep(run, main, 0, "size", [&] { SetInner(main, 600, 420); }, ids);

  HWND cmx = OpenViewer(main, 1, 5, 400);
  FrontWindow(cmx);
  SizeStep(run, cmx, 4, "size", [&] { SetInner(cmx, 520, 380); }, {400});
  Screenshot(run, cmx, "viewer-cmx-resized");
  SizeStep(run, cmx, 4, "size", [&] { SetInner(cmx, 260, 160); }, {400});
  HideViewer(cmx);
  HWND skn = OpenViewer(main, 2, 6, 500);
  FrontWindow(skn);
  SizeStep(run, skn, 5, "size", [&] { SetInner(skn, 480, 300); }, {500});
  Screenshot(run, skn, "viewer-skn-resized");
  SizeStep(run, skn, 5, "size", [&] { SetInner(skn, 240, 140); }, {500});
  HideViewer(skn);
}

// ---------------------------------------------------------------- progress

/// Colours seen inside the progress bar at its left and right ends.
struct BarColours {
  std::set<std::uint32_t> Seen;
  int Looks = 0;  // looks that found the bar shown
  void Add(const std::vector<std::uint32_t>& colours) {
    Looks += !colours.empty();
    Seen.insert(colours.begin(), colours.end());
  }
  bool Only(std::initializer_list<std::uint32_t> allowed) const {
    for (std::uint32_t colour : Seen)
      if (std::find(allowed.begin(), allowed.end(), colour) == allowed.end()) return false;
    return !Seen.empty();
  }
  std::string Text() const {
    std::string text;
    char hex[16];
    for (std::uint32_t colour : Seen) {
      std::snprintf(hex, sizeof hex, " %06X", static_cast<unsigned>(colour));
      text += hex;
    }
    return text;
  }
};

/// The progress bar's colours at its left and right ends, if it is shown
/// and painted.
std::vector<std::uint32_t> BarEnds(HWND main) {
  HWND bar = GetDlgItem(main, kProgressBar);
  // A bar waiting for its paint (just shown, or uncovered by the closing
  // dialog) still shows what was there before.
  if (!bar || !IsWindowVisible(bar) || GetUpdateRect(bar, nullptr, FALSE)) return {};
  RECT rect;
  GetWindowRect(bar, &rect);
  // A window still over the bar (the check dialog while it closes, a message
  // box) would be read in its place: only a bar on top at both ends is read.
  const int y = (rect.bottom - rect.top) / 2;
  for (const int x : {3, static_cast<int>(rect.right - rect.left) - 4}) {
    if (WindowFromPoint(POINT{rect.left + x, rect.top + y}) != bar) return {};
  }
  Pixels pixels = CaptureScreen(rect);
  if (pixels.Width < 8) return {};
  return {pixels.At(3, pixels.Height / 2), pixels.At(pixels.Width - 4, pixels.Height / 2)};
}

HWND ProgramBox() {
  auto boxes = TopWindows(pelagrimProcess, "#32770");
  return boxes.empty() ? nullptr : boxes.front();
}

/// Starts a check with start, then answers the program's message boxes
/// (Yes where asked) while it runs, sampling the progress bar all the
/// while, until the program is idle again. The removal-list save follows the check: from the first
/// purple pixel on, the samples are the save's. A box whose text says files
/// were removed is shown at the end of the save, with the bar still in its
/// save colours.
/// How long the program runs on its own after the check dialog has gone,
/// so that what it covered is painted again before the first look.
constexpr DWORD kRepaintWait = 30;
/// How long after one of the program's windows over the bar has gone a look
/// that sees a colour no bar has is taken for that window's leftover picture.
constexpr DWORD kLeftoverTime = 300;

void WatchCheck(Run& run, HWND dialog, const std::function<void()>& start, BarColours& check,
                BarColours& save) {
  // The check of a small game is over in a moment: the program is held
  // still for most of the time, so it runs in slow motion and repaints its
  // bar (which it does at most every 50 ms) many times on the way, and each
  // look sees a finished picture.
  HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME | THREAD_GET_CONTEXT, FALSE,
                             GetWindowThreadProcessId(run.Main, nullptr));
  // Started with the program held, so that not even the first moment of
  // the check runs unwatched.
  WithThreadHeld(thread, start);
  const DWORD began = GetTickCount();
  DWORD busyAt = began;
  bool saving = false, saved = false, dialogGone = false;
  DWORD uncoveredAt = 0;  // when the dialog or a message box was last gone
  while (GetTickCount() - began < 120000 && GetTickCount() - busyAt < 5000) {
    // Where the dialog was, the screen keeps its picture until the program,
    // running, hears that the main window is uncovered and repaints it: the
    // program runs on its own for a moment before the first look after the
    // dialog has gone.
    if (!dialogGone) {
      if (IsWindowVisible(dialog)) {
        WithThreadHeld(thread, [] { Sleep(25); });
        Sleep(1);
        continue;
      }
      dialogGone = true;
      Sleep(kRepaintWait);
      uncoveredAt = GetTickCount();
    }
    HWND box = ProgramBox();
    if (!box) {
      if (!saved) {
        std::vector<std::uint32_t> ends;
        WithThreadHeld(thread, [&] {
          ends = BarEnds(run.Main);
          Sleep(25);
        });
        // Where a window was, the screen keeps its picture until the
        // program, running again, repaints what it covered.
        const bool barColours = std::all_of(ends.begin(), ends.end(), [](std::uint32_t c) {
          return c == kGreen || c == kBlack || c == kPurple;
        });
        if (!barColours && GetTickCount() - uncoveredAt < kLeftoverTime) ends.clear();
        saving = saving || std::find(ends.begin(), ends.end(), kPurple) != ends.end();
        (saving ? save : check).Add(ends);
      }
      if (IsWindowVisible(GetDlgItem(run.Main, kProgressBar))) busyAt = GetTickCount();
      Sleep(1);
      continue;
    }
    busyAt = GetTickCount();
    const std::string text = MessageBoxText(box);
    if (text.find("removed") != std::string::npos) {
      saved = true;
      save.Add(BarEnds(run.Main));
      Screenshot(run, run.Main, "main-removal-list-saved");
    }
    Say("message " + Quoted(WindowText(box)) + " " + Quoted(text));
    if (GetDlgItem(box, IDYES)) {
      PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED),
                   reinterpret_cast<LPARAM>(GetDlgItem(box, IDYES)));
      WaitUntil([box] { return !IsWindow(box) || !IsWindowVisible(box); }, 10000);
    } else {
      PressOk(box);
    }
    uncoveredAt = GetTickCount();
  }
  if (thread) CloseHandle(thread);
}

// ---------------------------------------------------------------- keyboard

void CheckFocus(Run& run, HWND window, int id, const std::string& what) {
  HWND focus = FocusOfProgram();
  run.Checks.Check(focus == GetDlgItem(window, id),
                   what + ": the focus is on control " + std::to_string(id) + " (it is on " +
                       std::to_string(focus ? GetDlgCtrlID(focus) : -1) + ")");
}

void CheckDialogKeys(Run& run) {
  HWND main = run.Main;
  HWND check = OpenByTool(main, 74, 700);
  Click(check, 702);
  Settle();
  CheckFocus(run, check, 702, "check dialog opened");
  PressKey(check, VK_TAB);
  CheckFocus(run, check, 700, "check dialog, Tab");
  PressKey(check, VK_TAB, true);
  CheckFocus(run, check, 702, "check dialog, Shift+Tab");
  for (int down = 0; down < 5; ++down) PressKey(check, VK_DOWN);
  CheckFocus(run, check, 707, "check dialog, five times Down");
  run.Checks.Check(SendMessageA(GetDlgItem(check, 707), BM_GETCHECK, 0, 0) == BST_CHECKED &&
                       IsWindowEnabled(GetDlgItem(check, 714)),
                   "check dialog, Down chose \"  Bad BMP's\" and enabled its box");
  PressKey(check, VK_TAB);
  CheckFocus(run, check, 714, "check dialog, Tab to the chosen check's box");
  PressKey(check, VK_ESCAPE);
  run.Checks.Check(WaitUntil([check] { return !IsWindowVisible(check); }, 5000),
                   "check dialog, Escape closed it");
  Settle();
  run.Checks.Check(WindowText(main).find("Skin File Check Cancelled") != std::string::npos,
                   "check dialog, Escape cancelled (title " + Quoted(WindowText(main)) + ")");

  check = OpenByTool(main, 74, 700);
  BarColours during, saving;
  SetForegroundWindow(check);
  WatchCheck(run, check, [] { TypeKey(VK_RETURN); }, during, saving);
  run.Checks.Check(WaitUntil([check] { return !IsWindowVisible(check); }, 5000),
                   "check dialog, Enter pressed Check");
  run.Checks.Check(during.Only({kGreen, kBlack}) && during.Seen.count(kGreen),
                   "progress bar during the check is green on black (seen" + during.Text() + " in " +
                       std::to_string(during.Looks) + " looks)");
  run.Checks.Check(saving.Only({kPurple, kGreen}) && saving.Seen.count(kPurple),
                   "progress bar of the removal-list save is purple on green (seen" +
                       saving.Text() + ")");
  Settle();
  CheckControls(run.Checks, main, "main-check-results");
  Screenshot(run, main, "main-check-results");
}

void SearchDialogKeys(Run& run) {
  HWND main = run.Main;
  HWND search = OpenByTool(main, 75, 600);
  CheckFocus(run, search, 600, "search dialog opened");
  PressKey(search, VK_TAB);
  HWND focus = FocusOfProgram();
  int focused = focus ? GetDlgCtrlID(focus) : -1;
  run.Checks.Check(focused >= 603 && focused <= 606 &&
                       SendMessageA(focus, BM_GETCHECK, 0, 0) == BST_CHECKED,
                   "search dialog, Tab went to the chosen file type (" +
                       std::to_string(focused) + ")");
  PressKey(search, VK_TAB, true);
  CheckFocus(run, search, 600, "search dialog, Shift+Tab");
  PressKey(search, VK_ESCAPE);
  run.Checks.Check(WaitUntil([search] { return !IsWindowVisible(search); }, 5000),
                   "search dialog, Escape closed it");
  Settle();
  run.Checks.Check(WindowText(main).find("Search Cancelled") != std::string::npos,
                   "search dialog, Escape cancelled (title " + Quoted(WindowText(main)) + ")");

  // The dialog keeps the options of the last search: back to the defaults,
  // then into the text field as a user clicks into it.
  search = SearchWith(main, {603, 608, 618});
  HWND entry = GetDlgItem(search, 600);
  PostMessageA(entry, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  PostMessageA(entry, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  Settle();
  CheckFocus(run, search, 600, "search dialog, a click into the text field");
  SendMessageA(GetDlgItem(search, 600), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("b0"));
  PressKey(search, VK_RETURN);
  run.Checks.Check(WaitUntil([search] { return !IsWindowVisible(search); }, 5000),
                   "search dialog, Enter in the text field searched");
  HWND results = GetDlgItem(main, 9);
  run.Checks.Check(WaitUntil([results] { return IsWindowVisible(results) != FALSE; }, 20000) &&
                       ListRowCount(results) > 0,
                   "search dialog, the search results are shown");
  Settle();
  CheckControls(run.Checks, main, "main-search-results");
  Screenshot(run, main, "main-search-results");
}

}  // namespace

int RunVisualChecks(const std::string& folder) {
  Run run;
  run.Folder = folder;
  run.Main = WaitForMainWindow();
  if (!run.Main) Fail("the main window did not appear");
  GetWindowThreadProcessId(run.Main, &pelagrimProcess);
  Settle();
  for (const Shot& shot : kShots) RunShot(run, shot);
  LayoutSteps(run);
  CheckDialogKeys(run);
  SearchDialogKeys(run);
  run.Checks.Summary();
  PostMessageA(run.Main, WM_CLOSE, 0, 0);
  return run.Checks.Failed() == 0 ? 0 : 1;
}

}  // namespace winedriver
