// The main window's toolbar (with tool tips) and the status bars.

#include "platform/win32/win32_platform.h"

#include <numeric>

namespace pelagrim {
namespace {

// Child ids of the bars, apart from the program's control ids.
constexpr int kToolbarChildId = 0xE001;
constexpr int kStatusBarChildId = 0xE002;
constexpr int kToolIconSize = 16;
constexpr int kSeparatorWidth = 8;
// Highest field index SetStatusText accepts, so a window's StatusFields holds at most 256 entries.
constexpr int kLastStatusField = 255;

}  // namespace

// Only one toolbar exists for the whole platform: a second call fails while toolbar_ is set,
// whichever window asks. The image list is made once and destroyed only in the destructor, so a
// toolbar created again after its window was destroyed reuses it and the images already in it.
bool Win32Platform::CreateToolbar(int window) {
  TopWindow* top = FindTop(window);
  if (!top || toolbar_) return false;
  HWND toolbar = CreateWindowExA(
      0, TOOLBARCLASSNAMEA, nullptr,
      WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_TOP, 0, 0,
      0, 0, top->Hwnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kToolbarChildId)), instance_,
      nullptr);
  if (!toolbar) return false;
  SendMessageA(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  SendMessageA(toolbar, TB_SETBITMAPSIZE, 0, MAKELPARAM(kToolIconSize, kToolIconSize));
  if (!toolbarImages_)
    toolbarImages_ =
        ImageList_Create(kToolIconSize, kToolIconSize, ILC_COLOR32 | ILC_MASK, 16, 8);
  SendMessageA(toolbar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(toolbarImages_));
  // The system's standard pictures (Find, Copy, ...) go first into the
  // toolbar's image list; the program's icons follow them.
  standardImagesBase_ = ImageList_GetImageCount(toolbarImages_);
  // The count taken just before loading is the index of the first standard picture; with 3 program
  // icons already in the list, the Find picture sits at 3 + STD_FIND.
  SendMessageA(toolbar, TB_LOADIMAGES, IDB_STD_SMALL_COLOR,
               reinterpret_cast<LPARAM>(HINST_COMMCTRL));
  // When loading added nothing, -1 marks the standard pictures as missing, and AddToolButton then
  // leaves such buttons without a picture.
  if (ImageList_GetImageCount(toolbarImages_) <= standardImagesBase_) standardImagesBase_ = -1;
  SendMessageA(toolbar, TB_AUTOSIZE, 0, 0);
  toolbar_ = toolbar;
  toolbarWindow_ = window;
  return true;
}

// Height of the toolbar's window rectangle, borders included; 0 before CreateToolbar succeeds or
// after the toolbar's window is destroyed.
int Win32Platform::ToolbarHeight() {
  if (!toolbar_) return 0;
  RECT rect;
  GetWindowRect(toolbar_, &rect);
  return rect.bottom - rect.top;
}

void Win32Platform::AddToolButton(const ToolButtonSpec& desc) {
  if (!toolbar_) return;
  // I_IMAGENONE remains when the icon cannot be loaded or the standard pictures are missing; the
  // button is still added.
  int image = I_IMAGENONE;
  switch (desc.Picture) {
    case ToolPicture::Icon:
      // IconFor caches the 16-pixel icon, but each call adds a new copy to the image list, so one
      // icon on two buttons takes two slots.
      if (HICON icon = IconFor(desc.IconId, kToolIconSize))
        image = ImageList_AddIcon(toolbarImages_, icon);
      break;
    case ToolPicture::StandardFind:
      if (standardImagesBase_ >= 0) image = standardImagesBase_ + STD_FIND;
      break;
    case ToolPicture::StandardCopy:
      if (standardImagesBase_ >= 0) image = standardImagesBase_ + STD_COPY;
      break;
  }
  TBBUTTON button{};
  button.iBitmap = image;
  button.idCommand = desc.Id;
  button.fsState = desc.Enabled ? TBSTATE_ENABLED : 0;
  button.fsStyle = BTNS_BUTTON;
  // No button text: the tool tip held in toolButtons_ is all the button says.
  button.iString = -1;
  SendMessageA(toolbar_, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&button));
  // The separator has no command id and no entry in toolButtons_.
  if (desc.SeparatorAfter) {
    TBBUTTON separator{};
    separator.iBitmap = kSeparatorWidth;
    separator.fsStyle = BTNS_SEP;
    separator.iString = -1;
    SendMessageA(toolbar_, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&separator));
  }
  // This entry is what EnableToolButton, ToolButtonEnabled and HandleToolTipText check, so ids
  // never added are ignored; adding the same id again keeps the later tip.
  toolButtons_[desc.Id].ToolTip = desc.ToolTip;
  SendMessageA(toolbar_, TB_AUTOSIZE, 0, 0);
}

void Win32Platform::EnableToolButton(int id, bool enabled) {
  if (toolbar_ && toolButtons_.count(id))
    SendMessageA(toolbar_, TB_ENABLEBUTTON, id, MAKELPARAM(enabled ? TRUE : FALSE, 0));
}

bool Win32Platform::ToolButtonEnabled(int id) {
  if (!toolbar_ || !toolButtons_.count(id)) return false;
  return SendMessageA(toolbar_, TB_ISBUTTONENABLED, id, 0) != 0;
}

// The toolbar's tool tips ask for text by button command id in idFrom; the ANSI request gets the
// stored string, the wide one a converted copy.
bool Win32Platform::HandleToolTipText(NMHDR* header) {
  if (!toolbar_ || (header->code != TTN_GETDISPINFOA && header->code != TTN_GETDISPINFOW))
    return false;
  auto found = toolButtons_.find(static_cast<int>(header->idFrom));
  if (found == toolButtons_.end()) return false;
  const std::string& tip = found->second.ToolTip;
  if (header->code == TTN_GETDISPINFOA) {
    auto* info = reinterpret_cast<NMTTDISPINFOA*>(header);
    info->hinst = nullptr;
    // Points at the string held in toolButtons_ without copying; it stays valid until that entry
    // changes or toolButtons_ is cleared.
    info->lpszText = const_cast<char*>(tip.c_str());
    return true;
  }
  auto* info = reinterpret_cast<NMTTDISPINFOW*>(header);
  int length = MultiByteToWideChar(CP_ACP, 0, tip.c_str(), -1, nullptr, 0);
  // wideBuffer_ is a member so the pointer handed back outlives this call; one character is the
  // floor, so a failed conversion still yields an empty string.
  wideBuffer_.assign(length > 0 ? length : 1, L'\0');
  MultiByteToWideChar(CP_ACP, 0, tip.c_str(), -1, wideBuffer_.data(), length);
  info->hinst = nullptr;
  info->lpszText = wideBuffer_.data();
  return true;
}

// A window has at most one status bar: an existing one is destroyed first, which also forgets its
// texts.
bool Win32Platform::CreateStatusBar(int window, const std::vector<int>& fieldWidths) {
  TopWindow* top = FindTop(window);
  if (!top) return false;
  if (top->StatusBar) DestroyStatusBar(window);
  DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  // The size grip is shown only on windows created sizable.
  if (top->Style & WS_THICKFRAME) style |= SBARS_SIZEGRIP;
  HWND bar = CreateWindowExA(0, STATUSCLASSNAMEA, "", style, 0, 0, 0, 0, top->Hwnd,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(kStatusBarChildId)),
                             instance_, nullptr);
  if (!bar) return false;
  std::vector<int> rightEdges(fieldWidths.size());
  // SB_SETPARTS takes right edges, so the widths are summed: widths {100, 50, 80} become edges
  // {100, 150, 230}. With no widths the bar keeps its single default part.
  std::partial_sum(fieldWidths.begin(), fieldWidths.end(), rightEdges.begin());
  if (!rightEdges.empty())
    SendMessageA(bar, SB_SETPARTS, rightEdges.size(), reinterpret_cast<LPARAM>(rightEdges.data()));
  top->StatusBar = bar;
  return true;
}

void Win32Platform::DestroyStatusBar(int window) {
  TopWindow* top = FindTop(window);
  if (!top || !top->StatusBar) return;
  ::DestroyWindow(top->StatusBar);
  top->StatusBar = nullptr;
  top->StatusFields.clear();
}

void Win32Platform::SetStatusText(int window, int field, const std::string& text) {
  TopWindow* top = FindTop(window);
  if (!top || !top->StatusBar || field < 0 || field > kLastStatusField) return;
  // Fields grow on demand, so any index up to kLastStatusField is stored even beyond the parts the
  // bar was given.
  if (field >= static_cast<int>(top->StatusFields.size())) top->StatusFields.resize(field + 1);
  StatusField& shown = top->StatusFields[field];
  // Setting the same text again neither marks it pending nor starts a flush.
  if (shown.Text == text) return;
  shown.Text = text;
  shown.Pending = true;
  statusPending_ = true;
  // A status bar may repaint itself at once for every new text (Wine's
  // themed one does, at a cost the scan feels, as it counts every file):
  // the texts go to the control at most every kRepaintMs, and
  // whenever the program lets its windows repaint or shows a dialog.
  if (GetTickCount() - statusFlushedAt_ >= kRepaintMs) FlushStatusTexts();
}

// Sends each pending text of every window to its status bar and restarts the interval that
// SetStatusText measures; returns at once when nothing waits.
void Win32Platform::FlushStatusTexts() {
  if (!statusPending_) return;
  statusPending_ = false;
  statusFlushedAt_ = GetTickCount();
  for (auto& [id, top] : windows_) {
    for (std::size_t field = 0; field < top.StatusFields.size(); ++field) {
      StatusField& shown = top.StatusFields[field];
      if (!shown.Pending || !top.StatusBar) continue;
      shown.Pending = false;
      SendMessageA(top.StatusBar, SB_SETTEXTA, field,
                   reinterpret_cast<LPARAM>(shown.Text.c_str()));
    }
  }
}

// Returns the text as last set, even when it has not yet reached the control; empty for an unknown
// window, a window without a bar, or a field never set.
std::string Win32Platform::StatusText(int window, int field) {
  TopWindow* top = FindTop(window);
  if (!top || !top->StatusBar || field < 0 || field >= static_cast<int>(top->StatusFields.size()))
    return std::string();
  return top->StatusFields[field].Text;
}

}  // namespace pelagrim
