// The window model as a user meets it: sizes and the window callback,
// minimise and maximise, what a user cannot click, and windows that are gone.

#include <gtest/gtest.h>

#include <functional>

#include "platform/headless/headless_fixture.h"

namespace pelagrim {
namespace {

// Records each size notice as "window:kind " in calls and gives a minimum outer size of 478 by 250
// to window 0 only; returning false leaves every other window without a minimum.
class RecordingObserver : public WindowObserver {
 public:
  void OnSize(int window, SizeKind kind) override {
    calls += std::to_string(window) + ":" + std::to_string(static_cast<int>(kind)) + " ";
  }
  bool MinTrackSize(int window, int& w, int& h) override {
    if (window != 0) return false;
    w = 478;
    h = 250;
    return true;
  }
  std::string calls;
};

class HeadlessWindowsTest : public HeadlessTest {
 protected:
  // Window 0 is the sizable, shown main window at 30,40 with a 500 by 410 inside; window 7 is an
  // owned dialog that stays hidden until a test shows it.
  void SetUp() override {
    Os().SetWindowObserver(&observer_);
    WindowSpec main;
    main.Id = 0;
    main.Title = " Main";
    main.X = 30;
    main.Y = 40;
    main.Width = 500;
    main.Height = 410;
    main.Sizable = main.MinimizeBox = main.Shown = true;
    ASSERT_TRUE(Os().NewWindow(main));
    WindowSpec dialog;
    dialog.Id = 7;
    dialog.Width = 268;
    dialog.Height = 280;
    dialog.Owned = true;
    ASSERT_TRUE(Os().NewWindow(dialog));
  }
  void Add(int window, int id, ControlKind kind, int group = 0) {
    ControlSpec desc;
    desc.Id = id;
    desc.Kind = kind;
    desc.Group = group;
    ASSERT_TRUE(Os().NewControl(window, desc));
  }
  // Gives a window's place as "x,y wxh" using the inner size, so one string compares both position
  // and size.
  std::string Place(int window) {
    int x, y, w, h;
    Os().WindowPosition(window, x, y);
    Os().InnerSize(window, w, h);
    return std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) + "x" +
           std::to_string(h);
  }
  RecordingObserver observer_;
  Event event_;
  std::string reason_;
};

TEST_F(HeadlessWindowsTest, OuterSizeAddsFramesAndCaption) {
  int w = 0, h = 0;
  Os().OuterSizeFor(0, 500, 410, w, h);
  EXPECT_EQ(w, 508);
  EXPECT_EQ(h, 437);  // 410 + 2 * 4 + 19
}

TEST_F(HeadlessWindowsTest, ResizeIsClampedToTheMinimumTrackSizeAndReported) {
  // The requested size is an inner size. A width of 100 is outer 108, below the 478 minimum, so it
  // is raised to 478, which is 470 inside. A height of 700 is outer 727, above 250, so it stays.
  ASSERT_TRUE(Os().UserResize(0, 100, 700, event_, reason_));
  EXPECT_EQ(event_.Kind, EventKind::Size);
  EXPECT_EQ(Place(0), "30,40 470x700");  // outer 478 minimum, less 2 * 4
  ASSERT_TRUE(Os().UserResize(0, 100, 100, event_, reason_));
  EXPECT_EQ(Place(0), "30,40 470x223");  // outer 250, less 8 and the caption
  // Each resize gives one notice for window 0, both with kind 0.
  EXPECT_EQ(observer_.calls, "0:0 0:0 ");
}

TEST_F(HeadlessWindowsTest, MinimisedWindowsReportTheirRestoredPlace) {
  ASSERT_TRUE(Os().UserMinimize(0, event_, reason_));
  EXPECT_TRUE(Os().WindowMinimized(0));
  EXPECT_TRUE(Os().WindowShown(0));
  EXPECT_EQ(Place(0), "30,40 500x410");
  ASSERT_TRUE(Os().UserRestore(0, event_, reason_));
  EXPECT_FALSE(Os().WindowMinimized(0));

  ASSERT_TRUE(Os().UserMaximize(0, event_, reason_));
  EXPECT_EQ(Place(0), "-4,-4 1024x738");
  ASSERT_TRUE(Os().UserMinimize(0, event_, reason_));
  EXPECT_EQ(Place(0), "-4,-4 1024x738");
  ASSERT_TRUE(Os().UserRestore(0, event_, reason_));  // back to maximised
  ASSERT_TRUE(Os().UserRestore(0, event_, reason_));  // back to its place
  EXPECT_EQ(Place(0), "30,40 500x410");
  // Traced in order: minimise 1, restore 0, maximise 2, minimise 1, restore to maximised 2,
  // restore to the old place 0, so each kind names the state the window reaches.
  EXPECT_EQ(observer_.calls, "0:1 0:0 0:2 0:1 0:2 0:0 ");
}

TEST_F(HeadlessWindowsTest, ClicksChooseOptionsOfOneGroupAndToggleBoxes) {
  Os().ShowWindow(7, true);
  Add(7, 702, ControlKind::Option, 1);
  Add(7, 703, ControlKind::Option, 1);
  Add(7, 620, ControlKind::Option, 2);
  Add(7, 711, ControlKind::CheckBox);
  Os().SetChecked(702, true);
  Os().SetChecked(620, true);
  // Clicking option 703 clears 702 of the same group 1 but leaves 620 of group 2 checked.
  ASSERT_TRUE(Os().UserClick(703, event_, reason_));
  EXPECT_EQ(event_.Kind, EventKind::Control);
  EXPECT_EQ(event_.Window, 7);
  EXPECT_FALSE(Os().Checked(702));
  EXPECT_TRUE(Os().Checked(703));
  EXPECT_TRUE(Os().Checked(620));
  ASSERT_TRUE(Os().UserClick(711, event_, reason_));
  EXPECT_TRUE(Os().Checked(711));
  ASSERT_TRUE(Os().UserClick(711, event_, reason_));
  EXPECT_FALSE(Os().Checked(711));
}

TEST_F(HeadlessWindowsTest, ActionsAUserCouldNotTakeGiveTheirReason) {
  ASSERT_TRUE(Os().CreateToolbar(0));
  // The fifth field is false for button 76 and true for button 80, and this matches which of the
  // two can be clicked below.
  Os().AddToolButton(ToolButtonSpec{76, ToolPicture::StandardCopy, 0, "Copy", false, false});
  Os().AddToolButton(ToolButtonSpec{80, ToolPicture::Icon, 17, "Save", true, false});
  Add(0, 3, ControlKind::Selector);
  Os().AddSelectorEntry(3, " List All Playable Skins");
  Add(0, 2, ControlKind::ListView);
  Os().AddRow(2, ListRow{10, "a.cmx", "Skins\\", false});
  Add(0, 22, ControlKind::TextList);
  Add(0, 9, ControlKind::ListView);
  Os().ShowControl(9, false);
  Add(7, 700, ControlKind::Button);
  Add(0, 600, ControlKind::TextEntry);
  Os().EnableControl(600, false);

  using Action = std::function<bool(Event&, std::string&)>;
  HeadlessPlatform& os = Os();
  // Each case names an action, runs it with its own reason string, and gives the exact reason it
  // must leave after returning false.
  const struct {
    const char* what;
    Action action;
    const char* reason;
  } cases[] = {
      {"disabled tool button", [&](Event& e, std::string& r) { return os.UserClick(76, e, r); },
       "toolbar button 76 is disabled"},
      {"no such control", [&](Event& e, std::string& r) { return os.UserClick(999, e, r); },
       "no control 999"},
      {"a list", [&](Event& e, std::string& r) { return os.UserClick(22, e, r); },
       "control 22 cannot be clicked"},
      {"hidden dialog", [&](Event& e, std::string& r) { return os.UserClick(700, e, r); },
       "window 7 is hidden"},
      {"hidden view", [&](Event& e, std::string& r) { return os.UserRow(9, 0, e, r); },
       "control 9 is hidden"},
      {"row past the end", [&](Event& e, std::string& r) { return os.UserRow(2, 1, e, r); },
       "no row 1"},
      {"entry past the end", [&](Event& e, std::string& r) { return os.UserSelect(1, e, r); },
       "no entry 1"},
      {"disabled text entry", [&](Event&, std::string& r) { return os.UserType(600, "x", r); },
       "control 600 is disabled"},
      {"no such window", [&](Event& e, std::string& r) { return os.UserClose(5, e, r); },
       "no window 5"},
      {"nothing to restore", [&](Event& e, std::string& r) { return os.UserRestore(0, e, r); },
       "window 0 is neither minimized nor maximized"},
  };
  for (const auto& c : cases) {
    std::string reason;
    EXPECT_FALSE(c.action(event_, reason)) << c.what;
    EXPECT_EQ(reason, c.reason) << c.what;
  }
  // A fresh string, so the check after the refused click sees only that call's reason and nothing
  // left in reason_.
  std::string got;

  // Button 80 was added with true in its fifth field and list 2 holds row 0, so both actions
  // succeed and row 0 becomes the selected row.
  EXPECT_TRUE(Os().UserClick(80, event_, reason_));
  EXPECT_EQ(event_.Kind, EventKind::Toolbar);
  EXPECT_TRUE(Os().UserRow(2, 0, event_, reason_));
  EXPECT_EQ(Os().SelectedRow(2), 0);

  // A modal dialog: the main window disabled, the dialog shown and active.
  Os().ShowWindow(7, true);
  Os().ActivateWindow(7);
  Os().EnableWindow(0, false);
  EXPECT_FALSE(Os().UserClick(80, event_, got));
  EXPECT_EQ(got, "window 0 is disabled");
  // While window 0 is disabled, WaitingWindow names the active dialog 7; once window 0 is enabled
  // again it names 0.
  EXPECT_EQ(Os().WaitingWindow(), 7);
  // The dialog's own button still works while the main window is disabled.
  EXPECT_TRUE(Os().UserClick(700, event_, reason_));
  Os().EnableWindow(0, true);
  EXPECT_EQ(Os().WaitingWindow(), 0);
}

TEST_F(HeadlessWindowsTest, ADestroyedWindowKeepsItsListAndStatusBarReadable) {
  WindowSpec loading;
  loading.Id = 2;
  ASSERT_TRUE(Os().NewWindow(loading));
  Add(2, 22, ControlKind::TextList);
  Os().AddLine(22, " Creating File Lists");
  ASSERT_TRUE(Os().CreateStatusBar(2, {100, 100, 100}));
  Os().SetStatusText(2, 1, " Skn Files : 3");
  // After destruction, the live lookups find nothing and LineCount gives 0. The OrLast lookups
  // still return the destroyed list and status bar with their last texts.
  Os().DestroyWindow(2);
  EXPECT_FALSE(Os().WindowExists(2));
  EXPECT_EQ(Os().FindControl(22), nullptr);
  EXPECT_EQ(Os().LineCount(22), 0);
  ASSERT_NE(Os().FindControlOrLast(22), nullptr);
  EXPECT_EQ(Os().FindControlOrLast(22)->Lines.at(0), " Creating File Lists");
  ASSERT_NE(Os().FindStatusBarOrLast(2), nullptr);
  EXPECT_EQ(Os().FindStatusBarOrLast(2)->Texts.at(1), " Skn Files : 3");
}

TEST_F(HeadlessWindowsTest, TheMainTitleIsPrintedWhenItChanges) {
  Os().SetWindowTitle(0, " Copied a.bmp");
  Os().SetWindowTitle(0, " Copied a.bmp");
  Os().SetWindowTitle(7, " Check Skin Files");
  Os().SetWindowTitle(0, " Main");
  // The first title is printed when SetUp creates window 0. The repeated title is printed once,
  // and window 7's title is not printed at all.
  EXPECT_EQ(Printed(), "title \" Main\"\ntitle \" Copied a.bmp\"\ntitle \" Main\"\n");
}

}  // namespace
}  // namespace pelagrim
