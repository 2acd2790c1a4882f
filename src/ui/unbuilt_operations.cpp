// Operations whose subsystems are still to be built. Each is removed from
// this file when its real definition lands.

#include "catalogue/list_views.h"
#include "catalogue/removal.h"
#include "catalogue/scan.h"
#include "checks/check_run.h"
#include "formats/file_viewer.h"
#include "reports/list_export.h"
#include "reports/skin_set_export.h"

namespace pelagrim {

// Scans the game folders into the catalogue lists.
void ScanGameFolder(Program&) {}
// Sorts the three catalogue lists by file name.
void SortCatalogue(Program&) {}
// Fills the list views from the sorted catalogue.
void FillListViews(Program&) {}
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
// Saves the shown list as a ".doc" text list.
void SaveList(Program&, SaveListMode) {}
// Runs the chosen problem check.
void CheckRun(Program&, const CheckChoice&) {}
// Shows the findings of the last check.
void ShowProblems(Program&) {}

}  // namespace pelagrim
