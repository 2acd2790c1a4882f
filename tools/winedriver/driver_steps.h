#pragma once
// Steps a user takes in the program, shared by the driver's runs.

#include <functional>
#include <string>

#include "remote_window.h"

namespace winedriver {

inline constexpr char kWindowClass[] = "PelagrimWindow";
inline constexpr int kSelector = 3;
/// The program's process, once its main window is found.
extern DWORD pelagrimProcess;

/// Prints a line of the driver's output at once.
void Say(const std::string& line);
/// Prints "FAILED: why" and ends the driver with status 1.
[[noreturn]] void Fail(const std::string& why);

/// Polls until found() gives a window or the time is up.
HWND WaitFor(const std::function<HWND()>& found, int milliseconds);
bool WaitUntil(const std::function<bool()>& done, int milliseconds);
/// Does what a user does when a click seems lost (the program drops input
/// that arrives while it is busy): tries again, up to three times, until
/// the expected change is seen.
bool ActUntil(const std::function<void()>& act, const std::function<bool()>& done);

/// The program's top-level window that holds a child with this id, shown or hidden.
HWND WindowWithChild(int childId);
/// The program's window holding the child, once it is shown.
HWND ShownWindowWithChild(int childId);
/// Lets the program finish what it is doing.
void Settle();
/// Runs look with the program's thread suspended and really stopped, so
/// that what the screen shows cannot change half way; false if the thread
/// could not be suspended (look did not run).
bool WithThreadHeld(HANDLE thread, const std::function<void()>& look);

HWND Toolbar(HWND main);
void ClickTool(HWND main, int id);
/// Chooses a ListSelector entry and waits for its list view to show.
void Select(HWND main, int entry, int view);

/// Prints a message box as "message TITLE TEXT" and presses its OK button.
void ConfirmMessageBox(HWND box);
/// Waits for the message box the program shows, prints it and presses OK.
void AnswerMessageBox();
/// Waits for the main window to be ready; message boxes shown during the
/// start-up are printed and confirmed on the way.
HWND WaitForMainWindow();
/// Prints "screenshot" and waits until the flag file exists.
void WaitForFlag(const char* flag);

}  // namespace winedriver
