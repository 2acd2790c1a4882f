#pragma once
// Fresh copies of a sample game for the phases that move or rewrite files.

#include <string>

namespace bench {

/// Makes dest (emptied first) a copy of the game below pristine that the
/// program may change: loose files are copied, archives are linked, as the
/// program only ever reads them. False on a host failure.
bool FreshGameCopy(const std::string& pristine, const std::string& dest);

}  // namespace bench
