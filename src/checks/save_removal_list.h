#pragma once
// The follow-up of a check that moved files out of the game: their rows are
// marked "REMOVED", the findings are appended to the check's ".doc" list and
// a message sums up what was moved.

#include "base/program_state.h"

namespace pelagrim {

/// Which check's files were moved.
enum class RemovalList { BadCmx, BadBmp, UnusedBmp };

/// Reads the CheckResultsView row by row, marks the moved files, appends the
/// result block to the list file and shows the closing message.
void SaveRemovalList(Program& p, RemovalList which);

}  // namespace pelagrim
