// Process, time, registry, fonts, icons, system metrics and cursors.

#include "platform/win32/win32_platform.h"

namespace pelagrim {

std::string Win32Platform::ProgramPath() {
  std::string path(MAX_PATH, '\0');
  for (;;) {
    DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return std::string();
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

std::string Win32Platform::CurrentFolder() {
  DWORD length = GetCurrentDirectoryA(0, nullptr);
  if (length == 0) return std::string();
  std::string folder(length, '\0');
  length = GetCurrentDirectoryA(length, folder.data());
  folder.resize(length);
  return folder;
}

LocalTime Win32Platform::Now() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return LocalTime{now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

void Win32Platform::Sleep(int milliseconds) {
  if (milliseconds > 0) ::Sleep(static_cast<DWORD>(milliseconds));
}

RegistryResult Win32Platform::ReadMachineText(const std::string& key, const std::string& value,
                                              std::string& out) {
  // The game's installer is a 32-bit program, so on 64-bit Windows its key
  // lives in the 32-bit view; ask for that view from either build.
  HKEY opened = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ | KEY_WOW64_32KEY, &opened) !=
      ERROR_SUCCESS)
    return RegistryResult::NoKey;
  DWORD type = 0;
  DWORD size = 0;
  RegistryResult result = RegistryResult::NoValue;
  if (RegQueryValueExA(opened, value.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
      (type == REG_SZ || type == REG_EXPAND_SZ)) {
    std::string text(size + 1, '\0');
    DWORD read = size;
    if (RegQueryValueExA(opened, value.c_str(), nullptr, &type,
                         reinterpret_cast<BYTE*>(text.data()), &read) == ERROR_SUCCESS) {
      text.resize(read);
      while (!text.empty() && text.back() == '\0') text.pop_back();
      out = text;
      result = RegistryResult::Ok;
    }
  }
  RegCloseKey(opened);
  return result;
}

bool Win32Platform::LoadFont(int fontId, const std::string& face, int points, bool bold,
                             bool underline) {
  HDC screen = GetDC(nullptr);
  int pixelsPerInch = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
  if (screen) ReleaseDC(nullptr, screen);
  HFONT font = CreateFontA(-MulDiv(points, pixelsPerInch, 72), 0, 0, 0,
                           bold ? FW_BOLD : FW_NORMAL, FALSE, underline ? TRUE : FALSE, FALSE,
                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
  if (!font) return false;
  auto& slot = fonts_[fontId];
  // A font replaced under the same id may still be on controls; it is kept
  // until the end of the run.
  if (slot) retiredFonts_.push_back(slot);
  slot = font;
  return true;
}

void Win32Platform::SetDefaultFont(int fontId) {
  auto found = fonts_.find(fontId);
  defaultFont_ = found == fonts_.end() ? nullptr : found->second;
}

HFONT Win32Platform::FontFor(int fontId) {
  if (fontId != 0) {
    auto found = fonts_.find(fontId);
    if (found != fonts_.end()) return found->second;
  }
  if (defaultFont_) return defaultFont_;
  return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

bool Win32Platform::LoadIconResource(int iconId) {
  if (icons_.count(iconId)) return true;
  // Load the icon at the size of the first picture in its resource, as
  // drawn for that size, rather than the system's default icon size.
  HRSRC group = FindResourceA(instance_, MAKEINTRESOURCEA(iconId), MAKEINTRESOURCEA(14));
  if (!group) return false;
  HGLOBAL loaded = LoadResource(instance_, group);
  const auto* directory = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
  if (!directory || SizeofResource(instance_, group) < 6 + 14) return false;
  int width = directory[6] ? directory[6] : 256;
  int height = directory[7] ? directory[7] : 256;
  HICON icon = static_cast<HICON>(LoadImageA(instance_, MAKEINTRESOURCEA(iconId), IMAGE_ICON,
                                             width, height, LR_DEFAULTCOLOR));
  if (!icon) return false;
  icons_[iconId] = icon;
  return true;
}

HICON Win32Platform::IconFor(int iconId, int size) {
  if (iconId == 0) return nullptr;
  if (size == 0) {
    if (!LoadIconResource(iconId)) return nullptr;
    return icons_[iconId];
  }
  long long key = static_cast<long long>(iconId) * 1000 + size;
  auto found = sizedIcons_.find(key);
  if (found != sizedIcons_.end()) return found->second;
  HICON icon = static_cast<HICON>(
      LoadImageA(instance_, MAKEINTRESOURCEA(iconId), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
  if (icon) sizedIcons_[key] = icon;
  return icon;
}

int Win32Platform::SystemMetric(Metric metric) {
  switch (metric) {
    case Metric::FrameWidth: return GetSystemMetrics(SM_CXFRAME);
    case Metric::FrameHeight: return GetSystemMetrics(SM_CYFRAME);
    case Metric::SmallCaptionHeight: return GetSystemMetrics(SM_CYSMCAPTION);
    case Metric::ScreenWidth: return GetSystemMetrics(SM_CXSCREEN);
    case Metric::FullScreenWidth: return GetSystemMetrics(SM_CXFULLSCREEN);
    case Metric::FullScreenHeight: return GetSystemMetrics(SM_CYFULLSCREEN);
  }
  return 0;
}

void Win32Platform::SetCursor(Cursor cursor) {
  waitCursor_ = cursor == Cursor::Wait;
  ::SetCursor(LoadCursorA(nullptr, waitCursor_ ? IDC_WAIT : IDC_ARROW));
}

}  // namespace pelagrim
