// Operations whose subsystems are still to be built. Each is removed from
// this file when its real definition lands.

#include "checks/check_run.h"

namespace pelagrim {

// Runs the chosen problem check.
void CheckRun(Program&, const CheckChoice&) {}
// Shows the findings of the last check.
void ShowProblems(Program&) {}

}  // namespace pelagrim
