#pragma once
// The rows of the catalogue list views. A view does not keep a copy of its
// rows: it asks for a row when it shows or reads one, and the row is made
// from the entry it stands for. A large catalogue has 100,000s of rows.

#include <cstdint>
#include <vector>

#include "base/ansi_text.h"
#include "base/catalogue_types.h"
#include "base/ui_ids.h"
#include "platform/platform.h"

namespace pelagrim {

/// The row of one entry, into row (its texts' storage reused): the
/// loose-file or archive icon, the file-name part of FileName, and the
/// Location of a loose file or the archive's own file name.
template <typename Entry>
void EntryRowInto(const Entry& entry, bool loose, ListRow& row) {
  row.IconId = loose ? IconLooseFile : IconArchiveMember;
  row.Column1.assign(FileNamePart(entry.FileName));
  if (loose) {
    row.Column2.assign(entry.Location);
  } else {
    row.Column2.assign(FileNamePart(entry.Location));
  }
  row.Red = false;
}

/// The catalogue list an entry is in.
enum class EntryList : std::uint8_t { Bmp = 0, Cmx = 1, Skn = 2 };

/// The rows of one catalogue view: which entry of which list each row stands
/// for, and whether that entry was a loose file when its row was added (an
/// entry whose file is moved away changes its Source; its rows stay as they
/// were until the program marks them).
class CatalogueViewRows final : public RowSource {
 public:
  /// No rows, over the lists of catalogue.
  void Reset(const SkinCatalogue& catalogue);
  void Reserve(std::size_t rows) { rows_.reserve(rows); }
  void Add(EntryList list, std::size_t index, bool loose);
  std::size_t size() const { return rows_.size(); }

  /// An empty row when the entry is no longer in its list.
  void RowAt(int index, ListRow& row) const override;

 private:
  static constexpr int kListShift = 30;
  static constexpr std::uint32_t kLoose = std::uint32_t{1} << 29;
  static constexpr std::uint32_t kIndexMask = kLoose - 1;

  const SkinCatalogue* catalogue_ = nullptr;
  std::vector<std::uint32_t> rows_;  // the list in the top two bits, then kLoose, then the index
};

/// The rows of the catalogue views, as the list views show them once the
/// scan is done: each kind's playable entries, all playable entries, and the
/// others.
struct CatalogueViews {
  CatalogueViewRows PlayableBmp, PlayableCmx, PlayableSkn, PlayableSkins, OtherSkins;
};

}  // namespace pelagrim
