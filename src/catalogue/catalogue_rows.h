#pragma once
// The list-view row of a catalogue entry and the keys the catalogue is
// ordered by.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/ansi_text.h"
#include "base/catalogue_types.h"
#include "base/ui_ids.h"
#include "platform/platform.h"

namespace pelagrim {

/// Appends the sort key of a catalogue entry to out: the file-name part of
/// its FileName, upper-cased, without its last strip characters.
void AppendSortKey(std::string& out, std::string_view fileName, std::size_t strip = 0);

/// How many characters of a file-name part a repeat ignores at its end:
/// textures are repeats by their whole file-name part; descriptions and
/// meshes without its last four characters, so that X.cmx and X.bcf repeat
/// each other.
template <typename Entry>
constexpr std::size_t kRepeatStrip = 4;
template <>
inline constexpr std::size_t kRepeatStrip<BmpEntry> = 0;

/// Tells, entry by entry along a sorted list, which entries stay in the
/// catalogue: among entries with the same key that follow each other, every
/// loose file and the first archive member; a later archive member repeats
/// it (the game loads only one of them). Keys are sort keys (AppendSortKey)
/// and must stay in place while the walk goes on.
class FirstMembers {
 public:
  explicit FirstMembers(std::size_t strip) : strip_(strip) {}

  bool Keep(std::string_view key, bool member) {
    key.remove_suffix(std::min(strip_, key.size()));
    const bool same = started_ && key == previous_;
    started_ = true;
    previous_ = key;
    if (!same) memberSeen_ = false;
    if (memberSeen_ && same && member) return false;
    if (member) memberSeen_ = true;
    return true;
  }

 private:
  std::size_t strip_;
  std::string_view previous_;
  bool started_ = false;
  bool memberSeen_ = false;
};

/// The row of one entry, into row (its texts' storage reused): the
/// loose-file or archive icon, the file-name part of FileName, and the
/// Location of a loose file or the archive's own file name.
template <typename Entry>
void CatalogueRowInto(const Entry& entry, ListRow& row) {
  const bool loose = entry.Source == SourceFolder;
  row.IconId = loose ? IconLooseFile : IconArchiveMember;
  row.Column1.assign(FileNamePart(entry.FileName));
  if (loose) {
    row.Column2.assign(entry.Location);
  } else {
    row.Column2.assign(FileNamePart(entry.Location));
  }
  row.Red = false;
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
