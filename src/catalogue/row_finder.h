#pragma once
// Row look-ups for marking many removed files in one go. The rows to be
// found are told beforehand; each list view is then walked once, as far as
// the look-ups need, for the rows of those names, instead of once for every
// file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/program_state.h"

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
  /// How far a view has been walked, and per expected texts the rows so far
  /// showing them, in view order.
  struct ViewRows {
    int Walked = 0;
    int Count = 0;
    std::vector<std::vector<int>> Rows;
  };

  /// The expected texts equal to name and location; -1 for none.
  int ExpectedIndex(std::string_view name, std::string_view location) const;
  ViewRows& RowsOf(Program& p, int view);
  /// Walks the view on until a row showing expected texts e turns up; false
  /// when the view ends first.
  bool WalkUntil(Program& p, int view, ViewRows& rows, int e);

  std::vector<Expected> expected_;
  std::unordered_multimap<std::uint64_t, int> byName_;  // name hash -> expected_ index
  std::vector<bool> nameSizes_;                         // sizes of the expected names
  std::unordered_map<int, ViewRows> views_;
  ListRow row_;  // read into again and again, so that walks allocate nothing
};

}  // namespace pelagrim
