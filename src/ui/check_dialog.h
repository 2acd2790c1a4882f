#pragma once
// The CheckWindow: the modal dialog that chooses which problem check runs
// and whether it may repair or remove.

#include "base/program_state.h"
#include "checks/check_choice.h"

namespace pelagrim {

enum CheckControlId {
  CheckButton = 700,
  CheckCancelButton = 701,
  CheckAllOption = 702,
  CheckLastOption = 710,
  CheckPicture = 719,
};

/// Builds the CheckWindow's controls.
void BuildCheckWindow(Program& p);
/// Runs the dialog. On return ListShown is 4 and SavedListShown holds the
/// view shown before; a cancel has already put that view back.
CheckChoice RunCheckDialog(Program& p);
/// The caption of a check option (702 to 710), as shown in the dialog.
const char* CheckCaption(int option);

}  // namespace pelagrim
