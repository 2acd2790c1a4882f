#pragma once
// The rows a list view takes from a RowSource, as both platform layers keep
// them: the source with its count, and the rows the program has changed
// since, which the view keeps itself.

#include <cstddef>
#include <map>

#include "platform/platform.h"

namespace pelagrim {

class SourceRows {
 public:
  /// Takes count rows from source from now on; no row is changed.
  void Reset(const RowSource* source, std::size_t count) {
    source_ = count > 0 ? source : nullptr;
    count_ = source_ != nullptr ? count : 0;
    changed_.clear();
  }
  std::size_t size() const { return count_; }

  /// The changed row at index, or null when the source gives it.
  const ListRow* Changed(std::size_t index) const {
    if (changed_.empty()) return nullptr;
    const auto it = changed_.find(index);
    return it != changed_.end() ? &it->second : nullptr;
  }
  /// The row at index (below size()), into row.
  void ReadInto(std::size_t index, ListRow& row) const {
    if (const ListRow* changed = Changed(index)) {
      row = *changed;
    } else {
      source_->RowAt(static_cast<int>(index), row);
    }
  }
  /// Keeps row in place of the source's row at index (below size()).
  void Change(std::size_t index, const ListRow& row) { changed_[index] = row; }

 private:
  const RowSource* source_ = nullptr;
  std::size_t count_ = 0;
  std::map<std::size_t, ListRow> changed_;
};

}  // namespace pelagrim
