// Controls: one small wrapper per kind, created from ControlSpec, and the
// operations every kind shares.

#include "platform/win32/win32_platform.h"

#include <algorithm>

namespace pelagrim {
namespace {

/// Window class and styles of one kind of control.
struct KindTraits {
  const char* ClassName;
  DWORD Style;
  DWORD ExStyle;
};

KindTraits TraitsOf(const ControlSpec& desc) {
  DWORD align = desc.Align == TextAlign::Centre ? SS_CENTER : SS_LEFT;
  switch (desc.Kind) {
    case ControlKind::Selector:
      return {WC_COMBOBOXA, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0};
    case ControlKind::Progress:
      return {kProgressClass, 0, WS_EX_STATICEDGE};
    case ControlKind::ListView:
      return {WC_LISTVIEWA,
              LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDATA |
                  LVS_SHAREIMAGELISTS | WS_TABSTOP,
              WS_EX_CLIENTEDGE};
    case ControlKind::TextList:
      return {WC_LISTBOXA,
              LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP |
                  (desc.SelectableRows ? 0u : static_cast<DWORD>(LBS_NOSEL)),
              WS_EX_CLIENTEDGE};
    case ControlKind::TextEntry:
      return {WC_EDITA, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
    case ControlKind::Button:
      return {WC_BUTTONA, static_cast<DWORD>(desc.Default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP, 0};
    case ControlKind::PictureButton:
      return {WC_BUTTONA, BS_PUSHBUTTON | BS_ICON | WS_TABSTOP, 0};
    case ControlKind::Option:
      // Tab reaches an option group at its chosen option; arrows move within.
      return {WC_BUTTONA, BS_RADIOBUTTON | (desc.Checked ? WS_TABSTOP : 0u), 0};
    case ControlKind::CheckBox:
      return {WC_BUTTONA, BS_AUTOCHECKBOX | WS_TABSTOP, 0};
    case ControlKind::Frame:
      return {WC_BUTTONA, BS_GROUPBOX, 0};
    case ControlKind::Picture:
      return {WC_STATICA,
              SS_ICON | SS_REALSIZEIMAGE | (desc.CentreImage ? SS_CENTERIMAGE : 0u), 0};
    case ControlKind::Label:
      return {WC_STATICA, align | SS_NOPREFIX, 0};
    case ControlKind::Link:
      return {WC_STATICA, align | SS_NOPREFIX | SS_NOTIFY, 0};
  }
  return {WC_STATICA, SS_LEFT, 0};
}

bool TakesFocus(ControlKind kind) {
  return kind != ControlKind::Frame && kind != ControlKind::Picture &&
         kind != ControlKind::Label && kind != ControlKind::Link;
}

/// Paints a control of ours into dc, in place of the control's own painting.
using Painter = void (*)(HWND hwnd, HDC dc, const RECT& area);

/// Subclass procedure of the controls painted our own way: they do not
/// erase themselves, and the painter given as the subclass data paints.
LRESULT CALLBACK OwnPaintProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR painter) {
  if (message == WM_ERASEBKGND) return 1;
  if (message != WM_PAINT || wParam != 0) return DefSubclassProc(hwnd, message, wParam, lParam);
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd, &paint);
  reinterpret_cast<Painter>(painter)(hwnd, dc, paint.rcPaint);
  EndPaint(hwnd, &paint);
  return 0;
}

/// A group box paints its frame and caption only; the window under it clips
/// its children, so nobody would paint the inside. It is filled here first.
void PaintFrame(HWND hwnd, HDC dc, const RECT& area) {
  auto brush = reinterpret_cast<HBRUSH>(
      SendMessageA(GetParent(hwnd), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                   reinterpret_cast<LPARAM>(hwnd)));
  FillRect(dc, &area, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
  DefSubclassProc(hwnd, WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
}

/// A line list paints into a bitmap first and puts it on the window in one
/// copy: a list repainted many times a second (the LoadingWindow during a
/// scan) would otherwise show its rows half drawn, or none, between its own
/// erase and its rows (seen under Wine, which hands the window's pixels to
/// the screen while the next paint may already run).
void PaintLineList(HWND hwnd, HDC dc, const RECT&) {
  RECT client;
  GetClientRect(hwnd, &client);
  HDC memory = CreateCompatibleDC(dc);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
  HDC target = memory && bitmap ? memory : dc;
  HGDIOBJ old = target == memory ? SelectObject(memory, bitmap) : nullptr;
  auto brush = reinterpret_cast<HBRUSH>(
      SendMessageA(GetParent(hwnd), WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(target),
                   reinterpret_cast<LPARAM>(hwnd)));
  FillRect(target, &client, brush ? brush : GetSysColorBrush(COLOR_WINDOW));
  DefSubclassProc(hwnd, WM_PAINT, reinterpret_cast<WPARAM>(target), 0);
  if (target == memory) {
    BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
  }
  if (bitmap) DeleteObject(bitmap);
  if (memory) DeleteDC(memory);
}

}  // namespace

DWORD Win32Platform::PlaceInTabOrder(TopWindow& top, const ControlSpec& desc) {
  if (!TakesFocus(desc.Kind)) return 0;
  // Each control starts a group of its own, except an option that follows
  // an option of its own exclusion group: arrow keys move within a group.
  const bool sameGroup = desc.Kind == ControlKind::Option && top.LastFocusable &&
                         top.LastOptionGroup == desc.Group;
  return sameGroup ? 0 : WS_GROUP;
}

void Win32Platform::FixZOrder(TopWindow& top, HWND hwnd, ControlKind kind) {
  // The z-order is the tab order, and siblings that overlap clip each other
  // by it: the controls that take the focus come first, in the order they
  // were made, then texts and pictures, then the frames around them all.
  HWND after = HWND_BOTTOM;
  if (kind != ControlKind::Frame) {
    HWND tail = TakesFocus(kind) ? top.LastFocusable : (top.LastStatic ? top.LastStatic : top.LastFocusable);
    after = tail ? tail : HWND_TOP;
  }
  SetWindowPos(hwnd, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (TakesFocus(kind))
    top.LastFocusable = hwnd;
  else if (kind != ControlKind::Frame)
    top.LastStatic = hwnd;
}

Win32Platform::Control* Win32Platform::FindControl(int id) {
  auto found = controls_.find(id);
  return found == controls_.end() ? nullptr : &found->second;
}

int Win32Platform::ControlIdOf(HWND hwnd) {
  auto found = controlIds_.find(hwnd);
  return found == controlIds_.end() ? -1 : found->second;
}

HWND Win32Platform::CreateControlWindow(HWND parent, const ControlSpec& desc, Control& control) {
  KindTraits traits = TraitsOf(desc);
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS | traits.Style | control.GroupStyle;
  if (desc.Shown) style |= WS_VISIBLE;
  if (!desc.Enabled) style |= WS_DISABLED;
  int height = desc.Height;
  // A drop-down list's window height includes its open list.
  if (desc.Kind == ControlKind::Selector) height += desc.DropHeight;
  const char* text = desc.Kind == ControlKind::Picture ? nullptr : desc.Text.c_str();
  HWND hwnd = CreateWindowExA(traits.ExStyle, traits.ClassName, text, style, desc.X, desc.Y,
                              desc.Width, height, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(desc.Id)), instance_,
                              nullptr);
  if (!hwnd) return nullptr;
  control.Hwnd = hwnd;
  SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(desc.FontId)), FALSE);
  switch (desc.Kind) {
    case ControlKind::Selector: {
      int itemHeight = static_cast<int>(SendMessageA(hwnd, CB_GETITEMHEIGHT, 0, 0));
      if (itemHeight > 0 && desc.DropHeight > 0)
        SendMessageA(hwnd, CB_SETMINVISIBLE, std::max(1, desc.DropHeight / itemHeight), 0);
      break;
    }
    case ControlKind::Progress:
      SendMessageA(hwnd, PBM_SETRANGE32, 0, 100);
      break;
    case ControlKind::ListView:
      SendMessageA(hwnd, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
                   LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
      SendMessageA(hwnd, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(RowImages()));
      break;
    case ControlKind::PictureButton:
      SendMessageA(hwnd, BM_SETIMAGE, IMAGE_ICON,
                   reinterpret_cast<LPARAM>(IconFor(desc.IconId, 16)));
      break;
    case ControlKind::Option:
    case ControlKind::CheckBox:
      SendMessageA(hwnd, BM_SETCHECK, desc.Checked ? BST_CHECKED : BST_UNCHECKED, 0);
      break;
    case ControlKind::Picture:
      SendMessageA(hwnd, STM_SETIMAGE, IMAGE_ICON,
                   reinterpret_cast<LPARAM>(IconFor(desc.IconId, 0)));
      break;
    case ControlKind::Frame:
      SetWindowSubclass(hwnd, &OwnPaintProc, 1, reinterpret_cast<DWORD_PTR>(&PaintFrame));
      break;
    case ControlKind::TextList:
      SetWindowSubclass(hwnd, &OwnPaintProc, 1, reinterpret_cast<DWORD_PTR>(&PaintLineList));
      break;
    default:
      break;
  }
  return hwnd;
}

bool Win32Platform::NewControl(int window, const ControlSpec& desc) {
  TopWindow* top = FindTop(window);
  if (!top || FindControl(desc.Id)) return false;
  Control control;
  control.Kind = desc.Kind;
  control.Window = window;
  control.Group = desc.Group;
  control.DropHeight = desc.Kind == ControlKind::Selector ? desc.DropHeight : 0;
  control.TextColour = desc.TextColour;
  control.GroupStyle = PlaceInTabOrder(*top, desc);
  HWND hwnd = CreateControlWindow(top->Hwnd, desc, control);
  if (!hwnd) return false;
  FixZOrder(*top, hwnd, desc.Kind);
  if (TakesFocus(desc.Kind))
    top->LastOptionGroup = desc.Kind == ControlKind::Option ? desc.Group : -1;
  if (desc.Default && desc.Kind == ControlKind::Button) top->DefaultButton = desc.Id;
  controls_[desc.Id] = std::move(control);
  controlIds_[hwnd] = desc.Id;
  if (!desc.ToolTip.empty()) AddToolTip(*top, hwnd, desc.ToolTip);
  return true;
}

void Win32Platform::AddToolTip(TopWindow& top, HWND control, const std::string& text) {
  if (!top.ToolTips) {
    top.ToolTips = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                                   WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, top.Hwnd,
                                   nullptr, instance_, nullptr);
    if (!top.ToolTips) return;
  }
  TOOLINFOA tool{};
  tool.cbSize = TTTOOLINFOA_V2_SIZE;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = top.Hwnd;
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = const_cast<char*>(text.c_str());
  SendMessageA(top.ToolTips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

void Win32Platform::ShowControl(int id, bool shown) {
  Control* control = FindControl(id);
  if (!control) return;
  if (control->Kind == ControlKind::ListView) SyncRowCount(*control);
  ::ShowWindow(control->Hwnd, shown ? SW_SHOW : SW_HIDE);
}

void Win32Platform::EnableControl(int id, bool enabled) {
  if (Control* control = FindControl(id)) ::EnableWindow(control->Hwnd, enabled ? TRUE : FALSE);
}

bool Win32Platform::ControlEnabled(int id) {
  Control* control = FindControl(id);
  return control && IsWindowEnabled(control->Hwnd);
}

void Win32Platform::MoveControl(int id, int x, int y, int width, int height) {
  Control* control = FindControl(id);
  if (!control) return;
  ::MoveWindow(control->Hwnd, x, y, width, height + control->DropHeight, TRUE);
}

void Win32Platform::ControlRect(int id, int& x, int& y, int& width, int& height) {
  x = y = width = height = 0;
  Control* control = FindControl(id);
  if (!control) return;
  RECT rect;
  GetWindowRect(control->Hwnd, &rect);
  MapWindowPoints(HWND_DESKTOP, GetParent(control->Hwnd), reinterpret_cast<POINT*>(&rect), 2);
  x = rect.left;
  y = rect.top;
  width = rect.right - rect.left;
  height = rect.bottom - rect.top;
}

void Win32Platform::SetControlText(int id, const std::string& text) {
  if (Control* control = FindControl(id)) SetWindowTextA(control->Hwnd, text.c_str());
}

std::string Win32Platform::ControlText(int id) {
  Control* control = FindControl(id);
  if (!control) return std::string();
  std::string text(GetWindowTextLengthA(control->Hwnd) + 1, '\0');
  text.resize(GetWindowTextA(control->Hwnd, text.data(), static_cast<int>(text.size())));
  return text;
}

void Win32Platform::SetChecked(int id, bool checked) {
  Control* control = FindControl(id);
  if (!control) return;
  if (checked && control->Kind == ControlKind::Option) {
    OptionClicked(id);
    return;
  }
  SendMessageA(control->Hwnd, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool Win32Platform::Checked(int id) {
  Control* control = FindControl(id);
  return control && SendMessageA(control->Hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32Platform::OptionClicked(int id) {
  Control* chosen = FindControl(id);
  if (!chosen) return;
  for (auto& [otherId, other] : controls_) {
    if (other.Kind != ControlKind::Option || other.Window != chosen->Window ||
        other.Group != chosen->Group)
      continue;
    SendMessageA(other.Hwnd, BM_SETCHECK, otherId == id ? BST_CHECKED : BST_UNCHECKED, 0);
    LONG style = GetWindowLongA(other.Hwnd, GWL_STYLE);
    LONG wanted = otherId == id ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP);
    if (wanted != style) SetWindowLongA(other.Hwnd, GWL_STYLE, wanted);
  }
}

void Win32Platform::SetFocus(int id) {
  Control* control = FindControl(id);
  if (!control) return;
  if (control->Kind == ControlKind::ListView) SyncRowCount(*control);
  ::SetFocus(control->Hwnd);
}

void Win32Platform::SetRedraw(int id, bool redraw) {
  Control* control = FindControl(id);
  if (!control) return;
  control->RedrawOff = !redraw;
  if (redraw && control->Kind == ControlKind::ListView) SyncRowCount(*control);
  if (redraw && control->Kind == ControlKind::TextList) FlushLines(*control);
  SendMessageA(control->Hwnd, WM_SETREDRAW, redraw ? TRUE : FALSE, 0);
  if (redraw)
    RedrawWindow(control->Hwnd, nullptr, nullptr,
                 RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void Win32Platform::SetPictureIcon(int id, int iconId) {
  Control* control = FindControl(id);
  if (!control) return;
  if (control->Kind == ControlKind::PictureButton) {
    SendMessageA(control->Hwnd, BM_SETIMAGE, IMAGE_ICON,
                 reinterpret_cast<LPARAM>(IconFor(iconId, 16)));
    return;
  }
  if (control->Kind != ControlKind::Picture) return;
  LONG_PTR style = GetWindowLongPtrA(control->Hwnd, GWL_STYLE);
  SetWindowLongPtrA(control->Hwnd, GWL_STYLE, (style & ~SS_TYPEMASK) | SS_ICON);
  SendMessageA(control->Hwnd, STM_SETIMAGE, IMAGE_ICON,
               reinterpret_cast<LPARAM>(IconFor(iconId, 0)));
  if (control->ShownImage) {
    DeleteObject(control->ShownImage);
    control->ShownImage = nullptr;
  }
  InvalidateRect(control->Hwnd, nullptr, TRUE);
}

void Win32Platform::SetPictureImage(int id, const Image& image) {
  Control* control = FindControl(id);
  if (!control || control->Kind != ControlKind::Picture) return;
  // The control shows a copy of its own, so the program may free its image
  // while the picture stays on screen.
  HBITMAP copy = nullptr;
  auto found = images_.find(image.Handle);
  if (found != images_.end())
    copy = static_cast<HBITMAP>(
        CopyImage(found->second.Bitmap, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  LONG_PTR style = GetWindowLongPtrA(control->Hwnd, GWL_STYLE);
  SetWindowLongPtrA(control->Hwnd, GWL_STYLE, (style & ~SS_TYPEMASK) | SS_BITMAP);
  SendMessageA(control->Hwnd, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(copy));
  // With visual styles the control may draw from a copy it made itself;
  // that copy is then ours to free when the picture changes, and our own
  // copy is not needed.
  auto actual =
      reinterpret_cast<HBITMAP>(SendMessageA(control->Hwnd, STM_GETIMAGE, IMAGE_BITMAP, 0));
  if (copy && actual != copy) DeleteObject(copy);
  if (control->ShownImage && control->ShownImage != actual) DeleteObject(control->ShownImage);
  control->ShownImage = actual;
  InvalidateRect(control->Hwnd, nullptr, TRUE);
}

}  // namespace pelagrim
