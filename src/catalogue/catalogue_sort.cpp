// Orders the three catalogue lists by the upper-cased file-name part of
// their entries. The sort is stable, so entries with equal keys keep the
// order the scan found them in and every run gives the same lists.

#include <algorithm>
#include <numeric>

#include "catalogue/catalogue_rows.h"
#include "catalogue/list_views.h"

namespace pelagrim {

namespace {

template <typename Entry>
void SortByFileName(std::vector<Entry>& list) {
  if (list.size() < 2) return;
  // Keys are made once per entry rather than once per comparison.
  std::vector<std::string> keys;
  keys.reserve(list.size());
  for (const Entry& e : list) keys.push_back(SortKey(e.FileName));
  std::vector<std::size_t> order(list.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // std::string compares bytes as unsigned codes; a prefix sorts first.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  std::vector<Entry> sorted;
  sorted.reserve(list.size());
  for (std::size_t i : order) sorted.push_back(std::move(list[i]));
  list = std::move(sorted);
}

}  // namespace

std::string SortKey(std::string_view fileName) { return UpperAnsi(FileNamePart(fileName)); }

void SortCatalogue(Program& p) {
  SkinCatalogue& c = p.St.Catalogue;
  SortByFileName(c.CmxList);
  SortByFileName(c.SknList);
  SortByFileName(c.BmpList);
}

}  // namespace pelagrim
