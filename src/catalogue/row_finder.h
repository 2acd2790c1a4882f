#pragma once
// Row look-ups for marking many removed files in one go: each list view is
// indexed once, on first use, instead of being walked for every file.

#include <string>
#include <unordered_map>
#include <vector>

#include "app/program_state.h"

namespace pelagrim {

class RowFinder {
 public:
  /// The same row FindRow gives: the first whose file name and location
  /// equal the texts, or -1. Rows changed since the view was indexed (marked
  /// as removed) no longer match; rows must not be added or moved meanwhile.
  int Find(Program& p, int view, const std::string& name, const std::string& location);

 private:
  /// Row indexes of each name and location, in view order.
  using ViewIndex = std::unordered_map<std::string, std::vector<int>>;
  ViewIndex& IndexOf(Program& p, int view);
  std::unordered_map<int, ViewIndex> views_;
};

}  // namespace pelagrim
