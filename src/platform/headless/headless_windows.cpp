// Headless process values, resources and top-level windows.
//
// Window model: Desc.X/Y/Width/Height hold the restored place (outer top-left
// corner, inner size). A maximised window fills the screen: inner size
// FullScreenWidth x FullScreenHeight, its frame just off the screen edge at
// (-FrameWidth, -FrameHeight), as Windows places it. A minimised window
// answers position and size queries with the place it takes again when
// restored (the maximised place if it was maximised).

#include <algorithm>

#include "base/ansi_text.h"
#include "platform/headless/headless_platform.h"

namespace pelagrim {

// ---------------------------------------------------------------- process, registry, system folders

std::string HeadlessPlatform::ProgramPath() { return config_.ProgramPath; }

// Gives an empty string unless cwd_.Drive() is true.
std::string HeadlessPlatform::CurrentFolder() { return cwd_.Drive() ? cwd_.Text() : ""; }

LocalTime HeadlessPlatform::Now() { return config_.Now; }

// Does nothing, so waits take no time.
void HeadlessPlatform::Sleep(int) {}

namespace {

// The key is upper-cased with UpperAnsi and trailing backslashes are dropped, so "hkcu\Soft\" and
// "HKCU\SOFT" name the same key.
std::string RegistryKeyName(std::string_view key) {
  std::string upper = UpperAnsi(key);
  while (upper.ends_with('\\')) upper.pop_back();
  return upper;
}

}  // namespace

void HeadlessConfig::SetRegistryText(const std::string& key, const std::string& name,
                                     const std::string& value) {
  // Value names are upper-cased too, so lookups ignore case in the same way; an existing value is
  // overwritten.
  Registry[RegistryKeyName(key)][UpperAnsi(name)] = value;
}

// Creates the key with no values if it is absent, and keeps any values already there.
void HeadlessConfig::AddRegistryKey(const std::string& key) { Registry[RegistryKeyName(key)]; }

RegistryResult HeadlessPlatform::ReadRegistryText(RegistryHive hive, const std::string& key,
                                                  const std::string& name, std::string& out) {
  // out is cleared first, so it is empty whenever the result is not Ok.
  out.clear();
  const std::string wanted =
      RegistryKeyName((hive == RegistryHive::LocalMachine ? "HKLM\\" : "HKCU\\") + key);
  const auto found = config_.Registry.find(wanted);
  if (found == config_.Registry.end()) {
    // The parents of a key that exists exist too, without values.
    const auto next = config_.Registry.lower_bound(wanted + "\\");
    // lower_bound finds the first stored key at or after wanted plus a backslash. Stored
    // "HKCU\A\B" with wanted "HKCU\A" gives "HKCU\A\B", which starts with "HKCU\A\", so the parent
    // exists and the result is NoValue.
    const bool parent = next != config_.Registry.end() && next->first.starts_with(wanted + "\\");
    return parent ? RegistryResult::NoValue : RegistryResult::NoKey;
  }
  const auto value = found->second.find(UpperAnsi(name));
  if (value == found->second.end()) return RegistryResult::NoValue;
  out = value->second;
  return RegistryResult::Ok;
}

std::string HeadlessPlatform::SystemFolderPath(SystemFolder folder) {
  // Any folder other than ProgramFiles gets ProgramFilesX86.
  return folder == SystemFolder::ProgramFiles ? config_.ProgramFiles : config_.ProgramFilesX86;
}

// ---------------------------------------------------------------- resources

bool HeadlessPlatform::LoadFont(int fontId, const std::string& face, int points, bool bold,
                                bool underline) {
  // A font with the same id is replaced, and loading always succeeds.
  fonts_[fontId] = HeadlessFont{face, points, bold, underline};
  return true;
}

void HeadlessPlatform::SetDefaultFont(int fontId) { defaultFont_ = fontId; }

bool HeadlessPlatform::LoadIconResource(int) { return true; }

int HeadlessPlatform::SystemMetric(Metric metric) {
  switch (metric) {
    case Metric::FrameWidth: return config_.FrameWidth;
    case Metric::FrameHeight: return config_.FrameHeight;
    case Metric::SmallCaptionHeight: return config_.SmallCaptionHeight;
    case Metric::ScreenWidth: return config_.ScreenWidth;
    case Metric::FullScreenWidth: return config_.FullScreenWidth;
    case Metric::FullScreenHeight: return config_.FullScreenHeight;
  }
  // A Metric value outside the listed cases gives 0.
  return 0;
}

void HeadlessPlatform::SetCursor(Cursor cursor) { cursor_ = cursor; }

// ---------------------------------------------------------------- windows

HeadlessWindow* HeadlessPlatform::Win(int window) {
  const auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

const HeadlessWindow* HeadlessPlatform::FindWindow(int window) const {
  const auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

bool HeadlessPlatform::NewWindow(const WindowSpec& desc) {
  // A duplicate id fails and leaves the existing window untouched. The title is cleared and then
  // set through SetWindowTitle, so window 0 prints a "title" line, but only when its title is not
  // empty.
  if (windows_.count(desc.Id) != 0) return false;
  HeadlessWindow& w = windows_[desc.Id];
  w.Desc = desc;
  w.Desc.Title.clear();
  SetWindowTitle(desc.Id, desc.Title);
  return true;
}

void HeadlessPlatform::DestroyWindow(int window) {
  HeadlessWindow* w = Win(window);
  if (w == nullptr) return;
  // For each control: focus is dropped, a copy goes to lastControls_, and recentControls_ entries
  // pointing at it are reset before the erase. This way no pointer to the erased control remains.
  for (const int id : w->Controls) {
    const auto it = controls_.find(id);
    if (it == controls_.end()) continue;
    if (focus_ == id) focus_ = -1;
    lastControls_[id] = it->second;
    for (auto& recent : recentControls_) {
      if (recent.second == &it->second) recent = {0, nullptr};
    }
    controls_.erase(it);
  }
  if (w->HasStatusBar) lastStatusBars_[window] = w->StatusBar;
  if (toolbarWindow_ == window) {
    toolbarWindow_ = -1;
    toolButtons_.clear();
  }
  windows_.erase(window);
  activations_.erase(std::remove(activations_.begin(), activations_.end(), window),
                     activations_.end());
  // Activation falls back to the most recently activated window that remains, or -1 if none does.
  if (active_ == window) active_ = activations_.empty() ? -1 : activations_.back();
}

bool HeadlessPlatform::WindowExists(int window) { return Win(window) != nullptr; }

void HeadlessPlatform::ShowWindow(int window, bool shown) {
  if (HeadlessWindow* w = Win(window)) w->Desc.Shown = shown;
}

bool HeadlessPlatform::WindowShown(int window) {
  const HeadlessWindow* w = Win(window);
  return w != nullptr && w->Desc.Shown;
}

void HeadlessPlatform::EnableWindow(int window, bool enabled) {
  if (HeadlessWindow* w = Win(window)) w->Enabled = enabled;
}

void HeadlessPlatform::ActivateWindow(int window) {
  if (Win(window) == nullptr) return;
  // The window moves to the end, so activations_ runs from least to most recently activated, with
  // no duplicates.
  activations_.erase(std::remove(activations_.begin(), activations_.end(), window),
                     activations_.end());
  activations_.push_back(window);
  active_ = window;
}

int HeadlessPlatform::WaitingWindow() const {
  // A window waits only while the main window, id 0, exists and is disabled. The waiting window is
  // then a shown, enabled window other than 0.
  const HeadlessWindow* main = FindWindow(0);
  if (main == nullptr || main->Enabled) return 0;
  const auto waits = [this](int id) {
    const HeadlessWindow* w = FindWindow(id);
    return id != 0 && w != nullptr && w->Desc.Shown && w->Enabled;
  };
  for (auto it = activations_.rbegin(); it != activations_.rend(); ++it) {
    if (waits(*it)) return *it;
  }
  // A dialog that was never activated: the shown, enabled one with the highest id.
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    if (waits(it->first)) return it->first;
  }
  return 0;
}

void HeadlessPlatform::SetWindowTitle(int window, const std::string& title) {
  HeadlessWindow* w = Win(window);
  // Only a changed title is stored, and only window 0 writes a quoted "title" line to out_.
  if (w == nullptr || w->Desc.Title == title) return;
  w->Desc.Title = title;
  if (window == 0) out_.Line("title " + QuoteText(title));
}

std::string HeadlessPlatform::WindowTitle(int window) {
  const HeadlessWindow* w = Win(window);
  return w == nullptr ? std::string() : w->Desc.Title;
}

void HeadlessPlatform::MoveWindow(int window, int x, int y) {
  // Unlike UserMove, this has no maximised check; it always sets the restored place.
  if (HeadlessWindow* w = Win(window)) {
    w->Desc.X = x;
    w->Desc.Y = y;
  }
}

void HeadlessPlatform::WindowPosition(int window, int& x, int& y) {
  x = y = 0;
  const HeadlessWindow* w = Win(window);
  if (w == nullptr) return;
  // A minimised window answers with its restored or maximised place, as the Maximized flag
  // decides; a missing window gives 0,0.
  if (w->Maximized) {
    x = -config_.FrameWidth;
    y = -config_.FrameHeight;
  } else {
    x = w->Desc.X;
    y = w->Desc.Y;
  }
}

void HeadlessPlatform::SetInnerSize(int window, int width, int height) {
  if (HeadlessWindow* w = Win(window)) {
    // Negative sizes become 0, for instance when UserResize subtracts a frame larger than the
    // outer size.
    w->Desc.Width = std::max(width, 0);
    w->Desc.Height = std::max(height, 0);
  }
}

void HeadlessPlatform::InnerSize(int window, int& width, int& height) {
  width = height = 0;
  const HeadlessWindow* w = Win(window);
  if (w == nullptr) return;
  if (w->Maximized) {
    width = config_.FullScreenWidth;
    height = config_.FullScreenHeight;
  } else {
    width = w->Desc.Width;
    height = w->Desc.Height;
  }
}

bool HeadlessPlatform::WindowMinimized(int window) {
  const HeadlessWindow* w = Win(window);
  return w != nullptr && w->Minimized;
}

void HeadlessPlatform::OuterSizeFor(int, int width, int height, int& outerWidth,
                                    int& outerHeight) {
  // The window is ignored, so every window gets the same frame. CaptionHeight is counted once,
  // unlike the frame: inner 100x50 with FrameWidth 4, FrameHeight 4 and CaptionHeight 20 gives
  // 108x78.
  outerWidth = width + 2 * config_.FrameWidth;
  outerHeight = height + 2 * config_.FrameHeight + config_.CaptionHeight;
}

void HeadlessPlatform::SetWindowObserver(WindowObserver* observer) { observer_ = observer; }

void HeadlessPlatform::NotifySize(int window, SizeKind kind) {
  // Without an observer, size changes go unreported.
  if (observer_ != nullptr) observer_->OnSize(window, kind);
}

}  // namespace pelagrim
