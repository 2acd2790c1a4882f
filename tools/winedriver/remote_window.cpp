/*
 * Reads and drives another process's windows and common controls by sending them messages.
 * Controls that write their answer into a caller's buffer (status bar text, list view cells,
 * toolbar buttons and rectangles) get that buffer as a RemoteBlock allocated in the control's own
 * process. The caller writes any request into the block, passes its address in the message, then
 * reads the reply back. A RemoteBlock opens the owning process and commits its memory in the
 * constructor and frees both in the destructor, so each block lasts one query or one ListReader.
 */
#include "remote_window.h"

#include <cstdio>

namespace winedriver {

// If the process cannot be opened or the allocation fails, base_ stays null and Ok() is false;
// every later Write and Read then returns false without touching the process.
RemoteBlock::RemoteBlock(HWND window, std::size_t size) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE |
                             PROCESS_QUERY_INFORMATION,
                         FALSE, processId);
  if (process_)
    base_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
}

RemoteBlock::~RemoteBlock() {
  // MEM_RELEASE takes size 0 and frees the whole region committed in the constructor.
  if (base_) VirtualFreeEx(process_, base_, 0, MEM_RELEASE);
  if (process_) CloseHandle(process_);
}

// Succeeds only when every byte was copied, so a partial copy counts as failure; the caller keeps
// offset + size within the size given to the constructor.
bool RemoteBlock::Write(std::size_t offset, const void* data, std::size_t size) {
  SIZE_T done = 0;
  return base_ && WriteProcessMemory(process_, static_cast<char*>(base_) + offset, data, size,
                                     &done) &&
         done == size;
}

bool RemoteBlock::Read(std::size_t offset, void* data, std::size_t size) {
  SIZE_T done = 0;
  return base_ && ReadProcessMemory(process_, static_cast<char*>(base_) + offset, data, size,
                                    &done) &&
         done == size;
}

// Example: a tab between a and b comes out as a, backslash, t, b inside quotes, and a byte 0xE9
// comes out as \xE9; iterating as unsigned char makes %02X print two digits for bytes above 127.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"') {
      out += "\\\"";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 32 || c > 126) {
      // Room for the five characters of \xHH plus the terminator.
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

std::string WindowText(HWND window) {
  // Text longer than 1023 bytes is cut off, and the empty initial buffer gives an empty result if
  // nothing is written.
  char text[1024] = "";
  GetWindowTextA(window, text, sizeof text);
  return text;
}

std::string ClassOf(HWND window) {
  char name[128] = "";
  GetClassNameA(window, name, sizeof name);
  return name;
}

namespace {

struct TopSearch {
  DWORD Process;
  const char* ClassName;
  bool VisibleOnly;
  std::vector<HWND> Found;
};

// EnumWindows calls this once per top-level window; returning TRUE keeps it going so every match
// is collected, and the process test is skipped when Process is 0.
BOOL CALLBACK CollectTop(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<TopSearch*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if ((search->Process == 0 || process == search->Process) &&
      (!search->VisibleOnly || IsWindowVisible(window)) &&
      ClassOf(window) == search->ClassName)
    search->Found.push_back(window);
  return TRUE;
}

}  // namespace

std::vector<HWND> TopWindows(DWORD process, const char* className, bool visibleOnly) {
  TopSearch search{process, className, visibleOnly, {}};
  EnumWindows(&CollectTop, reinterpret_cast<LPARAM>(&search));
  return search.Found;
}

std::string MessageBoxText(HWND box) {
  std::string text;
  // Walks the direct children in z-order; each Static with text overwrites the one before, so the
  // last wins, and the result is empty when there is none.
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (ClassOf(child) == "Static" && !WindowText(child).empty()) text = WindowText(child);
  return text;
}

void PressOk(HWND box) {
  // Posts the WM_COMMAND a click on OK produces, then polls every 10 ms, at most 1000 times, until
  // the box is destroyed or hidden; it returns either way.
  PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
  for (int waited = 0; waited < 10000 && IsWindow(box) && IsWindowVisible(box); waited += 10)
    Sleep(10);
}

std::string StatusField(HWND statusBar, int field) {
  constexpr std::size_t kSize = 1024;
  RemoteBlock block(statusBar, kSize);
  if (!block.Ok()) return "<unreadable>";
  // The first byte is zeroed so that, if the status bar writes nothing, the read gives an empty
  // string.
  char zero = 0;
  block.Write(0, &zero, 1);
  SendMessageA(statusBar, SB_GETTEXTA, field, block.Address());
  char text[kSize] = "";
  // Reading kSize - 1 bytes into the zero-filled local buffer keeps it terminated even when the
  // remote text fills the block.
  block.Read(0, text, kSize - 1);
  return text;
}

int ListRowCount(HWND list) {
  return static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
}

// The block holds the LVITEMA at offset 0 followed by kText bytes for its text, and every Cell
// call reuses it.
ListReader::ListReader(HWND list) : list_(list), block_(list, sizeof(LVITEMA) + kText) {}

std::string ListReader::Cell(int row, int column) {
  if (!block_.Ok()) return "<unreadable>";
  LVITEMA item{};
  item.iSubItem = column;
  item.cchTextMax = kText;
  // pszText must be an address in the list's process, so it points into the block just after the
  // item.
  item.pszText = reinterpret_cast<char*>(block_.Address(sizeof(LVITEMA)));
  block_.Write(0, &item, sizeof item);
  char zero = 0;
  block_.Write(sizeof(LVITEMA), &zero, 1);
  SendMessageA(list_, LVM_GETITEMTEXTA, row, block_.Address());
  char text[kText] = "";
  block_.Read(sizeof(LVITEMA), text, kText - 1);
  return text;
}

std::vector<std::string> SelectorEntries(HWND selector) {
  // Each entry is shown in turn and read as the control's text (WM_GETTEXT
  // is carried between processes; GetWindowText would give the caption
  // kept at creation); the choice is put back afterwards
  // (setting it programmatically sends no notification).
  std::vector<std::string> entries;
  // When nothing is chosen this is CB_ERR (-1), and setting -1 back clears the selection again, so
  // the earlier state returns in both cases.
  LRESULT chosen = SendMessageA(selector, CB_GETCURSEL, 0, 0);
  int count = static_cast<int>(SendMessageA(selector, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    SendMessageA(selector, CB_SETCURSEL, i, 0);
    char text[512] = "";
    SendMessageA(selector, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    entries.push_back(text);
  }
  SendMessageA(selector, CB_SETCURSEL, chosen, 0);
  return entries;
}

std::vector<int> ToolbarButtons(HWND toolbar) {
  std::vector<int> ids;
  // TB_GETBUTTON fills a TBBUTTON in the toolbar's process; one block serves every index, and a
  // failed allocation ends the loop at once with an empty list.
  RemoteBlock block(toolbar, sizeof(TBBUTTON));
  int count = static_cast<int>(SendMessageA(toolbar, TB_BUTTONCOUNT, 0, 0));
  for (int i = 0; i < count && block.Ok(); ++i) {
    TBBUTTON button{};
    SendMessageA(toolbar, TB_GETBUTTON, i, block.Address());
    block.Read(0, &button, sizeof button);
    if (!(button.fsStyle & BTNS_SEP)) ids.push_back(button.idCommand);
  }
  return ids;
}

bool ClickToolbarButton(HWND toolbar, int commandId) {
  // An unknown command id gives -1 and returns false before any memory is allocated.
  int index = static_cast<int>(SendMessageA(toolbar, TB_COMMANDTOINDEX, commandId, 0));
  if (index < 0) return false;
  RemoteBlock block(toolbar, sizeof(RECT));
  if (!block.Ok() || !SendMessageA(toolbar, TB_GETITEMRECT, index, block.Address())) return false;
  RECT rect{};
  block.Read(0, &rect, sizeof rect);
  // The centre of the button in client coordinates: left 24, right 47, top 2, bottom 24 gives (35,
  // 13).
  LPARAM at = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  // Move, down and up are posted in this order, so the toolbar sees a hover, a press and a release
  // at the same point.
  PostMessageA(toolbar, WM_MOUSEMOVE, 0, at);
  PostMessageA(toolbar, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageA(toolbar, WM_LBUTTONUP, 0, at);
  return true;
}

}  // namespace winedriver
