#pragma once
// Running the problem checks chosen in the CheckWindow and showing their findings.

#include "app/program_state.h"
#include "ui/check_dialog.h"

namespace pelagrim {

/// Runs the check the user chose in the CheckWindow (choice.Run is true).
void CheckRun(Program& p, const CheckChoice& choice);
/// Rebuilds the CheckResultsView from ProblemList.
void ShowProblems(Program& p);

}  // namespace pelagrim
