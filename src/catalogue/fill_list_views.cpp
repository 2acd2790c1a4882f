// Fills the catalogue list views from the sorted lists. Among entries with
// the same key that follow each other, the first archive member is shown and
// every later archive member is dropped from the catalogue (the game loads
// only one of them); loose files are always shown and kept (FirstMembers).

#include <algorithm>

#include "base/ui_helpers.h"
#include "catalogue/catalogue_rows.h"
#include "catalogue/list_views.h"

namespace pelagrim {

namespace {

/// Walks a sorted list whose keys are given, keeping each entry that is
/// not a repeated archive member (moved down over the dropped ones) and
/// handing it to onKept with its index after the deletions so far. (The
/// sort has taken the repeats out already; lists handed over otherwise
/// may still hold some.)
template <typename Entry, typename OnKept>
void KeepFirstMembers(Program& p, std::vector<Entry>& list, const ListKeys& keys, OnKept onKept) {
  FirstMembers first(kRepeatStrip<Entry>);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!first.Keep(keys[i], list[i].Source != SourceFolder)) continue;
    if (kept != i) list[kept] = std::move(list[i]);
    onKept(list[kept], kept);
    ++kept;
  }
  // Nothing is drawn during a pass, so the counters shown after each entry
  // are shown once, when the pass ends.
  if (!list.empty()) ShowListCounters(p, LoadingWindow);
  list.resize(kept);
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

void FillListViews(Program& p, const CatalogueKeys& keys) {
  for (int view : {PlayableCmxView, PlayableSknView, PlayableBmpView, OtherSkinsView,
                   SearchResultsView}) {
    p.Os.ShowControl(view, false);
  }
  SkinCatalogue& c = p.St.Catalogue;
  c.CmxCount = c.SknCount = c.BmpCount = 0;
  ListRow row;

  KeepFirstMembers(p, c.BmpList, keys.Bmp, [&](const BmpEntry& e, std::size_t) {
    c.BmpCount += 1;
    AddRows(p, e, PlayableBmpView, row);
  });
  Advance(p);

  HeadRun heads;
  KeepFirstMembers(p, c.CmxList, keys.Cmx, [&](const CmxEntry& e, std::size_t index) {
    c.CmxCount += 1;
    AddRows(p, e, PlayableCmxView, row);
    heads.See(e, index);
  });
  Advance(p);

  KeepFirstMembers(p, c.SknList, keys.Skn, [&](const SknEntry& e, std::size_t) {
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
