// Operations whose subsystems are still to be built. Each is removed from
// this file when its real definition lands.

#include "catalogue/removal.h"
#include "checks/checks.h"
#include "formats/file_viewer.h"
#include "reports/skin_set_export.h"

namespace pelagrim {

// Opens a list row's file in its viewer.
void OpenSelectedRow(Program&, int) {}
// Shows SelectedFile in its viewer.
void ViewFile(Program&) {}
// Copies the viewed file to the clipboard.
void CopyFileToClipboard(Program&) {}
// Saves the viewed file outside the game.
void SaveFileToDisk(Program&) {}
// Saves a skin description with its meshes and textures.
void SkinSetExport(Program&) {}
// Moves the viewed file into RemovedFolder.
void RemoveFileCommand(Program&) {}
// Moves a file out of the game (nothing is moved yet).
RemoveOutcome RemoveFile(Program&, const std::string&, const std::string&, bool) { return {}; }
// Finds a list view row.
int FindRow(Program&, int, const std::string&, const std::string&) { return -1; }
// Marks the rows of a removed file.
void MarkRemoved(Program&, const std::string&, const std::string&, int) {}
// Textures the game cannot show.
void BadBmpCheck(Program&) {}
// Textures no description uses.
void UnusedBmpCheck(Program&) {}
// Descriptions sharing a skin key.
void IdConflictCheck(Program&) {}
// Files found in more than one place.
void ReplacementCheck(Program&) {}

}  // namespace pelagrim
