#pragma once
// The list-view row of a catalogue entry and the keys the catalogue is
// ordered by.

#include <string>
#include <string_view>

#include "app/ansi_text.h"
#include "catalogue/catalogue_types.h"
#include "platform/platform.h"
#include "ui/ui_ids.h"

namespace pelagrim {

/// The sort key of a catalogue entry: the file-name part of FileName, upper-cased.
std::string SortKey(std::string_view fileName);

/// A row for one entry: the loose-file or archive icon, the file-name part of
/// FileName, and the Location of a loose file or the archive's own file name.
template <typename Entry>
ListRow CatalogueRow(const Entry& entry) {
  ListRow row;
  const bool loose = entry.Source == SourceFolder;
  row.IconId = loose ? IconLooseFile : IconArchiveMember;
  row.Column1 = std::string(FileNamePart(entry.FileName));
  row.Column2 = loose ? entry.Location : std::string(FileNamePart(entry.Location));
  return row;
}

}  // namespace pelagrim
