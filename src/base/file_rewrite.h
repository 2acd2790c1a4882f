#pragma once
// Rewriting a file of the game in place without ever leaving it missing or
// half written.

#include <string>

#include "base/program_state.h"

namespace pelagrim {

/// Makes the file at path hold exactly bytes (creating it when missing). The
/// bytes go to a temporary file in the same folder first, which is copied
/// over the old file only once it is complete, so a failure at any step
/// leaves the old file as it was. A read-only attribute is cleared. Ok when
/// the file was written.
FileResult RewriteFile(Program& p, const std::string& path, const std::string& bytes);

}  // namespace pelagrim
