#pragma once
// Cataloguing the members of one FAR archive from its directory.

#include <string>

#include "base/program_state.h"
#include "catalogue/classify.h"

namespace pelagrim {

/// Counts the archive and hands every member that looks like a skin file to
/// its classifier. Only mesh members are read (for their texture name),
/// through meshes, which is kept from archive to archive; KeepLastMesh ends
/// the scan's archives. An archive that cannot be opened is counted and
/// yields nothing; a damaged directory is cut short at the first entry that
/// does not lie in the file.
void CatalogueFar(Program& p, const std::string& archivePath, MeshMembers& meshes);

}  // namespace pelagrim
