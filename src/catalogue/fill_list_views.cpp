// Fills the catalogue list views from the sorted lists, from which the sort
// has taken repeated archive members out. The views take their rows from
// the lists when they show or read them; filling them notes which entry
// each row stands for.

#include "base/ui_helpers.h"
#include "catalogue/catalogue_rows.h"
#include "catalogue/list_views.h"

namespace pelagrim {

namespace {

/// Hands every entry of a list to onEntry with its index, then shows the
/// counters: nothing is drawn during a pass, so the counters shown after each
/// entry are shown once, when the pass ends.
template <typename Entry, typename OnEntry>
void EachEntry(Program& p, const BlockList<Entry>& list, OnEntry onEntry) {
  for (std::size_t i = 0; i < list.size(); ++i) onEntry(list[i], i);
  if (!list.empty()) ShowListCounters(p, LoadingWindow);
}

/// Adds an entry's row to the rows of its kind and to the playable or
/// other rows.
template <typename Entry>
void AddRows(CatalogueViews& views, const Entry& entry, EntryList list, std::size_t index,
             CatalogueViewRows& kindRows) {
  const bool loose = entry.Source == SourceFolder;
  if (entry.Playable == 1) {
    kindRows.Add(list, index, loose);
    views.PlayableSkins.Add(list, index, loose);
  } else {
    views.OtherSkins.Add(list, index, loose);
  }
}

/// Makes room for as many rows as a view can get, so that no row list is
/// moved while it grows; room not used costs address space only, and no
/// pass over the entries is needed to count them first.
void ReserveRows(const SkinCatalogue& c, CatalogueViews& views) {
  const std::size_t all = c.BmpList.size() + c.CmxList.size() + c.SknList.size();
  views.PlayableBmp.Reserve(c.BmpList.size());
  views.PlayableCmx.Reserve(c.CmxList.size());
  views.PlayableSkn.Reserve(c.SknList.size());
  views.PlayableSkins.Reserve(all);
  views.OtherSkins.Reserve(all);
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
  CatalogueViews& views = p.St.CatalogueRows;
  for (CatalogueViewRows* rows : {&views.PlayableBmp, &views.PlayableCmx, &views.PlayableSkn,
                                  &views.PlayableSkins, &views.OtherSkins}) {
    rows->Reset(c);
  }
  ReserveRows(c, views);

  EachEntry(p, c.BmpList, [&](const BmpEntry& e, std::size_t index) {
    c.BmpCount += 1;
    AddRows(views, e, EntryList::Bmp, index, views.PlayableBmp);
  });
  Advance(p);

  HeadRun heads;
  EachEntry(p, c.CmxList, [&](const CmxEntry& e, std::size_t index) {
    c.CmxCount += 1;
    AddRows(views, e, EntryList::Cmx, index, views.PlayableCmx);
    heads.See(e, index);
  });
  Advance(p);

  EachEntry(p, c.SknList, [&](const SknEntry& e, std::size_t index) {
    c.SknCount += 1;
    AddRows(views, e, EntryList::Skn, index, views.PlayableSkn);
  });
  Advance(p);

  const std::pair<int, const CatalogueViewRows*> shown[] = {
      {PlayableBmpView, &views.PlayableBmp},     {PlayableCmxView, &views.PlayableCmx},
      {PlayableSknView, &views.PlayableSkn},     {PlayableSkinsView, &views.PlayableSkins},
      {OtherSkinsView, &views.OtherSkins}};
  for (const auto& [view, rows] : shown) {
    p.Os.SetRowSource(view, rows, static_cast<int>(rows->size()));
  }

  p.Os.EnableControl(ListSelector, true);
  p.St.Busy = 0;
  PumpEvents(p);

  c.FirstHeadIndex = heads.First;
  c.AfterHeadsIndex = heads.Found && !heads.Ended ? static_cast<std::int32_t>(c.CmxList.size())
                                                   : heads.After;
  c.HeadCount = c.AfterHeadsIndex - c.FirstHeadIndex;
}

}  // namespace pelagrim
