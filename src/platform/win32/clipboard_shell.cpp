// Clipboard, shell "open" and the HTML help viewer.

#include "platform/win32/win32_platform.h"

#include <shellapi.h>

#include <cstring>

namespace pelagrim {
namespace {

constexpr UINT kHelpDisplayTopic = 0;  // HH_DISPLAY_TOPIC

using HtmlHelpFunction = HWND(WINAPI*)(HWND, LPCSTR, UINT, DWORD_PTR);

/// Opens the clipboard, waiting a little while another program holds it.
bool OpenClipboardFor(HWND owner) {
  // Up to ten tries 20 ms apart, so a clipboard held by another program delays the caller by about
  // 200 ms at most before the call gives up.
  for (int attempt = 0; attempt < 10; ++attempt) {
    if (OpenClipboard(owner)) return true;
    ::Sleep(20);
  }
  return false;
}

/// Replaces the clipboard's content with one block of the given format.
bool PutOnClipboard(HWND owner, UINT format, HGLOBAL block) {
  // The caller hands block over in every case: it is freed here when the clipboard cannot be
  // opened, and after a successful SetClipboardData the system owns it.
  if (!OpenClipboardFor(owner)) {
    GlobalFree(block);
    return false;
  }
  // Emptying first drops every format already on the clipboard, so the one block becomes its whole
  // content.
  EmptyClipboard();
  bool ok = SetClipboardData(format, block) != nullptr;
  CloseClipboard();
  if (!ok) GlobalFree(block);
  return ok;
}

/// The picture as a packed DIB: header, colour table, pixels. Deep
/// pictures are stored with 24 bits per pixel.
HGLOBAL PackedDib(HBITMAP bitmap) {
  BITMAP info{};
  if (!GetObjectA(bitmap, sizeof info, &info)) return nullptr;
  // A 32-bit picture is written with 24 bits per pixel and no colour table; an 8-bit one keeps 1
  // << 8 = 256 colour entries.
  int bits = info.bmBitsPixel <= 8 ? info.bmBitsPixel : 24;
  int colours = bits <= 8 ? 1 << bits : 0;
  // A negative bmHeight marks a top-down bitmap; the packed header takes the positive height, so
  // the pixels are written bottom-up.
  int height = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
  // Each line is padded to a multiple of 4 bytes: width 10 at 24 bits gives (240 + 31) / 32 * 4 =
  // 32 bytes.
  std::size_t stride = ((static_cast<std::size_t>(info.bmWidth) * bits + 31) / 32) * 4;
  std::size_t headerSize = sizeof(BITMAPINFOHEADER) + colours * sizeof(RGBQUAD);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, headerSize + stride * height);
  if (!block) return nullptr;
  auto* packed = static_cast<char*>(GlobalLock(block));
  auto* header = reinterpret_cast<BITMAPINFOHEADER*>(packed);
  std::memset(header, 0, sizeof *header);
  header->biSize = sizeof(BITMAPINFOHEADER);
  header->biWidth = info.bmWidth;
  header->biHeight = height;
  header->biPlanes = 1;
  header->biBitCount = static_cast<WORD>(bits);
  header->biCompression = BI_RGB;
  header->biSizeImage = static_cast<DWORD>(stride * height);
  header->biClrUsed = static_cast<DWORD>(colours);
  HDC screen = GetDC(nullptr);
  // GetDIBits reads the wanted format from the header and writes the colour table and pixels
  // behind it; zero lines copied counts as failure.
  int lines = GetDIBits(screen, bitmap, 0, static_cast<UINT>(height), packed + headerSize,
                        reinterpret_cast<BITMAPINFO*>(header), DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  GlobalUnlock(block);
  if (lines == 0) {
    GlobalFree(block);
    return nullptr;
  }
  return block;
}

}  // namespace

bool Win32Platform::ClipboardSetText(const std::string& text) {
  // The extra byte carries the terminating NUL that c_str provides, since CF_TEXT is
  // NUL-terminated text.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  if (!block) return false;
  auto* copy = static_cast<char*>(GlobalLock(block));
  std::memcpy(copy, text.c_str(), text.size() + 1);
  GlobalUnlock(block);
  // The clipboard is opened for window 0; without it the owner is null.
  TopWindow* main = FindTop(0);
  return PutOnClipboard(main ? main->Hwnd : nullptr, CF_TEXT, block);
}

bool Win32Platform::ClipboardSetImage(const Image& image) {
  auto found = images_.find(image.Handle);
  if (found == images_.end()) return false;
  HGLOBAL block = PackedDib(found->second.Bitmap);
  if (!block) return false;
  TopWindow* main = FindTop(0);
  return PutOnClipboard(main ? main->Hwnd : nullptr, CF_DIB, block);
}

void Win32Platform::ClipboardEmpty() {
  TopWindow* main = FindTop(0);
  if (!OpenClipboardFor(main ? main->Hwnd : nullptr)) return;
  EmptyClipboard();
  CloseClipboard();
}

ShellResult Win32Platform::ShellOpen(const std::string& target) {
  auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteA(OwnerForDialogs(), "open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  // ShellExecuteA reports success as a value above 32 and failure as an error code at or below it.
  if (result > 32) return ShellResult::Ok;
  if (result == SE_ERR_NOASSOC) return ShellResult::NoAssociation;
  return ShellResult::Failed;
}

bool Win32Platform::OpenHelp(const std::string& helpFile, const std::string& topic) {
  // The help viewer is not part of every system; it is looked for only when
  // the user asks for help.
  if (!helpLibrary_) helpLibrary_ = LoadLibraryA("hhctrl.ocx");
  if (!helpLibrary_) return false;
  auto address = GetProcAddress(helpLibrary_, "HtmlHelpA");
  if (!address) return false;
  auto htmlHelp =
      reinterpret_cast<HtmlHelpFunction>(reinterpret_cast<void (*)()>(address));
  // "::/" names a topic inside the help file, as in "help.chm::/intro.htm".
  std::string target = topic.empty() ? helpFile : helpFile + "::/" + topic;
  return htmlHelp(nullptr, target.c_str(), kHelpDisplayTopic, 0) != nullptr;
}

}  // namespace pelagrim
