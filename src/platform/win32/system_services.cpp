// Process, time, registry, system folders, fonts, icons, system metrics and cursors.

#include "platform/win32/win32_platform.h"

#include <knownfolders.h>
#include <shlobj.h>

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

RegistryResult Win32Platform::ReadRegistryText(RegistryHive hive, const std::string& key,
                                               const std::string& name, std::string& out) {
  out.clear();
  // The game's installer and Steam's are 32-bit programs, so on 64-bit
  // Windows their machine keys live in the 32-bit view (WOW6432Node); ask
  // for that view from either build, as the 32-bit program sees it.
  HKEY opened = nullptr;
  const HKEY root = hive == RegistryHive::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
  if (RegOpenKeyExA(root, key.c_str(), 0, KEY_READ | KEY_WOW64_32KEY, &opened) != ERROR_SUCCESS)
    return RegistryResult::NoKey;
  DWORD type = 0;
  DWORD size = 0;
  RegistryResult result = RegistryResult::NoValue;
  if (RegQueryValueExA(opened, name.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
      (type == REG_SZ || type == REG_EXPAND_SZ)) {
    std::string text(size + 1, '\0');
    DWORD read = size;
    if (RegQueryValueExA(opened, name.c_str(), nullptr, &type,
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

namespace {

/// An environment value; empty when it is not set.
std::string EnvironmentText(const char* name) {
  const DWORD length = GetEnvironmentVariableA(name, nullptr, 0);
  if (length == 0) return std::string();
  std::string text(length, '\0');
  const DWORD written = GetEnvironmentVariableA(name, text.data(), length);
  if (written == 0 || written >= length) return std::string();
  text.resize(written);
  return text;
}

/// A known folder as an ANSI path; empty when the system has none.
std::string KnownFolderText(REFKNOWNFOLDERID id) {
  PWSTR wide = nullptr;
  std::string text;
  if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &wide)) && wide != nullptr) {
    const int length = WideCharToMultiByte(CP_ACP, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (length > 1) {
      text.assign(static_cast<std::size_t>(length), '\0');
      WideCharToMultiByte(CP_ACP, 0, wide, -1, text.data(), length, nullptr, nullptr);
      text.resize(static_cast<std::size_t>(length - 1));
    }
  }
  CoTaskMemFree(wide);
  return text;
}

std::string WithoutBackslash(std::string folder) {
  while (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
  return folder;
}

}  // namespace

std::string Win32Platform::SystemFolderPath(SystemFolder folder) {
  // A 32-bit program on 64-bit Windows is told that its Program Files is the
  // x86 one (ProgramFiles and the ProgramFiles known folder both say so), and
  // the 64-bit known folder is refused to it; ProgramW6432 names the 64-bit
  // one. On 32-bit Windows neither exists and Program Files is the only one.
  std::string text;
  if (folder == SystemFolder::ProgramFiles) {
    text = EnvironmentText("ProgramW6432");
    if (text.empty()) text = KnownFolderText(FOLDERID_ProgramFilesX64);
    if (text.empty()) text = "C:\\Program Files";
  } else {
    text = EnvironmentText("ProgramFiles(x86)");
    if (text.empty()) text = KnownFolderText(FOLDERID_ProgramFilesX86);
    if (text.empty()) text = "C:\\Program Files (x86)";
  }
  return WithoutBackslash(text);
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
