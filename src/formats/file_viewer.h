#pragma once
// The viewers of textures, skin descriptions and meshes, and the clipboard copy.

#include <string>
#include <string_view>

#include "app/program_state.h"
#include "catalogue/catalogue_rows.h"

namespace pelagrim {

/// The location column of a removed file's rows.
inline const std::string RemovedMark = "REMOVED";

/// What a file name's extension makes of it, letters compared without regard to case.
enum class ViewedKind { Other, Bmp, Cmx, Bcf, Skn, Bmf };
ViewedKind KindOfName(std::string_view name);

/// Opens the chosen row of a list view in its viewer; the row's file name
/// and location become SelectedFile and SelectedLocation.
void OpenSelectedRow(Program& p, int listView);
/// Shows SelectedFile in the viewer of its kind.
void ViewFile(Program& p);
/// Copies the viewed texture or skin description to the clipboard and sets
/// ClipboardFileName.
void CopyFileToClipboard(Program& p);

/// The location column of an entry's list row: its folder for a loose file,
/// the archive's file name for a member, "REMOVED" once it has been moved away.
template <typename Entry>
std::string RowLocationOf(const Entry& entry) {
  if (entry.Source == SourceRemoved) return RemovedMark;
  return CatalogueRow(entry).Column2;
}

/// Shows catalogue entries by index, as the export loads them; SelectedFile
/// must already name the entry. False when nothing could be loaded.
bool ShowBmpEntry(Program& p, int index);
bool ShowCmxEntry(Program& p, int index);
bool ShowSknEntry(Program& p, int index);

/// Enables or disables "Copy File to Clipboard", "Save File to Disk" and "Remove File".
void EnableFileCommands(Program& p, bool copy, bool save, bool remove);

}  // namespace pelagrim
