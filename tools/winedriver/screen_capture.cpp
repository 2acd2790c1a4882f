/*
 * Copies screen pixels into a Pixels buffer and writes such buffers out as 24-bit BMP files.
 * CaptureScreen draws the screen into a 32-bit top-down DIB section through a memory DC, then
 * copies the bits out and clears their top byte so each value is 0xRRGGBB. CaptureWindow passes it
 * a window's outer rectangle. SaveBmp turns the rows over and packs each pixel into three bytes,
 * in BMP's bottom-up, 4-byte-aligned rows.
 */
#include "screen_capture.h"

#include <cstdio>

namespace winedriver {

// COLORREF keeps red in its low byte; this moves red to bits 16-23 and blue to the low byte, so
// RGB(0x12, 0x34, 0x56) gives 0x123456.
std::uint32_t Rgb(COLORREF colour) {
  return (static_cast<std::uint32_t>(GetRValue(colour)) << 16) |
         (static_cast<std::uint32_t>(GetGValue(colour)) << 8) | GetBValue(colour);
}

Pixels CaptureScreen(const RECT& rect) {
  Pixels pixels;
  int width = rect.right - rect.left, height = rect.bottom - rect.top;
  // An empty or inverted rectangle yields empty Pixels, which SaveBmp refuses.
  if (width <= 0 || height <= 0) return pixels;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height makes the DIB top-down, so row 0 of bits is the top row, as Pixels::At
  // expects.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap && bits) {
    HGDIOBJ old = SelectObject(memory, bitmap);
    // Only the part on the screen is copied (a maximised window reaches past
    // its edges, and Wine copies nothing from a rectangle that does); the
    // rest stays black.
    const RECT desktop{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                       GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                       GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    RECT shown;
    // Example: rect starting at (-8, -8) on a desktop starting at (0, 0) copies from screen (0, 0)
    // into bitmap (8, 8), leaving an 8-pixel black band.
    if (IntersectRect(&shown, &rect, &desktop))
      BitBlt(memory, shown.left - rect.left, shown.top - rect.top, shown.right - shown.left,
             shown.bottom - shown.top, screen, shown.left, shown.top, SRCCOPY);
    // Makes sure the BitBlt has finished writing the DIB memory before it is read directly through
    // bits.
    GdiFlush();
    pixels.Width = width;
    pixels.Height = height;
    const auto* source = static_cast<const std::uint32_t*>(bits);
    pixels.Rgb.assign(source, source + static_cast<std::size_t>(width) * height);
    // Read as a little-endian 32-bit value, each blue-green-red-unused pixel has the unused byte
    // on top; masking leaves 0xRRGGBB.
    for (std::uint32_t& pixel : pixels.Rgb) pixel &= 0xFFFFFF;
    // The old bitmap goes back into the DC before the DIB section is deleted below.
    SelectObject(memory, old);
  }
  if (bitmap) DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

Pixels CaptureWindow(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  return CaptureScreen(rect);
}

bool SaveBmp(const Pixels& pixels, const std::string& path) {
  if (pixels.Empty()) return false;
  // Rows are padded to a multiple of 4 bytes: width 5 gives 15 bytes, rounded up to 16.
  const int rowBytes = (pixels.Width * 3 + 3) & ~3;
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = pixels.Width;
  header.biHeight = pixels.Height;
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biSizeImage = static_cast<DWORD>(rowBytes * pixels.Height);
  // The BMP signature "BM" as a little-endian WORD.
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof header;
  file.bfSize = file.bfOffBits + header.biSizeImage;
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  std::fwrite(&file, sizeof file, 1, out);
  std::fwrite(&header, sizeof header, 1, out);
  std::vector<unsigned char> row(static_cast<std::size_t>(rowBytes), 0);
  // A positive biHeight means bottom-up, so rows are written last to first, each pixel as blue,
  // green, red; the padding bytes stay zero because the row is never written past Width * 3.
  for (int y = pixels.Height - 1; y >= 0; --y) {
    for (int x = 0; x < pixels.Width; ++x) {
      std::uint32_t pixel = pixels.At(x, y);
      row[x * 3] = pixel & 0xFF;
      row[x * 3 + 1] = (pixel >> 8) & 0xFF;
      row[x * 3 + 2] = (pixel >> 16) & 0xFF;
    }
    std::fwrite(row.data(), 1, row.size(), out);
  }
  // fclose also flushes the buffered writes, so a failure there shows as false.
  return std::fclose(out) == 0;
}

}  // namespace winedriver
