// A size change ends the event loop's wait as an event of its own, and the
// next pass lays the window out before it waits again: the user sees the
// new layout at once, not at the next click.

#include "ui/event_loop.h"

#include <functional>
#include <vector>

#include "support/machine_fixture.h"
#include "base/ui_ids.h"

namespace pelagrim {
namespace {

/// A user who does one thing at each wait and notes what the window
/// looked like when the program waited.
class StepUser : public HeadlessUser {
 public:
  using Step = std::function<Event()>;
  explicit StepUser(std::vector<Step> steps, std::function<void()> look)
      : steps_(std::move(steps)), look_(std::move(look)) {}
  Event NextEvent() override {
    look_();
    if (next_ >= steps_.size()) return Event{EventKind::Close, MainWindow, 0};
    return steps_[next_++]();
  }
  void NeedAnswer(AnswerKind) override {}

 private:
  std::vector<Step> steps_;
  std::function<void()> look_;
  std::size_t next_ = 0;
};

class EventLoopTest : public MachineTest {
 protected:
  /// Width of a control when the program waited, one per wait.
  std::vector<int> WidthsAtWaits(Program& p, int control, std::vector<StepUser::Step> steps) {
    std::vector<int> widths;
    p.St.QuitRequested = 0;
    StepUser user(std::move(steps), [&] {
      int x = 0, y = 0, w = 0, h = 0;
      p.Os.ControlRect(control, x, y, w, h);
      widths.push_back(w);
    });
    Os->SetUser(&user);
    EventLoop(p);
    Os->SetUser(nullptr);
    return widths;
  }
  Event Did(bool given, const Event& event) {
    EXPECT_TRUE(given) << reason;
    return event;
  }
  Event event;
  std::string reason;
};

TEST_F(EventLoopTest, ResizeIsLaidOutBeforeTheNextWait) {
  Program& p = StartWithWindows();
  p.Os.ShowWindow(MainWindow, true);
  const std::vector<int> widths = WidthsAtWaits(p, PlayableSkinsView, {
      [&] { return Did(Os->UserResize(MainWindow, 700, 500, event, reason), event); },
      [&] { return Did(Os->UserMinimize(MainWindow, event, reason), event); },
      [&] { return Did(Os->UserRestore(MainWindow, event, reason), event); },
      [&] { return Did(Os->UserResize(MainWindow, 520, 400, event, reason), event); },
  });
  ASSERT_EQ(widths.size(), 5u);
  EXPECT_EQ(event.Kind, EventKind::Size);
  // At the second wait the resize to 700 is laid out; minimising keeps it;
  // restoring lays out the same size again; the last resize is laid out
  // before the wait that ends the run.
  EXPECT_EQ((std::vector<int>(widths.begin() + 1, widths.end())),
            (std::vector<int>{700, 700, 700, 520}));
  EXPECT_EQ(p.St.RelayoutRequested, 0);
}

TEST_F(EventLoopTest, ViewerListsFollowTheirWindowBeforeTheNextWait) {
  Program& p = StartWithWindows();
  p.Os.ShowWindow(MainWindow, true);
  p.Os.ShowWindow(CmxWindow, true);
  p.Os.ShowWindow(SknWindow, true);
  const std::vector<int> cmx = WidthsAtWaits(p, CmxTextList, {
      [&] { return Did(Os->UserResize(CmxWindow, 333, 222, event, reason), event); },
  });
  EXPECT_EQ(cmx.back(), 333);
  const std::vector<int> skn = WidthsAtWaits(p, SknTextList, {
      [&] { return Did(Os->UserResize(SknWindow, 444, 111, event, reason), event); },
  });
  EXPECT_EQ(skn.back(), 444);
  EXPECT_EQ(p.St.CmxWindowResized, 0);
  EXPECT_EQ(p.St.SknWindowResized, 0);
}

}  // namespace
}  // namespace pelagrim
