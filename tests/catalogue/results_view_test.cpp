/*
 * ShowProblems fills the check results view from ProblemList and picks each row's icon from its
 * kind, with an unknown kind shown with the repeated-file icon. In these rows a nonzero first
 * field shows only the archive's file name as the location, and loose paths lose the game folder
 * and any folder in the file name. The window title takes ResultCount and CheckTitle, and the
 * check results view becomes the only view shown.
 */
#include "catalogue/results_view.h"
#include "checks/check_fixture.h"
#include "checks/check_run.h"
#include "checks/check_support.h"

namespace pelagrim {
namespace {

using ShowProblemsTest = CheckTest;

TEST_F(ShowProblemsTest, EachKindHasItsIconAndArchiveRowsTheirArchiveName) {
  CheckState& c = P().St.Check;
  c.CheckTitle = "Skin ID Conflicts";
  // ResultCount, not the number of rows, gives the 5 in the title.
  c.ResultCount = 5;
  c.ProblemList = {
      {0, RowRepeated, "Skins\\a.cmx", "C:\\Game\\GameData\\Skins\\"},
      {1, RowRepeated, "b.cmx", "GameData\\Skins\\Custom.far"},
      {0, RowWarning, "c.cmx", "GameData\\Skins\\"},
      {2, RowWarning, "d.bcf", "ExpansionShared\\ExpansionShared.far"},
      {0, RowGreySkin, "e.cmx", "GameData\\Skins\\"},
      {0, RowSeparator, "", ""},
      {0, RowBadDetail, "xskin-f .skn", "- MISSING!"},
      {1, RowBadFile, "g.bmp", "GameData\\Skins\\Custom.far"},
      {6, RowMissingDetail, "h.bmp", "C:\\Game\\Skins\\C:\\Game\\"},
      {0, RowInformation, "- FIXED", ""},
      {0, 9, "i.cmx", ""},
      {2, 9, "j.cmx", "x\\y.far"},
  };
  ShowProblems(P());
  EXPECT_EQ(ViewRows(), (std::vector<std::string>{
                            "24 a.cmx|GameData\\Skins\\",
                            "11 b.cmx|Custom.far",
                            "22 c.cmx|GameData\\Skins\\",
                            "11 d.bcf|ExpansionShared.far",
                            "30 e.cmx|GameData\\Skins\\",
                            "27 |",
                            "28 xskin-f .skn|- MISSING!",
                            "12 g.bmp|Custom.far",
                            "29 h.bmp|Skins\\",
                            "15 - FIXED|",
                            "24 i.cmx|",
                            "11 j.cmx|y.far",
                        }));
  EXPECT_EQ(Os().WindowTitle(MainWindow), " Found 5 Skin ID Conflicts");
  EXPECT_EQ(P().St.ListShown, ListShownChecks);
  EXPECT_EQ(Os().SelectedEntry(ListSelector), ListShownChecks);
  for (int view : ListViewOf) {
    EXPECT_EQ(Os().FindControl(view)->Desc.Shown, view == CheckResultsView) << view;
  }
}

// Without findings, the old rows are cleared and one row with icon 18 says nothing was found.
// ResultCount is ignored, the title reads " No … Found!", and Busy is reset to 0.
TEST_F(ShowProblemsTest, NoFindingsShowOneCloverRow) {
  P().St.Check.CheckTitle = "Bad CMX files";
  P().St.Check.ResultCount = 7;  // not used without findings
  Os().AddRow(CheckResultsView, ListRow{12, "old.cmx", "GameData\\Skins\\"});
  ShowProblems(P());
  EXPECT_EQ(ViewRows(), (std::vector<std::string>{"18  No Bad CMX files found!|"}));
  EXPECT_EQ(Os().WindowTitle(MainWindow), " No Bad CMX files Found!");
  EXPECT_EQ(P().St.Busy, 0);
}

}  // namespace
}  // namespace pelagrim
