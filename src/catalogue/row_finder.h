#pragma once
// Row look-ups for marking many removed files in one go: each list view is
// indexed once, on first use, instead of being walked for every file.

#include <cstddef>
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
  /// A row by the hash of its file name and location.
  struct Slot {
    std::size_t Hash = 0;
    int Row = -1;  // -1: an empty slot; -2: a row marked since it was indexed
  };
  /// Every row of a view in an open-addressed table: rows of one hash are
  /// met in view order when probing from their hash.
  struct ViewIndex {
    std::vector<Slot> Slots;
    std::size_t Mask = 0;
  };
  ViewIndex& IndexOf(Program& p, int view);
  std::unordered_map<int, ViewIndex> views_;
};

}  // namespace pelagrim
