#include "catalogue/row_finder.h"

#include <functional>

#include "catalogue/removal.h"

namespace pelagrim {

namespace {

std::uint64_t NameHash(std::string_view name) { return std::hash<std::string_view>{}(name); }

}  // namespace

void RowFinder::Expect(std::string_view name, std::string_view location) {
  if (ExpectedIndex(name, location) >= 0) return;
  // Views walked before are not walked again for texts expected later.
  views_.clear();
  expected_.push_back({std::string(name), std::string(location)});
  byName_.emplace(NameHash(name), static_cast<int>(expected_.size() - 1));
}

int RowFinder::ExpectedIndex(std::string_view name, std::string_view location) const {
  const auto [first, last] = byName_.equal_range(NameHash(name));
  for (auto it = first; it != last; ++it) {
    const Expected& e = expected_[static_cast<std::size_t>(it->second)];
    if (e.Name == name && e.Location == location) return it->second;
  }
  return -1;
}

// One pass in view order: the rows of a view lie one after another, and the
// expected texts are few, so the walk reads each row once and keeps nothing
// of rows no one asks for.
RowFinder::ViewRows& RowFinder::RowsOf(Program& p, int view) {
  const auto found = views_.find(view);
  if (found != views_.end()) return found->second;
  ViewRows& rows = views_[view];
  rows.resize(expected_.size());
  if (expected_.empty()) return rows;
  const int count = p.Os.RowCount(view);
  for (int i = 0; i < count && p.Os.ReadRow(view, i, row_); ++i) {
    const int e = ExpectedIndex(row_.Column1, row_.Column2);
    if (e >= 0) rows[static_cast<std::size_t>(e)].push_back(i);
  }
  return rows;
}

int RowFinder::Find(Program& p, int view, const std::string& name, const std::string& location) {
  const int e = ExpectedIndex(name, location);
  if (e < 0) return FindRow(p, view, name, location);
  std::vector<int>& candidates = RowsOf(p, view)[static_cast<std::size_t>(e)];
  // A candidate that no longer shows the texts was marked since: it is
  // passed over from now on.
  std::size_t stale = 0;
  int answer = -1;
  for (; stale < candidates.size(); ++stale) {
    const int row = candidates[stale];
    if (p.Os.ReadRow(view, row, row_) && row_.Column1 == name && row_.Column2 == location) {
      answer = row;
      break;
    }
  }
  candidates.erase(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(stale));
  return answer;
}

}  // namespace pelagrim
