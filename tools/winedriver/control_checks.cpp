#include "control_checks.h"

#include <cstdio>

#include "driver_steps.h"
#include "screen_capture.h"

namespace winedriver {
namespace {

constexpr char kProgressClass[] = "PelagrimProgress";

LONG StyleOf(HWND window) { return GetWindowLongA(window, GWL_STYLE); }

bool IsButtonOfType(HWND control, LONG type) {
  return ClassOf(control) == "Button" && (StyleOf(control) & BS_TYPEMASK) == type;
}

bool IsFrame(HWND control) { return IsButtonOfType(control, BS_GROUPBOX); }

bool IsOptionOrBox(HWND control) {
  LONG type = StyleOf(control) & BS_TYPEMASK;
  return ClassOf(control) == "Button" &&
         (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON || type == BS_CHECKBOX ||
          type == BS_AUTOCHECKBOX);
}

bool IsPictureStatic(HWND control) {
  LONG type = StyleOf(control) & SS_TYPEMASK;
  return ClassOf(control) == "Static" && (type == SS_ICON || type == SS_BITMAP);
}

/// Whether the control shows text or a picture, so it cannot be one flat colour.
bool HasContent(HWND control) {
  const std::string kind = ClassOf(control);
  if (kind == kProgressClass) return false;
  if (kind == "ListBox") return SendMessageA(control, LB_GETCOUNT, 0, 0) > 0;
  if (kind == "Static" && (StyleOf(control) & SS_TYPEMASK) == SS_ICON)
    return SendMessageA(control, STM_GETICON, 0, 0) != 0;
  if (kind == "Static" && (StyleOf(control) & SS_TYPEMASK) == SS_BITMAP)
    return SendMessageA(control, STM_GETIMAGE, IMAGE_BITMAP, 0) != 0;
  if (kind == "Static" || kind == "Edit") return !WindowText(control).empty();
  if (kind == "Button") return !WindowText(control).empty() || (StyleOf(control) & BS_ICON);
  return true;  // list views (their header), drop-down lists, toolbars, status bars
}

bool Flat(const Pixels& pixels) {
  for (std::uint32_t pixel : pixels.Rgb)
    if (pixel != pixels.Rgb.front()) return false;
  return true;
}

/// The program's fonts, for a control whose font cannot be read
/// from another process: the About name and version lines, the link, and
/// the control font everywhere else.
HFONT ProgramFontFor(int id) {
  int points = id == 101 ? 18 : id == 102 ? 14 : 10;
  HDC screen = GetDC(nullptr);
  int height = -MulDiv(points, GetDeviceCaps(screen, LOGPIXELSY), 72);
  ReleaseDC(nullptr, screen);
  return CreateFontA(height, 0, 0, 0, FW_BOLD, FALSE, id == 108, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, "Arial");
}

/// The control's own font when its handle can be read here, else the
/// program's font for that control.
HFONT FontOf(HWND control) {
  auto shown = reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
  LOGFONTA font{};
  if (shown && GetObjectA(shown, sizeof font, &font) == sizeof font)
    return CreateFontIndirectA(&font);
  return ProgramFontFor(GetDlgCtrlID(control));
}

/// Room for the text inside the control: its client width less the box of
/// an option or tick box, a frame's caption margins, a button's edges.
int TextRoom(HWND control) {
  RECT client;
  GetClientRect(control, &client);
  int room = client.right;
  if (IsOptionOrBox(control)) room -= GetSystemMetrics(SM_CXMENUCHECK) + 4;
  else if (IsFrame(control)) room -= 16;
  else if (ClassOf(control) == "Button") room -= 6;
  return room;
}

void CheckTextFits(Tally& tally, HWND control, const std::string& name) {
  const std::string kind = ClassOf(control);
  if ((kind != "Button" && kind != "Static") || IsPictureStatic(control)) return;
  if (kind == "Button" && (StyleOf(control) & (BS_ICON | BS_BITMAP))) return;
  const std::string text = WindowText(control);
  if (text.empty()) return;
  HDC screen = GetDC(nullptr);
  HFONT font = FontOf(control);
  HGDIOBJ old = SelectObject(screen, font);
  SIZE extent{};
  GetTextExtentPoint32A(screen, text.c_str(), static_cast<int>(text.size()), &extent);
  SelectObject(screen, old);
  DeleteObject(font);
  ReleaseDC(nullptr, screen);
  int room = TextRoom(control);
  tally.Check(extent.cx <= room, name + " text " + Quoted(text) + " fits (" +
                                     std::to_string(extent.cx) + " of " + std::to_string(room) +
                                     " px)");
}

/// Whether other is a control beside this one whose rectangle reaches over
/// its edge by a thin band only, as options set closer than their height
/// do: both show all they have, whichever is on top. A frame or any control
/// lying over the middle of this one is no neighbour.
bool EdgeNeighbour(HWND control, HWND other) {
  if (GetParent(other) != GetParent(control) || IsFrame(other)) return false;
  RECT mine, theirs, both;
  GetWindowRect(control, &mine);
  GetWindowRect(other, &theirs);
  if (!IntersectRect(&both, &mine, &theirs)) return false;
  const bool thinRows = (both.bottom - both.top) * 3 < mine.bottom - mine.top &&
                        both.left == mine.left && both.right <= mine.right;
  const bool thinColumns = (both.right - both.left) * 3 < mine.right - mine.left &&
                           both.top == mine.top && both.bottom <= mine.bottom;
  return thinRows || thinColumns;
}

void CheckOnTop(Tally& tally, HWND top, HWND control, const std::string& name) {
  RECT rect;
  GetWindowRect(control, &rect);
  std::vector<POINT> points = {{rect.left + 2, rect.top + 2},
                               {rect.right - 3, rect.top + 2},
                               {rect.left + 2, rect.bottom - 3},
                               {rect.right - 3, rect.bottom - 3}};
  // A frame holds other controls in its middle.
  if (!IsFrame(control))
    points.push_back({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
  std::string covered;
  for (POINT point : points) {
    HWND hit = TopmostAt(top, point);
    if (hit == control || IsChild(control, hit)) continue;
    if (EdgeNeighbour(control, hit)) continue;
    covered += " (" + std::to_string(point.x - rect.left) + "," +
               std::to_string(point.y - rect.top) + ") under " + ClassOf(hit) + " " +
               std::to_string(GetDlgCtrlID(hit));
  }
  tally.Check(covered.empty(), name + " is on top at its centre and corners" + covered);
}

}  // namespace

void Tally::Check(bool ok, const std::string& what) {
  Say((ok ? "ok: " : "FAILED: ") + what);
  if (ok) ++passed_;
  else failed_.push_back(what);
}

void Tally::Summary() const {
  for (const std::string& what : failed_) Say("failed: " + what);
  Say("visual: " + std::to_string(passed_) + " passed, " + std::to_string(failed_.size()) +
      " failed");
}

HWND TopmostAt(HWND top, POINT screen) {
  HWND parent = top;
  for (int depth = 0; depth < 8; ++depth) {
    POINT local = screen;
    ScreenToClient(parent, &local);
    HWND child = ChildWindowFromPointEx(parent, local, CWP_SKIPINVISIBLE);
    if (!child || child == parent) return parent;
    parent = child;
  }
  return parent;
}

void CheckControls(Tally& tally, HWND window, const std::string& shot, int emptyPicture) {
  for (HWND control = GetWindow(window, GW_CHILD); control;
       control = GetWindow(control, GW_HWNDNEXT)) {
    if (!IsWindowVisible(control)) continue;
    const std::string name =
        shot + ": " + ClassOf(control) + " " + std::to_string(GetDlgCtrlID(control));
    CheckOnTop(tally, window, control, name);
    RECT rect;
    GetWindowRect(control, &rect);
    if (GetDlgCtrlID(control) == emptyPicture)
      tally.Check(Flat(CaptureScreen(rect)), name + " shows the empty picture");
    else if (HasContent(control))
      tally.Check(!Flat(CaptureScreen(rect)), name + " shows its text or picture");
    CheckTextFits(tally, control, name);
  }
}

}  // namespace winedriver
