// What a user can do to the headless windows. Each action checks that a user
// could do it (the window exists, is shown, enabled and not minimised; the
// control is shown and enabled; the row exists) and otherwise gives the
// reason it could not.

#include <algorithm>

#include "base/ansi_text.h"
#include "platform/headless/headless_platform.h"

namespace pelagrim {

namespace {

// Every reason string is built from these two names, so a failure reads like "window 2 is hidden"
// or "no control 7".
std::string WindowName(int window) { return "window " + Decimal(window); }
std::string ControlName(int id) { return "control " + Decimal(id); }

// Only these five kinds take a UserClick. Any other kind fails with "cannot be clicked", including
// the selector, list views and text entries, which have their own actions (UserSelect, UserRow,
// UserType).
bool Clickable(ControlKind kind) {
  switch (kind) {
    case ControlKind::Button:
    case ControlKind::PictureButton:
    case ControlKind::Option:
    case ControlKind::CheckBox:
    case ControlKind::Link:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The checks run in order: exists, then shown, then enabled. The first that fails sets reason, so
// a window that is both hidden and disabled reports "is hidden". Minimised is not checked here,
// which lets UserClose and UserRestore act on a minimised window.
bool HeadlessPlatform::WindowOpen(int window, std::string& reason) const {
  const HeadlessWindow* w = FindWindow(window);
  if (w == nullptr) reason = "no " + WindowName(window);
  else if (!w->Desc.Shown) reason = WindowName(window) + " is hidden";
  else if (!w->Enabled) reason = WindowName(window) + " is disabled";
  else return true;
  return false;
}

bool HeadlessPlatform::WindowUsable(int window, std::string& reason) const {
  if (!WindowOpen(window, reason)) return false;
  // FindWindow cannot return null here, because WindowOpen has just found the window.
  if (!FindWindow(window)->Minimized) return true;
  reason = WindowName(window) + " is minimized";
  return false;
}

bool HeadlessPlatform::ControlUsable(const HeadlessControl& control, std::string& reason) const {
  // The window is checked before the control, so a shown, enabled control in a disabled window
  // reports the window's reason.
  if (!WindowUsable(control.Window, reason)) return false;
  if (!control.Desc.Shown) reason = ControlName(control.Desc.Id) + " is hidden";
  else if (!control.Desc.Enabled) reason = ControlName(control.Desc.Id) + " is disabled";
  else return true;
  return false;
}

// Every Option of the same Group in the option's window is unchecked, the chosen one included, and
// then the chosen one is checked. This leaves exactly one checked per group in that window.
// Options of that group in other windows are left alone.
void HeadlessPlatform::ChooseOption(HeadlessControl& option) {
  const HeadlessWindow* w = Win(option.Window);
  if (w == nullptr) return;
  for (const int id : w->Controls) {
    HeadlessControl* other = Ctl(id);
    if (other != nullptr && other->Desc.Kind == ControlKind::Option &&
        other->Desc.Group == option.Desc.Group) {
      other->Desc.Checked = false;
    }
  }
  option.Desc.Checked = true;
}

bool HeadlessPlatform::UserClick(int id, Event& event, std::string& reason) {
  // Toolbar buttons are looked up before controls, so an id naming both clicks the toolbar button.
  // A button needs only its toolbar window usable and itself enabled; it has no shown check.
  if (HeadlessToolButton* button = ToolButton(id)) {
    if (!WindowUsable(toolbarWindow_, reason)) return false;
    if (!button->Desc.Enabled) {
      reason = "toolbar button " + Decimal(id) + " is disabled";
      return false;
    }
    event = Event{EventKind::Toolbar, toolbarWindow_, id};
    return true;
  }
  HeadlessControl* c = Ctl(id);
  if (c == nullptr) {
    reason = "no " + ControlName(id);
    return false;
  }
  if (!ControlUsable(*c, reason)) return false;
  if (!Clickable(c->Desc.Kind)) {
    reason = ControlName(id) + " cannot be clicked";
    return false;
  }
  // State changes only after every check has passed, so a failed click leaves options and check
  // boxes as they were.
  if (c->Desc.Kind == ControlKind::Option) ChooseOption(*c);
  if (c->Desc.Kind == ControlKind::CheckBox) c->Desc.Checked = !c->Desc.Checked;
  event = Event{EventKind::Control, c->Window, id};
  return true;
}

bool HeadlessPlatform::UserSelect(int entry, Event& event, std::string& reason) {
  // There is a single selector, always looked up as control 3, and its event carries that id. With
  // 3 entries, only 0, 1 and 2 are accepted.
  constexpr int kSelectorId = 3;
  HeadlessControl* c = CtlOfKind(kSelectorId, ControlKind::Selector);
  if (c == nullptr) {
    reason = "no selector";
    return false;
  }
  if (!ControlUsable(*c, reason)) return false;
  if (entry < 0 || entry >= static_cast<int>(c->Entries.size())) {
    reason = "no entry " + Decimal(entry);
    return false;
  }
  c->SelectedEntry = entry;
  event = Event{EventKind::Control, c->Window, kSelectorId};
  return true;
}

bool HeadlessPlatform::UserRow(int view, int row, Event& event, std::string& reason) {
  HeadlessControl* c = CtlOfKind(view, ControlKind::ListView);
  if (c == nullptr) {
    reason = "no list view " + Decimal(view);
    return false;
  }
  if (!ControlUsable(*c, reason)) return false;
  // With 5 rows, only rows 0 to 4 are accepted; the event carries the view id, not the row.
  if (row < 0 || row >= static_cast<int>(c->Rows.size())) {
    reason = "no row " + Decimal(row);
    return false;
  }
  c->SelectedRow = row;
  event = Event{EventKind::Control, c->Window, view};
  return true;
}

bool HeadlessPlatform::UserClose(int window, Event& event, std::string& reason) {
  // A minimised window can still be closed (from its task bar entry).
  if (!WindowOpen(window, reason)) return false;
  // This only reports the close; the window stays in place until DestroyWindow.
  event = Event{EventKind::Close, window, 0};
  return true;
}

// The checks run in order: usable, then sizable, then not maximised.
bool HeadlessPlatform::ResizableByUser(int window, std::string& reason) const {
  if (!WindowUsable(window, reason)) return false;
  const HeadlessWindow* w = FindWindow(window);
  if (!w->Desc.Sizable) reason = WindowName(window) + " cannot be resized";
  else if (w->Maximized) reason = WindowName(window) + " is maximized";
  else return true;
  return false;
}

bool HeadlessPlatform::UserResize(int window, int width, int height, Event& event,
                                  std::string& reason) {
  if (!ResizableByUser(window, reason)) return false;
  // Width and height are inner sizes. They are turned into an outer size, raised to the observer's
  // minimum when it gives one, and turned back into an inner size. With FrameWidth 4, FrameHeight
  // 4 and CaptionHeight 20, a request of 100x50 gives outer 108x78. A minimum of 200x100 raises
  // this to 200x100, and subtracting the frame of 8x28 gives inner 192x72.
  int outerWidth = 0, outerHeight = 0;
  OuterSizeFor(window, width, height, outerWidth, outerHeight);
  int minWidth = 0, minHeight = 0;
  if (observer_ != nullptr && observer_->MinTrackSize(window, minWidth, minHeight)) {
    outerWidth = std::max(outerWidth, minWidth);
    outerHeight = std::max(outerHeight, minHeight);
  }
  int frameWidth = 0, frameHeight = 0;
  OuterSizeFor(window, 0, 0, frameWidth, frameHeight);
  SetInnerSize(window, outerWidth - frameWidth, outerHeight - frameHeight);
  NotifySize(window, SizeKind::Restored);
  event = Event{EventKind::Size, window, 0};
  return true;
}

bool HeadlessPlatform::UserMinimize(int window, Event& event, std::string& reason) {
  if (!WindowUsable(window, reason)) return false;
  HeadlessWindow* w = Win(window);
  if (!w->Desc.MinimizeBox) {
    reason = WindowName(window) + " has no minimize button";
    return false;
  }
  // Maximized is left as it is, so UserRestore brings a minimised window back maximised if it was
  // maximised.
  w->Minimized = true;
  NotifySize(window, SizeKind::Minimized);
  event = Event{EventKind::Size, window, 0};
  return true;
}

bool HeadlessPlatform::UserMaximize(int window, Event& event, std::string& reason) {
  if (!ResizableByUser(window, reason)) return false;
  // Desc keeps the restored place, so a later restore returns to it.
  Win(window)->Maximized = true;
  NotifySize(window, SizeKind::Maximized);
  event = Event{EventKind::Size, window, 0};
  return true;
}

bool HeadlessPlatform::UserRestore(int window, Event& event, std::string& reason) {
  if (!WindowOpen(window, reason)) return false;
  HeadlessWindow* w = Win(window);
  SizeKind kind = SizeKind::Restored;
  // Minimised is handled first: it clears only Minimized. A maximised, non-minimised window loses
  // Maximized and reports Restored.
  if (w->Minimized) {
    w->Minimized = false;
    // A window minimised from its maximised state comes back maximised.
    if (w->Maximized) kind = SizeKind::Maximized;
  } else if (w->Maximized) {
    w->Maximized = false;
  } else {
    reason = WindowName(window) + " is neither minimized nor maximized";
    return false;
  }
  NotifySize(window, kind);
  event = Event{EventKind::Size, window, 0};
  return true;
}

bool HeadlessPlatform::UserType(int id, const std::string& text, std::string& reason) {
  HeadlessControl* c = CtlOfKind(id, ControlKind::TextEntry);
  if (c == nullptr) {
    reason = "no text entry " + Decimal(id);
    return false;
  }
  if (!ControlUsable(*c, reason)) return false;
  // The whole text is replaced, and no event is produced.
  c->Desc.Text = text;
  return true;
}

bool HeadlessPlatform::UserMove(int window, int x, int y, std::string& reason) {
  if (!WindowUsable(window, reason)) return false;
  HeadlessWindow* w = Win(window);
  if (w->Maximized) {
    reason = WindowName(window) + " is maximized";
    return false;
  }
  // This sets the restored place, and no event is produced.
  w->Desc.X = x;
  w->Desc.Y = y;
  return true;
}

}  // namespace pelagrim
