#include "platform/headless/headless_rows.h"

#include <algorithm>
#include <string_view>

namespace pelagrim {

namespace {

/// A view's first block of text holds this much; each next block twice as
/// much as the one before, up to the most a block holds (or more for a
/// longer row), so that short views stay small and long ones take few blocks.
constexpr std::size_t kFirstBlockBytes = 256;
constexpr std::size_t kMostBlockBytes = 64 * 1024;

}  // namespace

void HeadlessRows::SetFields(Packed& packed, const ListRow& row, std::uint32_t block,
                             std::uint32_t offset) {
  packed.Block = block;
  packed.Offset = offset;
  packed.Length1 = static_cast<std::uint32_t>(row.Column1.size());
  packed.Length2 = static_cast<std::uint32_t>(row.Column2.size());
  packed.IconId = row.IconId;
  packed.Red = row.Red;
}

void HeadlessRows::clear() {
  source_.Reset(nullptr, 0);
  rows_.clear();
  blocks_.clear();
}

void HeadlessRows::SetSource(const RowSource* source, std::size_t count) {
  clear();
  source_.Reset(source, count);
}

void HeadlessRows::Append(Packed& packed, const ListRow& row) {
  const std::size_t length = row.Column1.size() + row.Column2.size();
  if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < length) {
    const std::size_t last = blocks_.empty() ? kFirstBlockBytes / 2 : blocks_.back().capacity();
    const std::size_t next = std::min(kMostBlockBytes, last * 2);
    blocks_.emplace_back().reserve(std::max(next, length));
  }
  std::string& block = blocks_.back();
  SetFields(packed, row, static_cast<std::uint32_t>(blocks_.size() - 1),
            static_cast<std::uint32_t>(block.size()));
  block.append(row.Column1);
  block.append(row.Column2);
}

void HeadlessRows::push_back(const ListRow& row) { Append(rows_.emplace_back(), row); }

void HeadlessRows::Set(std::size_t index, const ListRow& row) {
  if (index < source_.size()) return source_.Change(index, row);
  Packed& packed = rows_[index - source_.size()];
  // New texts that fit where the old ones were go there; longer ones are
  // appended and the old place stays unused until the view is cleared.
  const std::size_t room = std::size_t{packed.Length1} + packed.Length2;
  if (row.Column1.size() + row.Column2.size() > room) return Append(packed, row);
  std::string& block = blocks_[packed.Block];
  SetFields(packed, row, packed.Block, packed.Offset);
  block.replace(packed.Offset, row.Column1.size(), row.Column1);
  block.replace(packed.Offset + packed.Length1, row.Column2.size(), row.Column2);
}

void HeadlessRows::ReadInto(std::size_t index, ListRow& row) const {
  if (index < source_.size()) return source_.ReadInto(index, row);
  const Packed& packed = rows_[index - source_.size()];
  const std::string_view text(blocks_[packed.Block]);
  row.IconId = packed.IconId;
  row.Column1.assign(text.substr(packed.Offset, packed.Length1));
  row.Column2.assign(text.substr(packed.Offset + packed.Length1, packed.Length2));
  row.Red = packed.Red;
}

ListRow HeadlessRows::operator[](std::size_t index) const {
  ListRow row;
  ReadInto(index, row);
  return row;
}

}  // namespace pelagrim
