#pragma once
// The CheckResultsView: the findings of the last check as list rows.

#include "base/program_state.h"

namespace pelagrim {

/// Rebuilds the CheckResultsView from ProblemList.
void ShowProblems(Program& p);

}  // namespace pelagrim
