#pragma once
// Rewriting a file of the game in place without ever leaving it missing or
// half written.

#include <string>

#include "base/program_state.h"

namespace pelagrim {

/// What RewriteFile may do to the file it rewrites.
enum class Rewrite {
  Existing,  // a file of the game: only rewritten while it is still there; read-only cleared
  Renewed,   // a file of the game made anew when missing; read-only cleared
  Own,       // the program's own file, made when missing; a read-only one is left alone
};

/// Makes the file at path hold exactly bytes. The bytes go to a temporary
/// file in the same folder first, which takes the old file's place in one
/// step only once it is complete, so a failure at any step leaves the old
/// file as it was, attributes included, and no temporary file behind. Ok
/// when the file was written; NotFound when an Existing file is not there.
FileResult RewriteFile(Program& p, const std::string& path, const std::string& bytes,
                       Rewrite how);

/// Deletes the temporary files an earlier run of the rewrite could not
/// delete from folder: a file named like one of the files there plus
/// ".new" (or " (2).new", ...) that holds the same bytes as that file.
void RemoveLeftoverTemporaries(Program& p, const std::string& folder);

}  // namespace pelagrim
