// The replacement check: a file present under one name in more than one
// place (loose and in an archive, or in two archives) replaces the game's
// own file. Only neighbours in the sorted lists are compared.

#include "base/ansi_text.h"
#include "base/ui_helpers.h"
#include "base/ui_ids.h"
#include "catalogue/list_views.h"
#include "checks/check_support.h"
#include "checks/checks.h"
#include "checks/neighbour_names.h"

namespace pelagrim {

namespace {

template <typename Entry>
ProblemRow ReplacementRow(const Entry& e) {
  return ProblemRow{static_cast<std::uint8_t>(e.Source), RowRepeated,
                    std::string(FileNamePart(e.FileName)), e.Location.str()};
}

void CountVisited(Program& p) {
  p.St.ProgressValue += 1.0f;
  UpdateProgress(p, ProgressBar);
}

/// One list: every run of neighbours with equal names becomes a group, its
/// members listed in list order. In the texture list a texture moved away
/// ends a run; the progress there counts the entries compared with a run's
/// first member, elsewhere the first members themselves.
template <typename Entry>
void FindGroups(Program& p, const BlockList<Entry>& list, bool textures) {
  CheckState& c = p.St.Check;
  NeighbourNames names(list);
  std::size_t x = 0;
  while (x < list.size()) {
    if (!textures) CountVisited(p);
    if (list[x].Source == SourceRemoved) {
      ++x;
      continue;
    }
    int runLength = 0;
    std::size_t y = x + 1;
    for (; y < list.size(); ++y) {
      if (textures) CountVisited(p);
      const bool match = names[y] == names[x] && !(textures && list[y].Source == SourceRemoved);
      if (!match) break;
      if (runLength == 0) {
        if (!c.ProblemList.empty()) AddSeparatorRow(p);
        ++c.ResultCount;
        c.ProblemList.push_back(ReplacementRow(list[x]));
      }
      c.ProblemList.push_back(ReplacementRow(list[y]));
      ++runLength;
    }
    x = y;
  }
}

}  // namespace

void ReplacementCheck(Program& p) {
  const SkinCatalogue& cat = p.St.Catalogue;
  StartCheck(p, cat.CmxList.size() + cat.BmpList.size() + cat.SknList.size());
  FindGroups(p, cat.BmpList, true);
  FindGroups(p, cat.CmxList, false);
  FindGroups(p, cat.SknList, false);
  EndProgress(p);
}

}  // namespace pelagrim
