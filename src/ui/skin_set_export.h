#pragma once
// Saving the viewed file, or a skin description with its meshes and
// textures, to a folder outside the game.

#include "base/program_state.h"

namespace pelagrim {

/// The "Save File to Disk" command: saves the viewed texture, mesh or skin set.
void SaveFileToDisk(Program& p);
/// Saves the viewed skin description with its meshes and textures.
void SkinSetExport(Program& p);

}  // namespace pelagrim
