#pragma once
// The rows of a headless list view, kept compactly: a catalogue view holds
// 100,000s of rows, and a row of its own with two strings would cost two
// allocations per row on top of the row itself.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/source_rows.h"

namespace pelagrim {

/// Rows in order: first those a RowSource gives, if the view has one, then
/// the view's own, whose two texts lie side by side in a block of text shared
/// with the rows around them. Reading a row gives back the ListRow that was
/// stored or given, field for field.
class HeadlessRows {
 public:
  std::size_t size() const { return source_.size() + rows_.size(); }
  void clear();
  /// Replaces every row by count rows from source.
  void SetSource(const RowSource* source, std::size_t count);
  void push_back(const ListRow& row);
  /// Replaces the row at index (which must exist).
  void Set(std::size_t index, const ListRow& row);
  /// The row at index (which must exist), into row (its texts' storage reused).
  void ReadInto(std::size_t index, ListRow& row) const;
  ListRow operator[](std::size_t index) const;

 private:
  struct Packed {
    std::uint32_t Block = 0;   // index in blocks_
    std::uint32_t Offset = 0;  // Column1 at Offset in its block, Column2 right after it
    std::uint32_t Length1 = 0;
    std::uint32_t Length2 = 0;
    int IconId = 0;
    bool Red = false;
  };

  /// Sets packed to the row's fields, its texts at offset in block.
  static void SetFields(Packed& packed, const ListRow& row, std::uint32_t block,
                        std::uint32_t offset);
  /// Sets packed to the row's fields and writes its texts at the end of the
  /// last block, starting a new block when they do not fit there.
  void Append(Packed& packed, const ListRow& row);

  SourceRows source_;
  std::vector<Packed> rows_;
  /// Blocks are filled up to the capacity they were given and never grow, so
  /// that storing a row never copies the texts stored before it.
  std::vector<std::string> blocks_;
};

}  // namespace pelagrim
