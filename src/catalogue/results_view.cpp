/*
 * Fills the check results view from CheckState.ProblemList, one view row per problem. ShowProblems
 * makes the check results the shown list and shows only CheckResultsView among ListViewOf. It
 * rebuilds the rows with redraw switched off and Busy set, and turns both back only after every
 * row is added. Each ProblemRow becomes a ListRow through ViewRowOf, whose icon RowIconOf takes
 * from the KindIcons table.
 */
#include "catalogue/results_view.h"

#include "base/ansi_text.h"
#include "base/ui_helpers.h"
#include "base/ui_ids.h"
#include "catalogue/scan.h"

namespace pelagrim {

namespace {

enum RowIcon {
  IconArchiveRow = 11,
  IconFirstAid = 12,
  IconInformationRow = 15,
  IconClover = 18,
  IconYellowWarning = 22,
  IconRepeatedRow = 24,
  IconEmpty = 27,
  IconRedWarning = 28,
  IconBlueWarning = 29,
  IconGreenWarning = 30,
};

struct KindIcon {
  std::uint8_t Kind;
  int Icon;
  bool ArchiveWhenNotLoose;  // the archive icon replaces it when Source is not 0
};

constexpr KindIcon KindIcons[] = {
    {RowRepeated, IconRepeatedRow, true},       {RowWarning, IconYellowWarning, true},
    {RowGreySkin, IconGreenWarning, false},     {RowSeparator, IconEmpty, false},
    {RowBadDetail, IconRedWarning, false},      {RowBadFile, IconFirstAid, false},
    {RowMissingDetail, IconBlueWarning, false}, {RowInformation, IconInformationRow, false},
};

int RowIconOf(const ProblemRow& row) {
  for (const KindIcon& k : KindIcons) {
    if (k.Kind != row.Kind) continue;
    return k.ArchiveWhenNotLoose && row.Source != 0 ? IconArchiveRow : k.Icon;
  }
  // A kind missing from the table gets the archive icon when Source is not 0, else the
  // repeated-row icon.
  return row.Source != 0 ? IconArchiveRow : IconRepeatedRow;
}

ListRow ViewRowOf(const ProblemRow& row, const std::string& gameFolder) {
  ListRow view;
  view.IconId = RowIconOf(row);
  view.Column1 = std::string(FileNamePart(row.FileName));
  // Loose and removed rows show their location with the game folder taken out; archive rows show
  // only the archive's file name from Location.
  const bool inFolder = row.Source == SourceFolder || row.Source == SourceRemoved;
  view.Column2 = inFolder ? RemoveEvery(row.Location, gameFolder, false)
                          : std::string(FileNamePart(row.Location));
  return view;
}

}  // namespace

void ShowProblems(Program& p) {
  ProgramState& st = p.St;
  const CheckState& c = st.Check;
  st.ListShown = ListShownChecks;
  p.Os.SelectEntry(ListSelector, ListShownChecks);
  for (int view : ListViewOf) p.Os.ShowControl(view, view == CheckResultsView);
  p.Os.SetRedraw(CheckResultsView, false);
  p.Os.ClearRows(CheckResultsView);
  st.Busy = 1;
  PumpEvents(p);

  // An empty list still gets one clover row naming the check, so the view is never left blank.
  if (c.ProblemList.empty()) {
    TitleMessage(p, "No " + c.CheckTitle + " Found!");
    p.Os.AddRow(CheckResultsView, ListRow{IconClover, " No " + c.CheckTitle + " found!", ""});
  } else {
    TitleMessage(p, "Found " + Decimal(c.ResultCount) + " " + c.CheckTitle);
    for (const ProblemRow& row : c.ProblemList) {
      p.Os.AddRow(CheckResultsView, ViewRowOf(row, st.GameFolder));
    }
  }

  p.Os.SetRedraw(CheckResultsView, true);
  st.Busy = 0;
  PumpEvents(p);
}

}  // namespace pelagrim
