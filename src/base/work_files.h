#pragma once
// Copies into the work folders. A copy never destroys an earlier one: a
// different file already there under the same name is kept, and the new copy
// takes a free name instead.

#include <string>

#include "base/program_state.h"

namespace pelagrim {

/// Outcome of CopyIntoWorkFolder.
struct WorkCopy {
  FileResult Result = FileResult::Failed;
  std::string Name;  // the name the copy has in the folder (valid when Result is Ok)
};

/// Copies the file at from into folder (created with its missing parents)
/// under name. A namesake with the same bytes is replaced (its read-only
/// attribute cleared first); a different namesake is kept and the copy is
/// named with " (2)", " (3)", ... inserted before the extension.
WorkCopy CopyIntoWorkFolder(Program& p, const std::string& from, const std::string& folder,
                            const std::string& name);

/// name with " (n)" inserted before its extension (the last dot), or at its
/// end when it has none.
std::string NumberedName(const std::string& name, int n);

/// True when both files can be read and hold the same bytes.
bool SameFileBytes(Platform& os, const std::string& a, const std::string& b);

}  // namespace pelagrim
