/*
 * Tests SaveRemovalList, which runs after a check has moved files away. It marks each file row of
 * the results view REMOVED or NOT FOUND, also marks a removed texture in the playable texture
 * view, and reports counts in a message box. It then writes the list as a .doc file under the
 * bad-files folder. Rows that name no file or an archive member stay as they are.
 */
#include "checks/save_removal_list.h"

#include "checks/check_fixture.h"

namespace pelagrim {
namespace {

class SaveRemovalListTest : public CheckTest {
 protected:
  void SetUp() override {
    CheckTest::SetUp();
    // The title becomes the first line of the saved list, followed by the date text.
    P().St.ListShown = ListShownChecks;
    P().St.Check.CheckTitle = "Bad BMP files";
  }
  /// A row of the CheckResultsView and the finding it shows; moved: the
  /// check moved the file out of the game.
  void Row(const std::string& name, const std::string& location, bool moved = false) {
    // The view row and the ProblemRow carry the same name and location; only the last argument
    // records whether the file was moved.
    Os().AddRow(CheckResultsView, ListRow{12, name, location});
    P().St.Check.ProblemList.push_back(ProblemRow{0, 6, name, location, moved});
  }
  bool Said(const std::string& text) {
    return Printed().find("message \"Pelagrim\" icon=64 \"" + text + "\"") != std::string::npos;
  }
};

TEST_F(SaveRemovalListTest, TexturesStillInTheGameOrInArchivesAreNotRemoved) {
  // The file is still on disk, so its row keeps its location.
  HostFile("Game/Skins/stuck.bmp", "BM");  // its move failed
  Os().AddRow(PlayableBmpView, ListRow{10, "gone.bmp", "Skins\\"});
  Os().AddRow(PlayableBmpView, ListRow{10, "vanished.bmp", "Skins\\"});
  // Only this row gets the REMOVED mark and icon 25, in both views.
  Row("gone.bmp", "Skins\\", true);
  Row("Not 256 colors", "");
  Row("", "");
  Row("stuck.bmp", "Skins\\");
  Row("member.bmp", "Custom.far");
  Row("vanished.bmp", "Skins\\");  // another program deleted it before the move
  // One file was removed and two could not be, which the message reports.
  SaveRemovalList(P(), RemovalList::BadBmp);

  EXPECT_TRUE(Said("1 Bad Bmp files removed\\nUnable to remove 2 Bad Bmps\\nProblem list saved"))
      << Printed();
  EXPECT_EQ(ViewRows(), (std::vector<std::string>{"25 gone.bmp|REMOVED", "12 Not 256 colors|",
                                                  "12 |", "12 stuck.bmp|Skins\\",
                                                  "12 member.bmp|Custom.far",
                                                  "12 vanished.bmp|NOT FOUND"}));
  EXPECT_EQ(Os().Row(PlayableBmpView, 0).Column2, "REMOVED");
  EXPECT_EQ(Os().Row(PlayableBmpView, 1).Column2, "Skins\\");
  // Each row is saved as name and location joined by three spaces with CR LF line ends, then a
  // blank line and a rule of equals signs close the list.
  EXPECT_EQ(HostRead("Pelagrim/Bad Skin Files/Bad BMP Files/Bad Bmp Files.doc"),
            "Bad BMP files Sept 17\r\n \r\ngone.bmp   REMOVED\r\nNot 256 colors   \r\n   \r\n"
            "stuck.bmp   Skins\\\r\nmember.bmp   Custom.far\r\nvanished.bmp   NOT FOUND\r\n \r\n"
            " ======================================== \r\n \r\n");
  // After saving, the bar is full and drawn in these two colours.
  EXPECT_EQ(Os().FindControl(ProgressBar)->BarColour, 0x9F009Fu);
  EXPECT_EQ(Os().FindControl(ProgressBar)->BackColour, 0x00C000u);
  EXPECT_EQ(Os().Progress(ProgressBar), 100);
}

// Each list kind picks its own folder, file name and message words; the bad CMX message has no
// "Unable to remove" line.
TEST_F(SaveRemovalListTest, EachMemberHasItsListAndWords) {
  const struct {
    RemovalList Which;
    const char* List;
    const char* Message;
  } cases[] = {
      {RemovalList::BadCmx, "Pelagrim/Bad Skin Files/Bad CMX Files/Bad Cmx Files.doc",
       "1 Bad Cmx files removed\\nProblem list saved"},
      {RemovalList::UnusedBmp, "Pelagrim/Bad Skin Files/Unused BMP Files/Unused Bmp Files.doc",
       "1 Unused Bmp files removed\\nUnable to remove 1 Unused Bmps\\nList of Unused BMP's saved"},
  };
  for (const auto& c : cases) {
    Os().ClearRows(CheckResultsView);
    P().St.Check.ProblemList.clear();
    Row("gone.bmp", "Skins\\", true);
    Row(" Bad internal information!", "");
    // The location "x.far" keeps this row from being counted as removed.
    Row("- MISSING!", "x.far");  // an archive for a texture, a detail for a description
    SaveRemovalList(P(), c.Which);
    EXPECT_TRUE(Said(c.Message)) << Printed();
    EXPECT_TRUE(HostExists(c.List)) << c.List;
  }
}

TEST_F(SaveRemovalListTest, AListThatCannotBeWrittenIsReported) {
  // The list file cannot be created, yet the removal count is still reported before the failure.
  Os().AddFault(FileOp::Create, "*\\Bad Bmp Files.doc", false);
  Row("gone.bmp", "Skins\\", true);
  SaveRemovalList(P(), RemovalList::BadBmp);
  // The failure message gives the full Windows path of the list.
  EXPECT_TRUE(Said("1 Bad Bmp files removed\\nUnable to save "
                   "C:\\Pelagrim\\Bad Skin Files\\Bad BMP Files\\Bad Bmp Files.doc"))
      << Printed();
}

}  // namespace
}  // namespace pelagrim
