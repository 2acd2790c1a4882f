#pragma once
// Saving the shown list, or the findings of the last check, as a ".doc" text list.

#include "base/program_state.h"

namespace pelagrim {

enum class SaveListMode { List, Check };

/// The "Save List to Disk" command.
void SaveList(Program& p, SaveListMode mode);

}  // namespace pelagrim
