// Operations whose subsystems are still to be built. Each is removed from
// this file when its real definition lands.

#include "catalogue/removal.h"
#include "checks/check_run.h"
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
// Moves one file out of the game.
RemoveOutcome RemoveFile(Program&, const std::string&, const std::string&, bool) { return {}; }
// Runs the chosen problem check.
void CheckRun(Program&, const CheckChoice&) {}
// Shows the findings of the last check.
void ShowProblems(Program&) {}

}  // namespace pelagrim
