#include "base/ui_ids.h"
#include "catalogue/removal.h"
#include "catalogue/row_finder.h"
#include "support/headless_program.h"

namespace pelagrim {
namespace {

class RowFinderTest : public HeadlessProgramTest {
 protected:
  void SetUp() override {
    NewShownMainWindow();
    Os().NewControl(MainWindow, {.Id = PlayableBmpView, .Kind = ControlKind::ListView});
    for (const char* location : {"X\\", "Y\\", "X\\", "Z\\"}) {
      Os().AddRow(PlayableBmpView, ListRow{10, location[0] == 'Y' ? "b.bmp" : "a.bmp", location});
    }
  }
  /// RowFinder and FindRow agree, and the answer is expected.
  void ExpectRow(RowFinder& finder, const std::string& name, const std::string& location,
                 int expected) {
    EXPECT_EQ(FindRow(P(), PlayableBmpView, name, location), expected) << name << location;
    EXPECT_EQ(finder.Find(P(), PlayableBmpView, name, location), expected) << name << location;
  }
};

// a.bmp in folder Y and A.BMP in folder X are not expected: they are looked
// for row by row, with the same answers.
TEST_F(RowFinderTest, FindsTheFirstMatchingRowAndFollowsTheMarks) {
  RowFinder finder;
  finder.Expect("a.bmp", "X\\");
  finder.Expect("b.bmp", "Y\\");
  finder.Expect("a.bmp", "Z\\");
  finder.Expect("a.bmp", "X\\");  // twice: still one
  ExpectRow(finder, "a.bmp", "X\\", 0);
  ExpectRow(finder, "b.bmp", "Y\\", 1);
  ExpectRow(finder, "a.bmp", "Y\\", -1);
  ExpectRow(finder, "A.BMP", "X\\", -1);
  // Marking the first row makes the second of the same name and place the first.
  Os().SetRow(PlayableBmpView, 0, ListRow{25, "a.bmp", "REMOVED"});
  ExpectRow(finder, "a.bmp", "X\\", 2);
  Os().SetRow(PlayableBmpView, 2, ListRow{25, "a.bmp", "REMOVED"});
  ExpectRow(finder, "a.bmp", "X\\", -1);
  ExpectRow(finder, "a.bmp", "Z\\", 3);
}

}  // namespace
}  // namespace pelagrim
