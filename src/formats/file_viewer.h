#pragma once
// The viewers of textures, skin descriptions and meshes, and the clipboard copy.

#include "app/program_state.h"

namespace pelagrim {

/// Opens the chosen row of a list view in its viewer; the row's file name
/// and location become SelectedFile and SelectedLocation.
void OpenSelectedRow(Program& p, int listView);
/// Shows SelectedFile in the viewer of its kind.
void ViewFile(Program& p);
/// Copies the viewed texture or skin description to the clipboard and sets
/// ClipboardFileName.
void CopyFileToClipboard(Program& p);

}  // namespace pelagrim
