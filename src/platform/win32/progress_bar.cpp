// The progress bars: a window class of our own. The common control draws
// itself in the theme's colours (blue on white under Wine, green on grey on
// Windows 10) whatever colours it is given; this one draws the bar in its
// bar colour on its background colour, as the program sets them.

#include "platform/win32/win32_platform.h"

namespace pelagrim {

const char kProgressClass[] = "PelagrimProgress";

namespace {

struct BarState {
  int Low = 0;
  int High = 100;
  int Position = 0;
  COLORREF Bar = RGB(0, 192, 0);
  COLORREF Background = RGB(0, 0, 0);
};

BarState* StateOf(HWND hwnd) {
  return reinterpret_cast<BarState*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
}

/// Width of the filled part of a bar whose inside is `width` wide.
int FilledWidth(const BarState& state, int width) {
  const int span = state.High - state.Low;
  if (span <= 0 || state.Position <= state.Low) return 0;
  if (state.Position >= state.High) return width;
  return static_cast<int>(static_cast<long long>(width) * (state.Position - state.Low) / span);
}

void Paint(HWND hwnd, const BarState& state) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd, &paint);
  RECT client;
  GetClientRect(hwnd, &client);
  RECT filled = client;
  filled.right = client.left + FilledWidth(state, client.right - client.left);
  RECT rest = client;
  rest.left = filled.right;
  // SetDCBrushColor saves a brush per colour and paint.
  HGDIOBJ brush = GetStockObject(DC_BRUSH);
  SetDCBrushColor(dc, state.Bar);
  FillRect(dc, &filled, static_cast<HBRUSH>(brush));
  SetDCBrushColor(dc, state.Background);
  FillRect(dc, &rest, static_cast<HBRUSH>(brush));
  EndPaint(hwnd, &paint);
}

/// Sets a value and repaints when it changed; returns the value before.
template <typename T>
T Change(HWND hwnd, T& field, T value) {
  T before = field;
  field = value;
  if (before != value) InvalidateRect(hwnd, nullptr, FALSE);
  return before;
}

LRESULT CALLBACK ProgressProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  BarState* state = StateOf(hwnd);
  if (message == WM_NCCREATE) {
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new BarState));
  } else if (message == WM_NCDESTROY && state) {
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    delete state;
    state = nullptr;
  }
  if (!state) return DefWindowProcA(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      Paint(hwnd, *state);
      return 0;
    case PBM_SETRANGE32: {
      LRESULT before = MAKELRESULT(state->Low, state->High);
      state->Low = static_cast<int>(wParam);
      state->High = static_cast<int>(lParam);
      InvalidateRect(hwnd, nullptr, FALSE);
      return before;
    }
    case PBM_SETPOS: {
      int position = static_cast<int>(wParam);
      if (position < state->Low) position = state->Low;
      if (position > state->High) position = state->High;
      return Change(hwnd, state->Position, position);
    }
    case PBM_GETPOS:
      return state->Position;
    case PBM_SETBARCOLOR:
      return static_cast<LRESULT>(Change(hwnd, state->Bar, static_cast<COLORREF>(lParam)));
    case PBM_GETBARCOLOR:
      return static_cast<LRESULT>(state->Bar);
    case PBM_SETBKCOLOR:
      return static_cast<LRESULT>(Change(hwnd, state->Background, static_cast<COLORREF>(lParam)));
    case PBM_GETBKCOLOR:
      return static_cast<LRESULT>(state->Background);
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void RegisterProgressClass(HINSTANCE instance) {
  WNDCLASSEXA barClass{};
  barClass.cbSize = sizeof barClass;
  barClass.style = CS_HREDRAW | CS_VREDRAW;
  barClass.lpfnWndProc = &ProgressProc;
  barClass.hInstance = instance;
  barClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  barClass.lpszClassName = kProgressClass;
  RegisterClassExA(&barClass);
}

}  // namespace pelagrim
