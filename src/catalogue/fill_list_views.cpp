// Fills the catalogue list views from the sorted lists, from which the sort
// has taken repeated archive members out.

#include "base/ui_helpers.h"
#include "catalogue/catalogue_rows.h"
#include "catalogue/list_views.h"

namespace pelagrim {

namespace {

/// Hands every entry of a list to onEntry with its index, then shows the
/// counters: nothing is drawn during a pass, so the counters shown after each
/// entry are shown once, when the pass ends.
template <typename Entry, typename OnEntry>
void EachEntry(Program& p, const std::vector<Entry>& list, OnEntry onEntry) {
  for (std::size_t i = 0; i < list.size(); ++i) onEntry(list[i], i);
  if (!list.empty()) ShowListCounters(p, LoadingWindow);
}

/// Adds an entry's row to the view of its kind and to the playable or other
/// view; row is the caller's, reused from entry to entry.
template <typename Entry>
void AddRows(Program& p, const Entry& entry, int kindView, ListRow& row) {
  CatalogueRowInto(entry, row);
  if (entry.Playable == 1) {
    p.Os.AddRow(kindView, row);
    p.Os.AddRow(PlayableSkinsView, row);
  } else {
    p.Os.AddRow(OtherSkinsView, row);
  }
}

void Advance(Program& p) {
  p.St.ProgressValue += 1.0f;
  UpdateProgress(p, LoadingProgressBar);
}

/// Finds the run of head descriptions ("C...") in the sorted CmxList while
/// the description pass keeps entries.
struct HeadRun {
  bool Found = false;
  bool Ended = false;
  std::int32_t First = 0;
  std::int32_t After = 0;

  void See(const CmxEntry& entry, std::size_t index) {
    const std::string_view name = FileNamePart(entry.FileName);
    const auto first = static_cast<unsigned char>(name.empty() ? '\0' : UpperAnsi(name[0]));
    if (!Found && first == 'C') {
      Found = true;
      First = static_cast<std::int32_t>(index);
    } else if (Found && !Ended && first > 'C') {
      Ended = true;
      After = static_cast<std::int32_t>(index);
    }
  }
};

}  // namespace

void FillListViews(Program& p) {
  for (int view : {PlayableCmxView, PlayableSknView, PlayableBmpView, OtherSkinsView,
                   SearchResultsView}) {
    p.Os.ShowControl(view, false);
  }
  SkinCatalogue& c = p.St.Catalogue;
  c.CmxCount = c.SknCount = c.BmpCount = 0;
  ListRow row;

  EachEntry(p, c.BmpList, [&](const BmpEntry& e, std::size_t) {
    c.BmpCount += 1;
    AddRows(p, e, PlayableBmpView, row);
  });
  Advance(p);

  HeadRun heads;
  EachEntry(p, c.CmxList, [&](const CmxEntry& e, std::size_t index) {
    c.CmxCount += 1;
    AddRows(p, e, PlayableCmxView, row);
    heads.See(e, index);
  });
  Advance(p);

  EachEntry(p, c.SknList, [&](const SknEntry& e, std::size_t) {
    c.SknCount += 1;
    AddRows(p, e, PlayableSknView, row);
  });
  Advance(p);

  p.Os.EnableControl(ListSelector, true);
  p.St.Busy = 0;
  PumpEvents(p);

  c.FirstHeadIndex = heads.First;
  c.AfterHeadsIndex = heads.Found && !heads.Ended ? static_cast<std::int32_t>(c.CmxList.size())
                                                   : heads.After;
  c.HeadCount = c.AfterHeadsIndex - c.FirstHeadIndex;
}

}  // namespace pelagrim
