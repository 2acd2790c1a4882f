#pragma once
// Moving files out of the game and marking their rows.

#include <string>

#include "base/program_state.h"
#include "catalogue/row_finder.h"

namespace pelagrim {

/// What RemoveFile did.
struct RemoveOutcome {
  int Result = 0;         // 1: copied into the work folder and deleted from the game
  bool Declined = false;  // the user answered No
  FileResult Failure = FileResult::Ok;  // why the copy or the delete failed
  std::string StoredAs;   // full path of the copy in the work folder
  bool Gone = false;      // the move failed and the file is no longer at its place
};

/// Moves one file out of the game: destination is a work folder + the file
/// name; an earlier, different namesake there is kept (the copy takes a free
/// name). With ask set, the user confirms first.
RemoveOutcome RemoveFile(Program& p, const std::string& source, const std::string& destination,
                         bool ask);

/// Index of the first row of a list view whose file name and location equal
/// the given texts exactly, or -1.
int FindRow(Program& p, int view, const std::string& name, const std::string& location);

/// Marks the rows of a removed file as "REMOVED" in the views that list it.
void MarkRemoved(Program& p, const std::string& name, const std::string& location, int playable);
/// The same, finding the rows through finder: for many files in one go.
void MarkRemoved(Program& p, const std::string& name, const std::string& location, int playable,
                 RowFinder& finder);

}  // namespace pelagrim
