#pragma once
// Moving files out of the game and marking their rows.

#include "app/program_state.h"

namespace pelagrim {

/// The "Remove File" command: moves the viewed loose texture or skin
/// description into RemovedFolder after confirmation.
void RemoveFileCommand(Program& p);

}  // namespace pelagrim
