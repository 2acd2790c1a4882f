#include "catalogue/row_finder.h"

#include <functional>
#include <string_view>

namespace pelagrim {

namespace {

constexpr int kEmpty = -1;
constexpr int kMarked = -2;

std::size_t HashOf(std::string_view name, std::string_view location) {
  const std::size_t a = std::hash<std::string_view>{}(name);
  const std::size_t b = std::hash<std::string_view>{}(location);
  return a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
}

}  // namespace

// The index holds hashes only, so building it costs no text of its own per
// row; a look-up reads the rows of its hash back to compare their texts.
RowFinder::ViewIndex& RowFinder::IndexOf(Program& p, int view) {
  const auto found = views_.find(view);
  if (found != views_.end()) return found->second;
  ViewIndex& index = views_[view];
  const int rows = p.Os.RowCount(view);
  std::size_t size = 16;
  while (size < 2 * static_cast<std::size_t>(rows > 0 ? rows : 0)) size *= 2;
  index.Slots.assign(size, Slot{});
  index.Mask = size - 1;
  for (int i = 0; i < rows; ++i) {
    const ListRow row = p.Os.Row(view, i);
    const std::size_t hash = HashOf(row.Column1, row.Column2);
    std::size_t at = hash & index.Mask;
    while (index.Slots[at].Row != kEmpty) at = (at + 1) & index.Mask;
    index.Slots[at] = Slot{hash, i};
  }
  return index;
}

int RowFinder::Find(Program& p, int view, const std::string& name, const std::string& location) {
  ViewIndex& index = IndexOf(p, view);
  const std::size_t hash = HashOf(name, location);
  for (std::size_t at = hash & index.Mask; index.Slots[at].Row != kEmpty;
       at = (at + 1) & index.Mask) {
    Slot& slot = index.Slots[at];
    if (slot.Hash != hash || slot.Row == kMarked) continue;
    const ListRow row = p.Os.Row(view, slot.Row);
    if (row.Column1 == name && row.Column2 == location) return slot.Row;
    // A row of this name and location that no longer matches was marked
    // since: it is passed over from now on.
    if (HashOf(row.Column1, row.Column2) != hash) slot.Row = kMarked;
  }
  return -1;
}

}  // namespace pelagrim
