/*
 * Tests how user size changes become relayout flags in ProgramState, and what MainLayout,
 * FitCmxTextList and FitSknTextList do to the controls. The fake system's user actions drive the
 * events. The layout functions are called directly, because no event loop runs here. Control
 * rectangles, column widths and status-bar parts are read back from the fake system.
 */
#include "base/ui_ids.h"
#include "support/machine_fixture.h"
#include "ui/main_layout.h"

namespace pelagrim {
namespace {

class MainLayoutTest : public MachineTest {
 protected:
  // Shows the main window and both viewer windows, whose size changes the tests drive.
  Program& Shown() {
    Program& p = StartWithWindows();
    p.Os.ShowWindow(MainWindow, true);
    p.Os.ShowWindow(CmxWindow, true);
    p.Os.ShowWindow(SknWindow, true);
    return p;
  }
  Event event;
  std::string reason;
};

// RelayoutRequested holds a value, not a count: a resize sets 1, minimising clears it to 0,
// restoring sets 1 and maximising sets 2. The two viewers have separate flags that start at 0.
TEST_F(MainLayoutTest, SizeChangesBecomeRelayoutFlags) {
  Program& p = Shown();
  const ProgramState& st = p.St;
  ASSERT_TRUE(Os->UserResize(MainWindow, 600, 400, event, reason)) << reason;
  EXPECT_EQ(st.RelayoutRequested, 1);
  ASSERT_TRUE(Os->UserMinimize(MainWindow, event, reason)) << reason;
  EXPECT_EQ(st.RelayoutRequested, 0);
  ASSERT_TRUE(Os->UserRestore(MainWindow, event, reason)) << reason;
  EXPECT_EQ(st.RelayoutRequested, 1);
  ASSERT_TRUE(Os->UserMaximize(MainWindow, event, reason)) << reason;
  EXPECT_EQ(st.RelayoutRequested, 2);

  EXPECT_EQ(st.CmxWindowResized, 0);
  ASSERT_TRUE(Os->UserResize(CmxWindow, 300, 200, event, reason)) << reason;
  EXPECT_EQ(st.CmxWindowResized, 1);
  EXPECT_EQ(st.SknWindowResized, 0);
  ASSERT_TRUE(Os->UserResize(SknWindow, 300, 200, event, reason)) << reason;
  EXPECT_EQ(st.SknWindowResized, 1);
}

TEST_F(MainLayoutTest, SmallestMainWindowIsLaidOutToItsWidth) {
  Program& p = Shown();
  // The requested 10x10 is raised to the smallest outer size, 478 by 250, and the layout is
  // checked at the inner size that results.
  ASSERT_TRUE(Os->UserResize(MainWindow, 10, 10, event, reason)) << reason;
  int w = 0, h = 0, outerW = 0, outerH = 0;
  p.Os.InnerSize(MainWindow, w, h);
  p.Os.OuterSizeFor(MainWindow, w, h, outerW, outerH);
  EXPECT_EQ(outerW, 2 * 4 + 470);
  EXPECT_EQ(outerH, 250);

  MainLayout(p);

  EXPECT_EQ(p.St.ListAreaBottom, h - 30);
  int x = 0, y = 0, cw = 0, ch = 0;
  p.Os.ControlRect(ListSelector, x, y, cw, ch);
  EXPECT_EQ(x + cw / 2, w / 2);
  p.Os.ControlRect(ProgressBar, x, y, cw, ch);
  EXPECT_EQ(cw, w - 20);
  // The status bar gets three equal integer thirds of the inner width.
  EXPECT_EQ(Os->FindWindow(MainWindow)->StatusBar.Widths, (std::vector<int>{w / 3, w / 3, w / 3}));
  EXPECT_EQ(p.Os.StatusText(MainWindow, 0), " Cmx Files : 0");
  for (int view : ListViewOf) {
    p.Os.ControlRect(view, x, y, cw, ch);
    EXPECT_EQ(cw, w) << view;
    EXPECT_EQ(y + ch, h - 30) << view;
    // Both columns are derived from half the width: at w = 500 they would be 270 and 180.
    EXPECT_EQ(p.Os.ColumnWidth(view, 1), w / 2 + 20) << view;
    EXPECT_EQ(p.Os.ColumnWidth(view, 2), w / 2 - 70) << view;
  }
}

TEST_F(MainLayoutTest, ViewerListsFollowTheirWindows) {
  Program& p = Shown();
  p.Os.SetInnerSize(CmxWindow, 320, 240);
  p.Os.SetInnerSize(SknWindow, 410, 150);
  FitCmxTextList(p);
  FitSknTextList(p);
  int x = 0, y = 0, w = 0, h = 0;
  p.Os.ControlRect(CmxTextList, x, y, w, h);
  // The description list starts 28 below its window's top and fills the rest; the mesh list fills
  // its whole window.
  EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{0, 28, 320, 240 - 28}));
  p.Os.ControlRect(SknTextList, x, y, w, h);
  EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{0, 0, 410, 150}));
}

}  // namespace
}  // namespace pelagrim
