#pragma once
// The viewers of textures, skin descriptions and meshes, and the clipboard copy.

#include <string>
#include <string_view>

#include "base/program_state.h"
#include "catalogue/catalogue_rows.h"
#include "formats/file_kinds.h"

namespace pelagrim {

/// Opens the chosen row of a list view in its viewer; the row's file name
/// and location become SelectedFile and SelectedLocation.
void OpenSelectedRow(Program& p, int listView);
/// Shows SelectedFile in the viewer of its kind.
void ViewFile(Program& p);
/// Copies the viewed texture or skin description to the clipboard and sets
/// ClipboardFileName.
void CopyFileToClipboard(Program& p);

/// Shows catalogue entries by index, as the export loads them; SelectedFile
/// must already name the entry. False when nothing could be loaded.
bool ShowBmpEntry(Program& p, int index);
bool ShowCmxEntry(Program& p, int index);
bool ShowSknEntry(Program& p, int index);

/// Enables or disables "Copy File to Clipboard", "Save File to Disk" and "Remove File".
void EnableFileCommands(Program& p, bool copy, bool save, bool remove);

/// The "Remove File" command: moves the viewed loose texture or skin
/// description into RemovedFolder after confirmation.
void RemoveFileCommand(Program& p);

}  // namespace pelagrim
