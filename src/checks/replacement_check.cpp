#include "app/ansi_text.h"
#include "checks/check_support.h"
#include "checks/checks.h"
#include "checks/neighbour_names.h"
#include "ui/ui_helpers.h"

namespace pelagrim {

namespace {

template <typename Entry>
ProblemRow ReplacementRow(const Entry& e) {
  return {.Source = static_cast<std::uint8_t>(e.Source),
          .Kind = RowReplacement,
          .FileName = std::string(FileNamePart(e.FileName)),
          .Location = e.Location};
}

/// One list: every run of neighbours with equal names becomes a group, its
/// members listed in list order. In the texture list a texture moved away
/// ends a run; the progress there counts the entries compared with a run's
/// first member, elsewhere the first members themselves.
template <typename Entry>
void FindGroups(Program& p, const std::vector<Entry>& list, bool textures) {
  CheckState& c = p.St.Check;
  const std::vector<std::string> names = NormalisedNames(list);
  std::size_t x = 0;
  while (x < list.size()) {
    if (!textures) StepCheckProgress(p);
    if (list[x].Source == SourceRemoved) {
      ++x;
      continue;
    }
    int runLength = 0;
    std::size_t y = x + 1;
    for (; y < list.size(); ++y) {
      if (textures) StepCheckProgress(p);
      const bool match = names[y] == names[x] && !(textures && list[y].Source == SourceRemoved);
      if (!match) break;
      if (runLength == 0) {
        if (!c.ProblemList.empty()) c.ProblemList.push_back(PlainRow(RowSeparator));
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
  p.St.Check.ProblemList.clear();
  p.St.Check.ResultCount = 0;
  BeginCheckProgress(p, cat.CmxList.size() + cat.BmpList.size() + cat.SknList.size());
  FindGroups(p, cat.BmpList, true);
  FindGroups(p, cat.CmxList, false);
  FindGroups(p, cat.SknList, false);
  EndProgress(p);
}

}  // namespace pelagrim
