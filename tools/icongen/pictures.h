#pragma once
// The program's icons: resource id, the sizes drawn (the first is the
// icon's own size) and the picture.

#include <functional>
#include <vector>

#include "icongen/canvas.h"

namespace icongen {

struct IconPicture {
  int Id = 0;
  std::vector<int> Sizes;
  std::function<void(Canvas&)> Draw;
};

/// Resource id of the program's own icon (shown by the shell and in captions).
constexpr int kApplicationIconId = 1;

/// The application icon and the icons 10 to 32, in resource id order.
const std::vector<IconPicture>& ProgramIcons();

}  // namespace icongen
