/*
 * Turns a view's packed row values back into rows when they are asked for. Reset must come first
 * so that catalogue_ points at the lists. RowAt then unpacks list, loose flag and index, and
 * builds the row from the entry as it is now.
 */
#include "base/catalogue_view_rows.h"

namespace pelagrim {

namespace {

template <typename Entry>
void RowOfList(const BlockList<Entry>& list, std::size_t index, bool loose, ListRow& row) {
  if (index < list.size()) {
    EntryRowInto(list[index], loose, row);
  } else {
    row = ListRow{};
  }
}

}  // namespace

void CatalogueViewRows::Reset(const SkinCatalogue& catalogue) {
  catalogue_ = &catalogue;
  rows_.clear();
}

void CatalogueViewRows::Add(EntryList list, std::size_t index, bool loose) {
  // For example, a loose Cmx entry with index 5 packs as 0x40000000 | 0x20000000 | 5, which is
  // 0x60000005.
  rows_.push_back(static_cast<std::uint32_t>(list) << kListShift | (loose ? kLoose : 0) |
                  (static_cast<std::uint32_t>(index) & kIndexMask));
}

void CatalogueViewRows::RowAt(int index, ListRow& row) const {
  if (catalogue_ == nullptr || index < 0 || static_cast<std::size_t>(index) >= rows_.size()) {
    row = ListRow{};
    return;
  }
  const std::uint32_t packed = rows_[static_cast<std::size_t>(index)];
  const std::size_t entry = packed & kIndexMask;
  const bool loose = (packed & kLoose) != 0;
  switch (static_cast<EntryList>(packed >> kListShift)) {
    case EntryList::Bmp: return RowOfList(catalogue_->BmpList, entry, loose, row);
    case EntryList::Cmx: return RowOfList(catalogue_->CmxList, entry, loose, row);
    case EntryList::Skn: return RowOfList(catalogue_->SknList, entry, loose, row);
  }
  // A packed list value of 3 matches no case and gets an empty row.
  row = ListRow{};
}

}  // namespace pelagrim
