// Top-level windows: the window class, creation, placement and titles.

#include "platform/win32/win32_platform.h"

namespace pelagrim {
namespace {

// Registered by the constructor and used for every top-level window NewWindow makes.
constexpr char kWindowClass[] = "PelagrimWindow";
// Resource id of the application's icon, used for the class's large and small icons.
constexpr int kApplicationIcon = 1;

// Passed through CreateWindowExA's last argument so WindowProc can, on WM_NCCREATE, bind the new
// HWND to this platform and the program's window id; it lives on NewWindow's stack only for that
// call.
struct CreateParams {
  Win32Platform* Platform;
  int Window;
};

/// Offset between workspace coordinates (what the restored placement of a
/// window is kept in) and screen coordinates: the task bar's share of the
/// monitor's top and left edges.
POINT WorkspaceOffset(HWND hwnd) {
  POINT offset{0, 0};
  // Tool windows get no offset, as their placement is kept in screen coordinates.
  if ((GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0) return offset;
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (GetMonitorInfoA(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &info)) {
    // A task bar 40 pixels tall along the top gives rcWork.top 40 against rcMonitor.top 0, so the
    // offset is (0, 40); a task bar along the bottom gives (0, 0).
    offset.x = info.rcWork.left - info.rcMonitor.left;
    offset.y = info.rcWork.top - info.rcMonitor.top;
  }
  return offset;
}

}  // namespace

// Registers both window classes, so it has to run before any NewWindow or progress-bar control is
// created.
Win32Platform::Win32Platform(HINSTANCE instance) : instance_(instance) {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_BAR_CLASSES | ICC_LISTVIEW_CLASSES | ICC_PROGRESS_CLASS |
                   ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
  InitCommonControlsEx(&controls);

  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &Win32Platform::WindowProc;
  windowClass.hInstance = instance_;
  windowClass.hIcon = LoadIconA(instance_, MAKEINTRESOURCEA(kApplicationIcon));
  windowClass.hIconSm = static_cast<HICON>(LoadImageA(
      instance_, MAKEINTRESOURCEA(kApplicationIcon), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
      GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  // The system-colour brush form, colour index plus one, so the background follows the button-face
  // colour.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kWindowClass;
  RegisterClassExA(&windowClass);
  RegisterProgressClass(instance_);
}

// Top-level windows are destroyed first, taking their child controls with them, before the fonts,
// bitmaps and icons those controls may still use are deleted; retired fonts are freed only here.
Win32Platform::~Win32Platform() {
  for (auto& [id, window] : windows_)
    if (window.Hwnd) ::DestroyWindow(window.Hwnd);
  for (auto& [id, control] : controls_)
    if (control.ShownImage) DeleteObject(control.ShownImage);
  for (auto& [handle, file] : files_) CloseHandle(file);
  for (auto& [id, image] : images_) DeleteObject(image.Bitmap);
  for (auto& [id, font] : fonts_) DeleteObject(font);
  for (HFONT font : retiredFonts_) DeleteObject(font);
  for (auto& [id, icon] : icons_) DestroyIcon(icon);
  for (auto& [key, icon] : sizedIcons_) DestroyIcon(icon);
  if (toolbarImages_) ImageList_Destroy(toolbarImages_);
  if (rowImages_) ImageList_Destroy(rowImages_);
  if (helpLibrary_) FreeLibrary(helpLibrary_);
}

LRESULT CALLBACK Win32Platform::WindowProc(HWND hwnd, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
  // WM_NCCREATE is the first message carrying lpCreateParams; any message sent before it finds no
  // user data and goes to DefWindowProcA.
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    auto* params = static_cast<CreateParams*>(create->lpCreateParams);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(params->Platform));
    // This runs before NewWindow fills windows_, so messages sent during CreateWindowExA reach
    // HandleMessage with the id while FindTop for that id still returns null.
    params->Platform->windowIds_[hwnd] = params->Window;
  }
  auto* self = reinterpret_cast<Win32Platform*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcA(hwnd, message, wParam, lParam);
  // WM_NCDESTROY is the last message a window gets; after the erase, stray messages for the HWND
  // fall through to DefWindowProcA.
  if (message == WM_NCDESTROY) {
    self->windowIds_.erase(hwnd);
    return DefWindowProcA(hwnd, message, wParam, lParam);
  }
  auto found = self->windowIds_.find(hwnd);
  if (found == self->windowIds_.end()) return DefWindowProcA(hwnd, message, wParam, lParam);
  return self->HandleMessage(found->second, hwnd, message, wParam, lParam);
}

// Null for an unknown id or an entry without an HWND; the pointer into the map stays valid until
// that entry is erased.
Win32Platform::TopWindow* Win32Platform::FindTop(int window) {
  auto found = windows_.find(window);
  if (found == windows_.end() || !found->second.Hwnd) return nullptr;
  return &found->second;
}

// -1 for an HWND that is not one of the top-level windows.
int Win32Platform::WindowIdOf(HWND hwnd) {
  auto found = windowIds_.find(hwnd);
  return found == windowIds_.end() ? -1 : found->second;
}

bool Win32Platform::NewWindow(const WindowSpec& desc) {
  // Fails when the id already has a live window.
  if (FindTop(desc.Id)) return false;
  DWORD style = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  if (desc.Sizable) style |= WS_THICKFRAME;
  if (desc.MinimizeBox) style |= WS_MINIMIZEBOX;
  DWORD exStyle = WS_EX_CONTROLPARENT;
  HWND owner = nullptr;
  if (desc.Owned) {
    // Owned windows are owned by window 0 when it exists; otherwise the window is created unowned
    // and Owned records false.
    if (TopWindow* main = FindTop(0)) owner = main->Hwnd;
  }
  // desc.Width and Height are the client size; AdjustWindowRectEx grows the rectangle by the
  // caption and frame of this style to give the outer size passed to CreateWindowExA.
  RECT outer{0, 0, desc.Width, desc.Height};
  AdjustWindowRectEx(&outer, style, FALSE, exStyle);
  CreateParams params{this, desc.Id};
  HWND hwnd = CreateWindowExA(exStyle, kWindowClass, desc.Title.c_str(), style, desc.X, desc.Y,
                              outer.right - outer.left, outer.bottom - outer.top, owner, nullptr,
                              instance_, &params);
  if (!hwnd) return false;
  TopWindow& top = windows_[desc.Id];
  // Resets any entry windows_ already holds for this id, so nothing from it carries over.
  top = TopWindow{};
  top.Hwnd = hwnd;
  top.Style = style;
  top.ExStyle = exStyle;
  top.Owned = owner != nullptr;
  if (desc.Shown) {
    ::ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd);
  }
  return true;
}

// Drops each control record of the window, deleting a Picture's own bitmap, and forgets the
// toolbar when it sits on this window; the child windows themselves are left to be destroyed with
// their parent, and the toolbar image list is kept.
void Win32Platform::ForgetControlsOf(int window) {
  for (auto it = controls_.begin(); it != controls_.end();) {
    if (it->second.Window != window) {
      ++it;
      continue;
    }
    controlIds_.erase(it->second.Hwnd);
    if (it->second.ShownImage) DeleteObject(it->second.ShownImage);
    it = controls_.erase(it);
  }
  if (toolbar_ && toolbarWindow_ == window) {
    toolbar_ = nullptr;
    toolButtons_.clear();
  }
}

void Win32Platform::DestroyWindow(int window) {
  TopWindow* top = FindTop(window);
  if (!top) return;
  HWND hwnd = top->Hwnd;
  // Records are forgotten and the entry erased before ::DestroyWindow, so messages sent while the
  // window is torn down find no TopWindow or controls for it.
  ForgetControlsOf(window);
  windows_.erase(window);
  ::DestroyWindow(hwnd);
}

bool Win32Platform::WindowExists(int window) { return FindTop(window) != nullptr; }

void Win32Platform::ShowWindow(int window, bool shown) {
  TopWindow* top = FindTop(window);
  if (!top) return;
  // Row counts are brought up to date first, so list views show their rows when the window first
  // paints.
  SyncRowCounts();
  ::ShowWindow(top->Hwnd, shown ? SW_SHOW : SW_HIDE);
  if (shown) UpdateWindow(top->Hwnd);
}

bool Win32Platform::WindowShown(int window) {
  TopWindow* top = FindTop(window);
  return top && IsWindowVisible(top->Hwnd);
}

void Win32Platform::EnableWindow(int window, bool enabled) {
  if (TopWindow* top = FindTop(window)) ::EnableWindow(top->Hwnd, enabled ? TRUE : FALSE);
}

void Win32Platform::ActivateWindow(int window) {
  TopWindow* top = FindTop(window);
  if (!top) return;
  BringWindowToTop(top->Hwnd);
  SetForegroundWindow(top->Hwnd);
  SetActiveWindow(top->Hwnd);
}

void Win32Platform::SetWindowTitle(int window, const std::string& title) {
  if (TopWindow* top = FindTop(window)) SetWindowTextA(top->Hwnd, title.c_str());
}

std::string Win32Platform::WindowTitle(int window) {
  TopWindow* top = FindTop(window);
  if (!top) return std::string();
  // One extra character for the terminating null; the resize keeps only the characters actually
  // copied.
  std::string title(GetWindowTextLengthA(top->Hwnd) + 1, '\0');
  title.resize(GetWindowTextA(top->Hwnd, title.data(), static_cast<int>(title.size())));
  return title;
}

// The window's rectangle as it is when not minimized, in screen coordinates: the live rectangle,
// or for a minimized window the placement's normal position shifted from workspace to screen
// coordinates.
void Win32Platform::RestoredRect(HWND hwnd, RECT& rect) {
  if (!IsIconic(hwnd)) {
    GetWindowRect(hwnd, &rect);
    return;
  }
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  GetWindowPlacement(hwnd, &placement);
  POINT offset = WorkspaceOffset(hwnd);
  rect = placement.rcNormalPosition;
  OffsetRect(&rect, offset.x, offset.y);
}

void Win32Platform::MoveWindow(int window, int x, int y) {
  TopWindow* top = FindTop(window);
  if (!top) return;
  // A minimized window has its restored placement moved instead, so it stays minimized and is not
  // activated.
  if (!IsIconic(top->Hwnd)) {
    SetWindowPos(top->Hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  GetWindowPlacement(top->Hwnd, &placement);
  POINT offset = WorkspaceOffset(top->Hwnd);
  // Shifts by the wanted point, turned into workspace coordinates by subtracting the offset, less
  // the current corner: x 100, offset.x 0 and left 30 shift by 70, keeping the size.
  OffsetRect(&placement.rcNormalPosition, x - offset.x - placement.rcNormalPosition.left,
             y - offset.y - placement.rcNormalPosition.top);
  placement.showCmd = SW_SHOWMINNOACTIVE;
  SetWindowPlacement(top->Hwnd, &placement);
}

// Gives (0, 0) for an unknown window.
void Win32Platform::WindowPosition(int window, int& x, int& y) {
  x = y = 0;
  TopWindow* top = FindTop(window);
  if (!top) return;
  RECT rect;
  RestoredRect(top->Hwnd, rect);
  x = rect.left;
  y = rect.top;
}

// Uses the style recorded at creation; for an unknown window the given size comes back unchanged.
void Win32Platform::OuterSizeFor(int window, int width, int height, int& outerWidth,
                                 int& outerHeight) {
  outerWidth = width;
  outerHeight = height;
  TopWindow* top = FindTop(window);
  if (!top) return;
  RECT rect{0, 0, width, height};
  AdjustWindowRectEx(&rect, top->Style, FALSE, top->ExStyle);
  outerWidth = rect.right - rect.left;
  outerHeight = rect.bottom - rect.top;
}

void Win32Platform::SetInnerSize(int window, int width, int height) {
  TopWindow* top = FindTop(window);
  if (!top) return;
  int outerWidth = 0, outerHeight = 0;
  OuterSizeFor(window, width, height, outerWidth, outerHeight);
  if (!IsIconic(top->Hwnd)) {
    SetWindowPos(top->Hwnd, nullptr, 0, 0, outerWidth, outerHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  GetWindowPlacement(top->Hwnd, &placement);
  // Only the right and bottom edges change, so the restored position stays where it was.
  placement.rcNormalPosition.right = placement.rcNormalPosition.left + outerWidth;
  placement.rcNormalPosition.bottom = placement.rcNormalPosition.top + outerHeight;
  placement.showCmd = SW_SHOWMINNOACTIVE;
  SetWindowPlacement(top->Hwnd, &placement);
}

void Win32Platform::InnerSize(int window, int& width, int& height) {
  width = height = 0;
  TopWindow* top = FindTop(window);
  if (!top) return;
  if (!IsIconic(top->Hwnd)) {
    RECT client;
    GetClientRect(top->Hwnd, &client);
    // The client rectangle's left and top are 0, so its right and bottom are the size.
    width = client.right;
    height = client.bottom;
    return;
  }
  RECT restored;
  RestoredRect(top->Hwnd, restored);
  // Adjusting an empty rectangle gives the frame alone, with negative left and top, so its width
  // and height are the borders and caption to take off the restored outer size.
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, top->Style, FALSE, top->ExStyle);
  width = (restored.right - restored.left) - (frame.right - frame.left);
  height = (restored.bottom - restored.top) - (frame.bottom - frame.top);
}

bool Win32Platform::WindowMinimized(int window) {
  TopWindow* top = FindTop(window);
  return top && IsIconic(top->Hwnd);
}

void Win32Platform::SetWindowObserver(WindowObserver* observer) { observer_ = observer; }

// Prefers the active window when it is one of ours and is visible and enabled; otherwise the first
// visible, enabled window by lowest id; null when there is none.
HWND Win32Platform::OwnerForDialogs() {
  HWND active = GetActiveWindow();
  if (active && windowIds_.count(active) && IsWindowVisible(active) && IsWindowEnabled(active))
    return active;
  for (auto& [id, top] : windows_)
    if (top.Hwnd && IsWindowVisible(top.Hwnd) && IsWindowEnabled(top.Hwnd)) return top.Hwnd;
  return nullptr;
}

}  // namespace pelagrim
