#pragma once
// What a person sees: pixels of the screen under a window, read back from
// the display, and kept as BMP files for a reviewer.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace winedriver {

/// A block of screen pixels, 0xRRGGBB each, row by row from the top.
struct Pixels {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Rgb;
  std::uint32_t At(int x, int y) const { return Rgb[static_cast<std::size_t>(y) * Width + x]; }
  bool Empty() const { return Rgb.empty(); }
};

/// The screen inside rect (screen coordinates).
Pixels CaptureScreen(const RECT& rect);
/// The screen under a window (its whole outer rectangle).
Pixels CaptureWindow(HWND window);
/// Writes the pixels as a 24-bit BMP file; false when it cannot.
bool SaveBmp(const Pixels& pixels, const std::string& path);
/// 0xRRGGBB of a COLORREF.
std::uint32_t Rgb(COLORREF colour);

}  // namespace winedriver
