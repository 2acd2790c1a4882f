#pragma once
// The readers' one user message.

#include <string>

#include "base/program_state.h"

namespace pelagrim {

/// "can't read " + path, in an information box with an OK button and no icon.
void ShowCantRead(Program& p, const std::string& path);

}  // namespace pelagrim
