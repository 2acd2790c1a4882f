#pragma once
// Reading and operating another program's windows through window messages,
// as a user's tools would: common controls keep their data in their own
// process, so their answers are read through memory lent in that process.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

namespace winedriver {

/// A block of memory inside the process that owns a window.
class RemoteBlock {
 public:
  RemoteBlock(HWND window, std::size_t size);
  ~RemoteBlock();
  RemoteBlock(const RemoteBlock&) = delete;
  RemoteBlock& operator=(const RemoteBlock&) = delete;
  bool Ok() const { return base_ != nullptr; }
  LPARAM Address(std::size_t offset = 0) const {
    return reinterpret_cast<LPARAM>(static_cast<char*>(base_) + offset);
  }
  bool Write(std::size_t offset, const void* data, std::size_t size);
  bool Read(std::size_t offset, void* data, std::size_t size);

 private:
  HANDLE process_ = nullptr;
  void* base_ = nullptr;
};

/// Text in the form of the headless runner's transcript: printable ASCII as
/// it is, '"' as \", LF, CR and TAB as \n, \r, \t, other bytes as \xHH.
std::string Quoted(const std::string& text);

std::string WindowText(HWND window);
std::string ClassOf(HWND window);

/// Top-level windows of the given class in the given process (any process
/// for 0), only the visible ones unless told otherwise.
std::vector<HWND> TopWindows(DWORD process, const char* className, bool visibleOnly = true);

/// The text of a message box: its last static text that is not empty.
std::string MessageBoxText(HWND box);
/// Presses a message box's OK button and waits up to ten seconds for the
/// box to go.
void PressOk(HWND box);

std::string StatusField(HWND statusBar, int field);
int ListRowCount(HWND list);

/// Reads the texts of a list view's cells through one block lent in the
/// list's process.
class ListReader {
 public:
  explicit ListReader(HWND list);
  std::string Cell(int row, int column);

 private:
  static constexpr std::size_t kText = 512;
  HWND list_;
  RemoteBlock block_;
};
std::vector<std::string> SelectorEntries(HWND selector);

/// Command ids of the toolbar's buttons in order, separators left out.
std::vector<int> ToolbarButtons(HWND toolbar);
/// Presses a toolbar button with the mouse (button down and up over it).
bool ClickToolbarButton(HWND toolbar, int commandId);

}  // namespace winedriver
