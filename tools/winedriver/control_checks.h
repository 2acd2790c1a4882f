#pragma once
// Checks of one window as a person sees it: every control it shows is on
// top where it stands, shows something where it has text or a picture, and
// its text fits.

#include <string>
#include <vector>

#include "remote_window.h"

namespace winedriver {

/// Passed and failed checks of a run; each is printed as it is counted.
class Tally {
 public:
  void Check(bool ok, const std::string& what);
  int Failed() const { return static_cast<int>(failed_.size()); }
  /// Prints "visual: N passed, M failed" and the failed ones again.
  void Summary() const;

 private:
  int passed_ = 0;
  std::vector<std::string> failed_;
};

/// Checks every shown control of window (see above) under the name shot.
/// The control emptyPicture, if any, must show nothing but its background
/// (a picture control given the empty icon).
void CheckControls(Tally& tally, HWND window, const std::string& shot, int emptyPicture = 0);

/// The window that a click at screen point would reach inside top:
/// ChildWindowFromPointEx with CWP_SKIPINVISIBLE, descending.
HWND TopmostAt(HWND top, POINT screen);

}  // namespace winedriver
