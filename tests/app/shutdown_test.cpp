/*
 * Tests Shutdown on a program whose windows are built: the clipboard question, which is asked only
 * when a file name was copied and where the clipboard is emptied only on a no, and the settings
 * written on the way out. Each run expects Shutdown to return 0.
 */
#include "app/shutdown.h"
#include "base/ui_ids.h"
#include "support/machine_fixture.h"

namespace pelagrim {
namespace {

class ShutdownTest : public MachineTest {};

TEST_F(ShutdownTest, ClipboardIsEmptiedOnlyWhenTheUserSaysNo) {
  const char* Question =
      "ask \"Pelagrim ending\" icon=32 \"Do you want \\nB003FAFit_01.bmp\\nleft on the "
      "Clipboard?\" -> ";
  // Each answer gets a fresh program, so the clipboard and the queued answer of one run do not
  // reach the other.
  for (const char* answer : {"yes", "no"}) {
    Said.str("");
    Program& p = StartWithWindows();
    p.Os.ClipboardSetText("copied");
    p.St.ClipboardFileName = "B003FAFit_01.bmp";
    Os->QueueAnswer(AnswerKind::YesNo, Answer{false, answer});
    EXPECT_EQ(Shutdown(p), 0);
    EXPECT_NE(Said.str().find(std::string(Question) + answer), std::string::npos) << Said.str();
    EXPECT_EQ(Os->ClipboardKind(), std::string(answer) == "yes" ? "text" : "empty");
  }
}

TEST_F(ShutdownTest, NothingCopiedMeansNoQuestion) {
  Program& p = StartWithWindows();
  EXPECT_EQ(Shutdown(p), 0);
  EXPECT_EQ(Said.str().find("ask "), std::string::npos) << Said.str();
}

// The description window is shown, moved and resized, and its place and inner size are saved; the
// texture window is only moved, yet its position is saved as well.
TEST_F(ShutdownTest, OpenViewersKeepTheirPlaceInTheSettings) {
  Program& p = StartWithWindows();
  p.Os.ShowWindow(CmxWindow, true);
  p.Os.MoveWindow(CmxWindow, 200, 150);
  p.Os.SetInnerSize(CmxWindow, 300, 250);
  p.Os.MoveWindow(BmpWindow, 12, 34);
  p.St.ListShown = 3;

  EXPECT_EQ(Shutdown(p), 0);

  const std::string ini = ReadFile("C:\\Pelagrim\\Pelagrim.ini");
  EXPECT_NE(ini.find("List Shown = 3\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("BwindowX = 12\r\nBwindowY = 34\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("CwindowX = 200\r\nCwindowY = 150\r\nCWindowWidth = 300\r\n"
                     "CWindowHeight = 250\r\n"),
            std::string::npos)
      << ini;
}

}  // namespace
}  // namespace pelagrim
