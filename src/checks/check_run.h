#pragma once
// Running the problem checks chosen in the CheckWindow and showing their findings.

#include "base/program_state.h"
#include "checks/check_choice.h"

namespace pelagrim {

/// Runs the check the user chose in the CheckWindow (choice.Run is true).
void CheckRun(Program& p, const CheckChoice& choice);

}  // namespace pelagrim
