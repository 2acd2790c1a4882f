// Headless controls: the generic states, selectors, progress bars, pictures,
// the toolbar and the status bars.

#include <algorithm>

#include "platform/headless/headless_platform.h"

namespace pelagrim {

// Checks a two-slot cache of recent look-ups before the map, and skips empty slots by their null
// pointer. A map hit moves slot 0 into slot 1 and puts the found control in slot 0. A later call
// for either of the last two ids therefore avoids the map.
HeadlessControl* HeadlessPlatform::Ctl(int id) {
  for (const auto& [recentId, control] : recentControls_) {
    if (control != nullptr && recentId == id) return control;
  }
  const auto it = controls_.find(id);
  if (it == controls_.end()) return nullptr;
  recentControls_[1] = recentControls_[0];
  recentControls_[0] = {id, &it->second};
  return &it->second;
}

// Returns null both for an unknown id and for a control of another kind. The selector and progress
// calls below therefore ignore ids of the wrong kind.
HeadlessControl* HeadlessPlatform::CtlOfKind(int id, ControlKind kind) {
  HeadlessControl* c = Ctl(id);
  return c != nullptr && c->Desc.Kind == kind ? c : nullptr;
}

// Unlike Ctl, this is const and skips the recent cache, so it leaves the cache unchanged.
const HeadlessControl* HeadlessPlatform::FindControl(int id) const {
  const auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : &it->second;
}

// Searches lastControls_ only when the id is not a live control.
const HeadlessControl* HeadlessPlatform::FindControlOrLast(int id) const {
  if (const HeadlessControl* c = FindControl(id)) return c;
  const auto it = lastControls_.find(id);
  return it == lastControls_.end() ? nullptr : &it->second;
}

// Fails for an unknown window or an id already in use. A FontId of 0 means the platform's default
// font. The id is appended to the window's Controls list in creation order.
bool HeadlessPlatform::NewControl(int window, const ControlSpec& desc) {
  HeadlessWindow* w = Win(window);
  if (w == nullptr || controls_.count(desc.Id) != 0) return false;
  HeadlessControl& c = controls_[desc.Id];
  c.Desc = desc;
  c.Window = window;
  c.Font = desc.FontId != 0 ? desc.FontId : defaultFont_;
  w->Controls.push_back(desc.Id);
  // Drops any entry under this id from lastControls_, so FindControlOrLast finds only the new live
  // control.
  lastControls_.erase(desc.Id);
  return true;
}

void HeadlessPlatform::ShowControl(int id, bool shown) {
  if (HeadlessControl* c = Ctl(id)) c->Desc.Shown = shown;
}

void HeadlessPlatform::EnableControl(int id, bool enabled) {
  if (HeadlessControl* c = Ctl(id)) c->Desc.Enabled = enabled;
}

bool HeadlessPlatform::ControlEnabled(int id) {
  const HeadlessControl* c = Ctl(id);
  return c != nullptr && c->Desc.Enabled;
}

void HeadlessPlatform::MoveControl(int id, int x, int y, int width, int height) {
  if (HeadlessControl* c = Ctl(id)) {
    c->Desc.X = x;
    c->Desc.Y = y;
    c->Desc.Width = width;
    c->Desc.Height = height;
  }
}

void HeadlessPlatform::ControlRect(int id, int& x, int& y, int& width, int& height) {
  // All four outputs are zeroed first, so an unknown id yields 0, 0, 0, 0.
  x = y = width = height = 0;
  if (const HeadlessControl* c = Ctl(id)) {
    x = c->Desc.X;
    y = c->Desc.Y;
    width = c->Desc.Width;
    height = c->Desc.Height;
  }
}

void HeadlessPlatform::SetControlText(int id, const std::string& text) {
  if (HeadlessControl* c = Ctl(id)) c->Desc.Text = text;
}

std::string HeadlessPlatform::ControlText(int id) {
  const HeadlessControl* c = Ctl(id);
  if (c == nullptr) return "";
  // A drop-down list's text is its chosen entry, as on Windows.
  if (c->Desc.Kind == ControlKind::Selector) {
    // For a selector, Desc.Text is ignored. When the selection is -1 or out of range, the text is
    // empty.
    const int i = c->SelectedEntry;
    return i >= 0 && i < static_cast<int>(c->Entries.size()) ? c->Entries[static_cast<std::size_t>(i)]
                                                             : std::string();
  }
  return c->Desc.Text;
}

void HeadlessPlatform::SetChecked(int id, bool checked) {
  if (HeadlessControl* c = Ctl(id)) c->Desc.Checked = checked;
}

bool HeadlessPlatform::Checked(int id) {
  const HeadlessControl* c = Ctl(id);
  return c != nullptr && c->Desc.Checked;
}

void HeadlessPlatform::SetFocus(int id) {
  // An unknown id leaves the focus unchanged. The old control's flag is cleared only if focus_
  // still names a control.
  if (Ctl(id) == nullptr) return;
  if (HeadlessControl* old = Ctl(focus_)) old->Focused = false;
  focus_ = id;
  // The control was found just above, so this look-up is not null and is served by the recent
  // cache.
  Ctl(id)->Focused = true;
}

void HeadlessPlatform::SetRedraw(int id, bool redraw) {
  if (HeadlessControl* c = Ctl(id)) c->Redraw = redraw;
}

void HeadlessPlatform::SetPictureIcon(int id, int iconId) {
  if (HeadlessControl* c = Ctl(id)) c->Desc.IconId = iconId;
}

void HeadlessPlatform::SetPictureImage(int id, const Image& image) {
  // An image with handle 0 stores a default Image, which clears the picture.
  if (HeadlessControl* c = Ctl(id)) c->Picture = image.Handle != 0 ? image : Image{};
}

// ---------------------------------------------------------------- selector

void HeadlessPlatform::AddSelectorEntry(int id, const std::string& text) {
  // Appends at the end and allows duplicate texts.
  if (HeadlessControl* c = CtlOfKind(id, ControlKind::Selector)) c->Entries.push_back(text);
}

void HeadlessPlatform::SetSelectorEntry(int id, int index, const std::string& text) {
  HeadlessControl* c = CtlOfKind(id, ControlKind::Selector);
  // An out-of-range index is ignored, so this never grows the list.
  if (c == nullptr || index < 0 || index >= static_cast<int>(c->Entries.size())) return;
  c->Entries[static_cast<std::size_t>(index)] = text;
}

int HeadlessPlatform::SelectorCount(int id) {
  const HeadlessControl* c = CtlOfKind(id, ControlKind::Selector);
  return c == nullptr ? 0 : static_cast<int>(c->Entries.size());
}

std::string HeadlessPlatform::SelectorEntryText(int id, int index) {
  const HeadlessControl* c = CtlOfKind(id, ControlKind::Selector);
  if (c == nullptr || index < 0 || index >= static_cast<int>(c->Entries.size())) return "";
  return c->Entries[static_cast<std::size_t>(index)];
}

// With three entries, index 2 selects the last one, while 3 or -1 sets the selection to -1.
void HeadlessPlatform::SelectEntry(int id, int index) {
  HeadlessControl* c = CtlOfKind(id, ControlKind::Selector);
  if (c == nullptr) return;
  // An index out of range clears the choice, as the drop-down list does.
  c->SelectedEntry = index >= 0 && index < static_cast<int>(c->Entries.size()) ? index : -1;
}

// Returns -1 for an unknown id or a control that is not a selector, as well as when nothing is
// chosen.
int HeadlessPlatform::SelectedEntry(int id) {
  const HeadlessControl* c = CtlOfKind(id, ControlKind::Selector);
  return c == nullptr ? -1 : c->SelectedEntry;
}

// ---------------------------------------------------------------- progress bars

void HeadlessPlatform::SetProgress(int id, int value) {
  // The value is clamped to 0..100, so 150 becomes 100 and -5 becomes 0.
  if (HeadlessControl* c = CtlOfKind(id, ControlKind::Progress)) c->Value = std::clamp(value, 0, 100);
}

int HeadlessPlatform::Progress(int id) {
  const HeadlessControl* c = CtlOfKind(id, ControlKind::Progress);
  return c == nullptr ? 0 : c->Value;
}

void HeadlessPlatform::SetProgressColours(int id, std::uint32_t bar, std::uint32_t background) {
  if (HeadlessControl* c = CtlOfKind(id, ControlKind::Progress)) {
    // The masks keep the low 24 bits and drop the top byte, so 0xFF123456 is stored as 0x123456.
    c->BarColour = bar & 0xFFFFFF;
    c->BackColour = background & 0xFFFFFF;
  }
}

// ---------------------------------------------------------------- toolbar

HeadlessToolButton* HeadlessPlatform::ToolButton(int id) {
  // Searches linearly, in the order the buttons were added.
  for (auto& button : toolButtons_) {
    if (button.Desc.Id == id) return &button;
  }
  return nullptr;
}

bool HeadlessPlatform::CreateToolbar(int window) {
  // Only one toolbar can exist. toolbarWindow_ >= 0 marks it as created, so a second call fails,
  // as does a call for an unknown window.
  if (Win(window) == nullptr || toolbarWindow_ >= 0) return false;
  toolbarWindow_ = window;
  return true;
}

// The configured height counts only once a toolbar exists; until then the height is 0.
int HeadlessPlatform::ToolbarHeight() { return toolbarWindow_ >= 0 ? config_.ToolbarHeight : 0; }

void HeadlessPlatform::AddToolButton(const ToolButtonSpec& desc) {
  // A button is ignored before a toolbar exists and when its id is already present.
  if (toolbarWindow_ >= 0 && ToolButton(desc.Id) == nullptr) toolButtons_.push_back({desc});
}

void HeadlessPlatform::EnableToolButton(int id, bool enabled) {
  if (HeadlessToolButton* b = ToolButton(id)) b->Desc.Enabled = enabled;
}

bool HeadlessPlatform::ToolButtonEnabled(int id) {
  const HeadlessToolButton* b = ToolButton(id);
  return b != nullptr && b->Desc.Enabled;
}

// ---------------------------------------------------------------- status bars

bool HeadlessPlatform::CreateStatusBar(int window, const std::vector<int>& fieldWidths) {
  HeadlessWindow* w = Win(window);
  if (w == nullptr) return false;
  // Replaces any earlier bar on the window, with one empty text per field width, and drops the
  // window's lastStatusBars_ entry.
  w->HasStatusBar = true;
  w->StatusBar.Widths = fieldWidths;
  w->StatusBar.Texts.assign(fieldWidths.size(), std::string());
  lastStatusBars_.erase(window);
  return true;
}

void HeadlessPlatform::DestroyStatusBar(int window) {
  if (HeadlessWindow* w = Win(window)) {
    w->HasStatusBar = false;
    // Resets the bar to its default, which drops its widths and texts.
    w->StatusBar = HeadlessStatusBar{};
  }
}

void HeadlessPlatform::SetStatusText(int window, int field, const std::string& text) {
  HeadlessWindow* w = Win(window);
  // The call is ignored without a bar or when the field index is outside the fields the bar was
  // created with.
  if (w == nullptr || !w->HasStatusBar || field < 0 ||
      field >= static_cast<int>(w->StatusBar.Texts.size())) {
    return;
  }
  w->StatusBar.Texts[static_cast<std::size_t>(field)] = text;
}

std::string HeadlessPlatform::StatusText(int window, int field) {
  const HeadlessWindow* w = Win(window);
  if (w == nullptr || !w->HasStatusBar || field < 0 ||
      field >= static_cast<int>(w->StatusBar.Texts.size())) {
    return "";
  }
  return w->StatusBar.Texts[static_cast<std::size_t>(field)];
}

const HeadlessStatusBar* HeadlessPlatform::FindStatusBarOrLast(int window) const {
  // A live window returns its own bar, or null when it has none, and lastStatusBars_ is not
  // consulted. Only a window that cannot be found falls back to that map.
  if (const HeadlessWindow* w = FindWindow(window)) return w->HasStatusBar ? &w->StatusBar : nullptr;
  const auto it = lastStatusBars_.find(window);
  return it == lastStatusBars_.end() ? nullptr : &it->second;
}

}  // namespace pelagrim
