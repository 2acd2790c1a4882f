// Operations whose subsystems are still to be built. Each is removed from
// this file when its real definition lands.

#include "checks/checks.h"

namespace pelagrim {

// Textures the game cannot show.
void BadBmpCheck(Program&) {}
// Textures no description uses.
void UnusedBmpCheck(Program&) {}
// Descriptions sharing a skin key.
void IdConflictCheck(Program&) {}
// Files found in more than one place.
void ReplacementCheck(Program&) {}

}  // namespace pelagrim
