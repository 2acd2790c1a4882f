// The skin ID conflict check: the game tells skins apart by the first 6
// (heads) or 9 characters of their names, so two different playable
// descriptions sharing that key show as repeating or distorted skins.

#include "base/ansi_text.h"
#include "base/ui_helpers.h"
#include "base/ui_ids.h"
#include "catalogue/list_views.h"
#include "checks/check_support.h"
#include "checks/checks.h"
#include "checks/neighbour_names.h"

namespace pelagrim {

namespace {

bool StartsWith(std::string_view name, std::string_view key) {
  return name.substr(0, key.size()) == key;
}

/// A separator goes between B's row and the row before it when that row
/// belongs to a group with another key.
void SeparateFromEarlierGroup(CheckState& c, std::string_view key) {
  static const ProblemRow separator{0, RowSeparator, "", ""};
  std::vector<ProblemRow>& rows = c.ProblemList;
  if (rows.size() < 2) return;
  const ProblemRow& before = rows[rows.size() - 2];
  if (StartsWith(UpperAnsi(FileNamePart(before.FileName)), key)) return;
  rows.insert(rows.end() - 1, separator);
}

}  // namespace

void IdConflictCheck(Program& p) {
  CheckState& c = p.St.Check;
  const BlockList<CmxEntry>& list = p.St.Catalogue.CmxList;
  StartCheck(p, list.size());
  c.CurrentRowKind = RowWarning;
  int runLength = 0;
  NeighbourNames names(list);
  std::string key;
  // Each description is compared with the one after it only; the catalogue
  // is sorted by name, so descriptions sharing a key stand together.
  std::size_t a = 0;
  while (a < list.size()) {
    p.St.ProgressValue += 1.0f;
    UpdateProgress(p, ProgressBar);
    if (list[a].Playable == 0 || list[a].Source == SourceRemoved) {
      ++a;
      continue;
    }
    key.assign(ConflictKey(names[a]));
    const std::size_t b = a + 1;
    if (b == list.size()) break;
    if (!StartsWith(names[b], key)) {
      runLength = 0;
    } else if (names[b] == names[a]) {
      // The same file in two places: no conflict, and B is not compared on.
      a = b + 1;
      continue;
    } else {
      AddCmxRow(p, list[b]);
      SeparateFromEarlierGroup(c, key);
      if (runLength == 0) AddCmxRow(p, list[a]);
      ++runLength;
    }
    a = b;
  }
  EndProgress(p);
}

}  // namespace pelagrim
