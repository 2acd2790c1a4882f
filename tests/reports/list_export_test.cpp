/*
 * Tests saving the shown rows of the check results and search results views as a text file. Each
 * test queues the answers to the save requester and the yes/no question before calling SaveList,
 * because the platform hands out queued answers in order. The proposed file name is looked for in
 * the printed transcript, and the written file is read back from drive C's host folder.
 */
#include "base/list_files.h"
#include "base/ui_ids.h"
#include "reports/list_export.h"
#include "support/headless_program.h"

namespace pelagrim {
namespace {

/// The main window's selector and the two views whose rows are saved as
/// they are shown: the check results and the search results.
class SaveShownRowsTest : public HeadlessProgramTest {
 protected:
  // The main window must exist before its selector and list views are created in it. DateText and
  // the start year are the date text that file names and headers carry.
  void SetUp() override {
    NewShownMainWindow();
    Os().NewControl(MainWindow, ControlSpec{.Id = ListSelector, .Kind = ControlKind::Selector});
    for (int view : {CheckResultsView, SearchResultsView}) {
      Os().NewControl(MainWindow, ControlSpec{.Id = view, .Kind = ControlKind::ListView});
    }
    P().St.DateText = "Sept 17";
    P().St.StartDate.Year = 2026;
  }
  void Answer(AnswerKind kind, const std::string& text) {
    Os().QueueAnswer(kind, pelagrim::Answer{false, text});
  }
};

TEST_F(SaveShownRowsTest, CheckListHoldsTheResultBlock) {
  P().St.Check.CheckTitle = "Bad Cmx Files";
  Os().AddRow(CheckResultsView, ListRow{22, "B001MAFit_01.cmx", "D:\\Game\\Skins\\", false});
  Os().AddRow(CheckResultsView, ListRow{24, " Missing Skn file!", "", false});
  // The answer C:\bad is expected to land in bad.doc on drive C.
  Answer(AnswerKind::Save, "C:\\bad");
  Answer(AnswerKind::YesNo, "no");
  SaveList(P(), SaveListMode::Check);
  EXPECT_NE(Printed().find("save-requester \"Save Bad Cmx Files list as:\" "
                           "file=\"Bad Cmx Files Sept 17\""),
            std::string::npos)
      << Printed();
  // The header pads Filename with 43 spaces before the tab. Check rows join name and location with
  // three spaces, and the block ends with a rule.
  EXPECT_EQ(HostRead("bad.doc"),
            " List created Sept 17 2026\r\n \r\n Filename" + std::string(43, ' ') +
                "\t Location\r\n \r\n"
                "Bad Cmx Files Sept 17\r\n \r\n"
                "B001MAFit_01.cmx   D:\\Game\\Skins\\\r\n"
                " Missing Skn file!   \r\n"
                " \r\n ======================================== \r\n \r\n");
}

TEST_F(SaveShownRowsTest, SearchListIsNamedAfterItsCaption) {
  // The caption is the selector entry at ListShownSearch. In the proposed file name and header,
  // its ? becomes _ and its * becomes a dot.
  for (const char* entry : {"0", "1", "2", "3", "4", "5", " B0??MA*"}) {
    Os().AddSelectorEntry(ListSelector, entry);
  }
  P().St.ListShown = ListShownSearch;
  Os().AddRow(SearchResultsView, ListRow{10, "B001MAFit_01.cmx", "GameData\\Skins\\", false});
  Os().AddRow(SearchResultsView, ListRow{11, "B002MAFitLgt_01.bmp", "Skins.far", false});
  Answer(AnswerKind::Save, "C:\\ B0__MA. Sept 17");
  Answer(AnswerKind::YesNo, "no");
  SaveList(P(), SaveListMode::List);
  EXPECT_NE(Printed().find("file=\" B0__MA. Sept 17\""), std::string::npos) << Printed();
  // Search rows pad the name to 55 characters before the tab, so a 16-character name gets 39
  // spaces.
  const std::string pad55 = std::string(55 - 16, ' ');
  EXPECT_EQ(HostRead(" B0__MA. Sept 17.doc"),
            " B0__MA. Sept 17 2026\r\n \r\n Filename" + std::string(43, ' ') +
                "\t Location\r\n \r\n"
                "B001MAFit_01.cmx" + pad55 + "\tGameData\\Skins\\\r\n"
                "B002MAFitLgt_01.bmp" + std::string(55 - 19, ' ') + "\tSkins.far\r\n");
}

TEST_F(SaveShownRowsTest, CheckRunsAppendTheirBlocks) {
  P().St.Check.CheckTitle = "Bad Bmp Files";
  Os().AddRow(CheckResultsView, ListRow{22, "a.bmp", "D:\\Skins\\", false});
  // Two calls on the same file must leave the block twice, so each call appends, and the first
  // call creates the file.
  ASSERT_EQ(AppendResultBlock(P(), "C:\\Bad Bmp Files.doc"), FileResult::Ok);
  ASSERT_EQ(AppendResultBlock(P(), "C:\\Bad Bmp Files.doc"), FileResult::Ok);
  const std::string block = "Bad Bmp Files Sept 17\r\n \r\na.bmp   D:\\Skins\\\r\n \r\n"
                            " ======================================== \r\n \r\n";
  EXPECT_EQ(HostRead("Bad Bmp Files.doc"), block + block);
}

}  // namespace
}  // namespace pelagrim
