#include "catalogue/row_finder.h"

namespace pelagrim {

namespace {

/// Row texts never hold a line feed: the list views take their columns
/// joined by it.
std::string KeyOf(const std::string& name, const std::string& location) {
  return name + '\n' + location;
}

}  // namespace

RowFinder::ViewIndex& RowFinder::IndexOf(Program& p, int view) {
  const auto found = views_.find(view);
  if (found != views_.end()) return found->second;
  ViewIndex& index = views_[view];
  const int rows = p.Os.RowCount(view);
  index.reserve(static_cast<std::size_t>(rows));
  for (int i = 0; i < rows; ++i) {
    const ListRow row = p.Os.Row(view, i);
    index[KeyOf(row.Column1, row.Column2)].push_back(i);
  }
  return index;
}

int RowFinder::Find(Program& p, int view, const std::string& name, const std::string& location) {
  ViewIndex& index = IndexOf(p, view);
  const auto found = index.find(KeyOf(name, location));
  if (found == index.end()) return -1;
  std::vector<int>& rows = found->second;
  // Rows marked since the index was built are dropped on the way.
  while (!rows.empty()) {
    const ListRow row = p.Os.Row(view, rows.front());
    if (row.Column1 == name && row.Column2 == location) return rows.front();
    rows.erase(rows.begin());
  }
  return -1;
}

}  // namespace pelagrim
