// Orders the three catalogue lists by the upper-cased file-name part of
// their entries. The sort is stable, so entries with equal keys keep the
// order the scan found them in and every run gives the same lists.
//
// Keys are made once per entry into one buffer, the order is found by
// sorting small records that lead with the key's first eight bytes as a
// number, and the entries are then moved into place along the cycles of
// that order, each once, through one spare entry.

#include <algorithm>
#include <cstdint>

#include "base/memory_hint.h"
#include "catalogue/catalogue_rows.h"
#include "catalogue/list_views.h"

namespace pelagrim {

namespace {

/// How many entries ahead the texts of the entries are fetched.
constexpr std::size_t kLookAhead = 12;

/// One entry's place in the sort: its key's first bytes as a big-endian
/// number (so that numbers order as the bytes do), where the whole key lies
/// in the key buffer, and the entry's index.
struct KeyRecord {
  std::uint64_t Head = 0;
  std::uint32_t Offset = 0;
  std::uint32_t Length = 0;
  std::uint32_t Index = 0;
};

std::uint64_t HeadOf(std::string_view key) {
  std::uint64_t head = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    head = (head << 8) | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
  }
  return head;
}

/// Puts list[order[i]] at position i for every i, moving each entry once.
template <typename Entry>
void Permute(std::vector<Entry>& list, std::vector<std::uint32_t>& order) {
  constexpr std::uint32_t kPlaced = UINT32_MAX;
  for (std::size_t start = 0; start < order.size(); ++start) {
    if (order[start] == kPlaced || order[start] == start) continue;
    Entry spare = std::move(list[start]);
    std::size_t hole = start;
    for (;;) {
      const std::size_t from = order[hole];
      order[hole] = kPlaced;
      if (from == start) {
        list[hole] = std::move(spare);
        break;
      }
      PrefetchRead(&list[order[from]]);
      list[hole] = std::move(list[from]);
      hole = from;
    }
  }
}

template <typename Entry>
void SortByFileName(std::vector<Entry>& list) {
  if (list.size() < 2) return;
  std::string keys;
  std::vector<KeyRecord> records(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i + kLookAhead < list.size()) PrefetchRead(list[i + kLookAhead].FileName.data());
    const std::size_t offset = keys.size();
    AppendSortKey(keys, list[i].FileName);
    const std::string_view key = std::string_view(keys).substr(offset);
    records[i] = {HeadOf(key), static_cast<std::uint32_t>(offset),
                  static_cast<std::uint32_t>(key.size()), static_cast<std::uint32_t>(i)};
  }
  const std::string_view all = keys;
  // std::string_view compares bytes as unsigned codes; a prefix sorts first.
  std::stable_sort(records.begin(), records.end(), [all](const KeyRecord& a, const KeyRecord& b) {
    if (a.Head != b.Head) return a.Head < b.Head;
    return all.substr(a.Offset, a.Length) < all.substr(b.Offset, b.Length);
  });
  std::vector<std::uint32_t> order(list.size());
  for (std::size_t i = 0; i < records.size(); ++i) order[i] = records[i].Index;
  Permute(list, order);
}


}  // namespace

void AppendSortKey(std::string& out, std::string_view fileName, std::size_t strip) {
  const std::string_view name = FileNamePart(fileName);
  const std::size_t start = out.size();
  out.append(name.substr(0, name.size() - std::min(strip, name.size())));
  // Through iterators taken once: indexing would reload the string's data
  // and size after every byte written, as a char may alias them.
  const auto from = out.begin() + static_cast<std::ptrdiff_t>(start);
  std::transform(from, out.end(), from, [](char c) { return UpperAnsi(c); });
}

void SortCatalogue(Program& p) {
  SkinCatalogue& c = p.St.Catalogue;
  SortByFileName(c.CmxList);
  SortByFileName(c.SknList);
  SortByFileName(c.BmpList);
  // The entries are copied in list order and the old ones let go, so that
  // the texts of neighbouring entries lie side by side in memory instead of
  // where the scan happened to make them: every later pass over a list
  // (views, searches, checks, saved lists) then reads memory in order. All
  // three lists are copied before any old entry is let go, or the copies of
  // one list would fill the holes the old entries of another left.
  std::vector<CmxEntry> cmx(c.CmxList.begin(), c.CmxList.end());
  std::vector<SknEntry> skn(c.SknList.begin(), c.SknList.end());
  std::vector<BmpEntry> bmp(c.BmpList.begin(), c.BmpList.end());
  c.CmxList.swap(cmx);
  c.SknList.swap(skn);
  c.BmpList.swap(bmp);
}

}  // namespace pelagrim
