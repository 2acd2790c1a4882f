#pragma once
// Writes Windows icon files: one or more square 32-bit pictures with alpha.

#include <string>
#include <vector>

#include "icongen/canvas.h"

namespace icongen {

/// The bytes of an .ico file holding the pictures in the order given (the
/// first is the one the system takes as the icon's own size).
std::string EncodeIco(const std::vector<Canvas>& pictures);

}  // namespace icongen
