#pragma once
// The kinds of game file the program views, told by their extensions.

#include <string_view>

namespace pelagrim {

/// What a file name's extension makes of it, letters compared without regard to case.
enum class ViewedKind { Other, Bmp, Cmx, Bcf, Skn, Bmf };
ViewedKind KindOfName(std::string_view name);

}  // namespace pelagrim
