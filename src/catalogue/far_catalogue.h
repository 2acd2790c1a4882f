#pragma once
// Cataloguing the members of one FAR archive from its directory.

#include <string>

#include "base/program_state.h"

namespace pelagrim {

/// Counts the archive and hands every member that looks like a skin file to
/// its classifier. Only mesh members are read (for their texture name), into
/// meshBuffer, which is kept from archive to archive. An archive that cannot
/// be opened is counted and yields nothing; a damaged directory is cut short
/// at the first entry that does not lie in the file.
void CatalogueFar(Program& p, const std::string& archivePath, std::string& meshBuffer);

}  // namespace pelagrim
