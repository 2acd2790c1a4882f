#pragma once
// The user's choice of problem check, as the CheckWindow returns it.

#include <string>

namespace pelagrim {

/// What the user chose in the CheckWindow.
struct CheckChoice {
  bool Run = false;  // false: cancelled
  int Option = 0;    // the chosen check, 702 to 710
  // Ticks of the boxes 711 to 715, whether or not they were enabled.
  bool RemoveBadCmx = false;
  bool FixBlankFaces = false;
  bool FixGreySkins = false;
  bool RemoveBadBmps = false;
  bool RemoveUnusedBmps = false;
  std::string Caption;  // the chosen option's caption, as the dialog shows it
};

}  // namespace pelagrim
