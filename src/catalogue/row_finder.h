#pragma once
// Row look-ups for marking many removed files in one go. The rows to be
// found are told beforehand; each list view is then walked once, on first
// use, for the rows of those names, instead of once for every file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/program_state.h"

namespace pelagrim {

class RowFinder {
 public:
  /// A file name and location that Find will be asked for.
  void Expect(std::string_view name, std::string_view location);

  /// The same row FindRow gives: the first whose file name and location
  /// equal the texts, or -1. Rows changed since the view was walked (marked
  /// as removed) no longer match; rows must not be added or moved meanwhile.
  /// Texts not expected are looked for with FindRow.
  int Find(Program& p, int view, const std::string& name, const std::string& location);

 private:
  struct Expected {
    std::string Name;
    std::string Location;
  };
  /// Per expected texts, the rows of a view showing them, in view order.
  using ViewRows = std::vector<std::vector<int>>;

  /// The expected texts equal to name and location; -1 for none.
  int ExpectedIndex(std::string_view name, std::string_view location) const;
  ViewRows& RowsOf(Program& p, int view);

  std::vector<Expected> expected_;
  std::unordered_multimap<std::uint64_t, int> byName_;  // name hash -> expected_ index
  std::unordered_map<int, ViewRows> views_;
  ListRow row_;  // read into again and again, so that walks allocate nothing
};

}  // namespace pelagrim
