#pragma once
// The list-view row of a catalogue entry.

#include <string>
#include <string_view>

#include "base/ansi_text.h"
#include "base/catalogue_types.h"
#include "base/catalogue_view_rows.h"
#include "base/ui_ids.h"
#include "platform/platform.h"

namespace pelagrim {

/// The row of one entry as it stands now (EntryRowInto, its Source telling
/// whether it is a loose file), into row.
template <typename Entry>
void CatalogueRowInto(const Entry& entry, ListRow& row) {
  EntryRowInto(entry, entry.Source == SourceFolder, row);
}

/// The row of one entry, as CatalogueRowInto makes it.
template <typename Entry>
ListRow CatalogueRow(const Entry& entry) {
  ListRow row;
  CatalogueRowInto(entry, row);
  return row;
}

/// The location column of a removed file's rows.
inline const std::string RemovedMark = "REMOVED";

/// The location column of an entry's list row: its folder for a loose file,
/// the archive's file name for a member, "REMOVED" once it has been moved away.
template <typename Entry>
std::string RowLocationOf(const Entry& entry) {
  if (entry.Source == SourceRemoved) return RemovedMark;
  return CatalogueRow(entry).Column2;
}

}  // namespace pelagrim
