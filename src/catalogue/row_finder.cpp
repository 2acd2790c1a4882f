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
  if (nameSizes_.size() <= name.size()) nameSizes_.resize(name.size() + 1, false);
  nameSizes_[name.size()] = true;
}

int RowFinder::ExpectedIndex(std::string_view name, std::string_view location) const {
  // Most rows of a view show names of a size no expected name has.
  if (name.size() >= nameSizes_.size() || !nameSizes_[name.size()]) return -1;
  const auto [first, last] = byName_.equal_range(NameHash(name));
  for (auto it = first; it != last; ++it) {
    const Expected& e = expected_[static_cast<std::size_t>(it->second)];
    if (e.Name == name && e.Location == location) return it->second;
  }
  return -1;
}

RowFinder::ViewRows& RowFinder::RowsOf(Program& p, int view) {
  const auto found = views_.find(view);
  if (found != views_.end()) return found->second;
  ViewRows& rows = views_[view];
  rows.Count = p.Os.RowCount(view);
  rows.Rows.resize(expected_.size());
  return rows;
}

// The rows of a view lie one after another and the expected texts are few,
// so the walk reads each row once, in order, and keeps nothing of rows no one
// asks for. It stops at the row asked for: rows beyond it are read only when
// a later look-up needs them.
bool RowFinder::WalkUntil(Program& p, int view, ViewRows& rows, int e) {
  while (rows.Walked < rows.Count) {
    const int i = rows.Walked++;
    if (!p.Os.ReadRow(view, i, row_)) continue;
    const int shown = ExpectedIndex(row_.Column1, row_.Column2);
    if (shown < 0) continue;
    rows.Rows[static_cast<std::size_t>(shown)].push_back(i);
    if (shown == e) return true;
  }
  return false;
}

int RowFinder::Find(Program& p, int view, const std::string& name, const std::string& location) {
  const int e = ExpectedIndex(name, location);
  if (e < 0) return FindRow(p, view, name, location);
  ViewRows& rows = RowsOf(p, view);
  std::vector<int>& candidates = rows.Rows[static_cast<std::size_t>(e)];
  for (;;) {
    // A candidate that no longer shows the texts was marked since: it is
    // passed over from now on. Rows not yet walked come after every candidate.
    while (!candidates.empty()) {
      const int row = candidates.front();
      if (p.Os.ReadRow(view, row, row_) && row_.Column1 == name && row_.Column2 == location) {
        return row;
      }
      candidates.erase(candidates.begin());
    }
    if (!WalkUntil(p, view, rows, e)) return -1;
  }
}

}  // namespace pelagrim
