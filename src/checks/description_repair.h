#pragma once
// The last step of a skin description repair, shared by the blank face and
// grey skin checks.

#include <string>

#include "base/program_state.h"

namespace pelagrim {

/// Keeps a copy of the file at path, as it is, in BackupFolder (an earlier,
/// different copy of the same name is kept too), then rewrites the file with
/// CmxLines. False when either step fails; the file is then as it was.
bool BackUpAndRewrite(Program& p, const std::string& path, std::string_view fileName);

}  // namespace pelagrim
