/*
 * Tests reading and writing the settings file: every default when the file is missing, saved
 * windows moved back onto the screen, groups and keys matched in any letter case, number parsing
 * and the whole file written anew. ReadWith runs the start-up steps in the order the program
 * needs: program folder, fixed texts, system values, then settings. The file lives in the program
 * folder, C:\Pelagrim in this fixture.
 */
#include "app/settings.h"

#include "app/settings_text.h"
#include "app/start_values.h"
#include "support/machine_fixture.h"
#include "ui/main_layout.h"
#include "ui/main_window.h"

namespace pelagrim {
namespace {

class SettingsTest : public MachineTest {
 protected:
  /// Reads the settings of a machine whose settings file holds ini ("" for none).
  Program& ReadWith(const std::string& ini) {
    if (!ini.empty()) WriteFile("C:\\Pelagrim\\Pelagrim.ini", ini);
    Program& p = Start();
    SetProgramFolder(p);
    SetFixedTexts(p.St);
    ReadSystemValues(p);
    ReadSettings(p);
    return p;
  }
};

// A plain aggregate so that the expected rectangles can be written in braces.
struct Place {
  int X, Y, Width, Height;
};

void ExpectPlace(const WindowPlace& got, Place want, const char* which) {
  EXPECT_EQ(got.X, want.X) << which;
  EXPECT_EQ(got.Y, want.Y) << which;
  EXPECT_EQ(got.Width, want.Width) << which;
  EXPECT_EQ(got.Height, want.Height) << which;
}

TEST_F(SettingsTest, MissingFileGivesEveryDefault) {
  const ProgramState& st = ReadWith("").St;
  EXPECT_EQ(st.SettingsGameFolder, "C:\\Program Files\\Maxis\\The Sims");
  EXPECT_EQ(st.SaveBmpPath, "");
  EXPECT_EQ(st.SaveMeshPath, "");
  EXPECT_EQ(st.ListShown, 0);
  // Frame 4, frame height 4, small caption 15 on the default machine.
  ExpectPlace(st.MainPlace, {30, 30, 500, 410}, "main");
  EXPECT_EQ(st.BmpPlace.X, 538);
  EXPECT_EQ(st.BmpPlace.Y, 30);
  ExpectPlace(st.CmxPlace, {538, 313, 260, 216}, "cmx");
  ExpectPlace(st.SknPlace, {30, 463, 500, 100}, "skn");
  EXPECT_EQ(st.Column1Width, 270);
  EXPECT_EQ(st.Column2Width, 180);
}

// Off-screen places are pulled back in. Main at -32000 goes to (0,0). The texture window at X 900
// goes to 1024 - 260 = 764 and Y -4 to 0. The description window's bottom 600 + 216 passes 738, so
// it goes to 738 - 216 - 10 = 512. The mesh window goes to 1024 - 500 - 10 = 514 across and 738 -
// 100 - 10 = 628 down.
TEST_F(SettingsTest, SavedWindowsAreMovedBackOntoTheScreen) {
  // Full-screen client area 1024 x 738.
  const ProgramState& st = ReadWith(
      "[Global]\r\n[Window]\r\n"
      "WindowX = -32000\r\nWindowY = -32000\r\n"
      "BwindowX = 900\r\nBwindowY = -4\r\n"
      "CwindowX = -10\r\nCwindowY = 600\r\nCWindowWidth = 300\r\nCWindowHeight = 216\r\n"
      "SwindowX = 900\r\nSwindowY = 700\r\nSWindowWidth = 500\r\nSWindowHeight = 100\r\n").St;
  ExpectPlace(st.MainPlace, {0, 0, 500, 410}, "main");
  EXPECT_EQ(st.BmpPlace.X, 1024 - 260);
  EXPECT_EQ(st.BmpPlace.Y, 0);
  ExpectPlace(st.CmxPlace, {0, 738 - 216 - 10, 300, 216}, "cmx");
  ExpectPlace(st.SknPlace, {1024 - 500 - 10, 738 - 100 - 10, 500, 100}, "skn");
}

// A 1000 x 800 window does not fit an 800 x 570 screen, so the whole place goes back to
// (0,0,500,410).
TEST_F(SettingsTest, MainWindowTooBigForTheScreenIsReset) {
  Config.FullScreenWidth = 800;
  Config.FullScreenHeight = 570;
  const ProgramState& st = ReadWith(
      "[Window]\r\nWindowX = 10\r\nWindowY = 10\r\nWindowWidth = 1000\r\nWindowHeight = 800\r\n").St;
  ExpectPlace(st.MainPlace, {0, 0, 500, 410}, "main");
  // The column defaults follow the reset width.
  EXPECT_EQ(st.Column1Width, 270);
  EXPECT_EQ(st.Column2Width, 180);
}

TEST_F(SettingsTest, KeysAndGroupsMatchInAnyLetterCase) {
  // Only the leading spaces of the value are dropped: the two trailing spaces stay in the folder.
  // Column2 is not given and keeps 180.
  const ProgramState& st = ReadWith(
      "[global]\r\n"
      "  simspath =  D:\\My Games\\The Sims  \r\n"
      "LIST SHOWN = 3\r\n"
      "WindowX = 99\r\n"  // in the wrong group: not seen
      "[WINDOW]\r\n"
      "windowx=40\r\n"
      "cwindowwidth = 280\r\n"
      "CWINDOWHEIGHT = 200\r\n"
      "column1 = 111\r\n").St;
  EXPECT_EQ(st.SettingsGameFolder, "D:\\My Games\\The Sims  ");
  EXPECT_EQ(st.ListShown, 3);
  EXPECT_EQ(st.MainPlace.X, 40);
  EXPECT_EQ(st.CmxPlace.Width, 280);
  EXPECT_EQ(st.CmxPlace.Height, 200);
  EXPECT_EQ(st.Column1Width, 111);
  EXPECT_EQ(st.Column2Width, 180);
}

TEST_F(SettingsTest, ListShownOutsideTheViewsFallsBackToTheFirst) {
  // 9 is not a list view, so the first view, 0, is used.
  EXPECT_EQ(ReadWith("[Global]\r\nList Shown = 9\r\n").St.ListShown, 0);
}

// Takes an optional sign, then digits up to the first other character. It gives 0 when there are
// no digits and clamps to the 32-bit range, so 99999999999 becomes 2147483647.
TEST(SettingsNumberTest, ReadsLikeTheSettingsFileDoes) {
  const struct {
    const char* Text;
    std::int32_t Want;
  } cases[] = {
      {"42", 42},          {"-7", -7},   {"+5", 5},      {"12abc", 12},
      {"abc", 0},          {"", 0},      {"-", 0},       {"3 4", 3},
      {"99999999999", 2147483647},      {"-99999999999", -2147483647 - 1},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseSettingsNumber(c.Text), c.Want) << c.Text;
}

TEST_F(SettingsTest, FileIsRewrittenWholeWithCrLfAndTheOneByteVersionMark) {
  // The [Old] group is read but never written back, since the file is built from the program's
  // values alone.
  Program& p = ReadWith(
      "[Global]\r\nSaveBmpPath = D:\\Textures\\\r\nList Shown = 6\r\n"
      "[Window]\r\nWindowX = 40\r\nWindowY = 50\r\nWindowWidth = 600\r\nWindowHeight = 420\r\n"
      "[Old]\r\nLeftOver = a line the new file must not keep\r\n");
  EXPECT_EQ(p.St.ListShown, 6);
  p.St.GameFolder = "C:\\Games\\The Sims\\";
  // Windows are created and filled before writing, because the window places and column widths are
  // written from them: the columns come out as 320 and 230, not the defaults.
  Callback = std::make_unique<WindowCallback>(p.St);
  CreateWindows(p, *Callback);
  BuildWindowContents(p);

  WriteSettings(p);

  // ListShown reads as 6 but is 0 after WriteSettings, and 0 is what the file gets.
  EXPECT_EQ(p.St.ListShown, 0);
  EXPECT_EQ(ReadFile("C:\\Pelagrim\\Pelagrim.ini"),
            "[Global]\r\n"
            "ApplicationName = Pelagrim\r\n"
            "Version =  version 2.31 \xDF\r\n"
            "SimsPath = C:\\Games\\The Sims\\\r\n"
            "SaveBmpPath = D:\\Textures\\\r\n"
            "SaveMeshPath = \r\n"
            "List Shown = 0\r\n"
            "[Window]\r\n"
            "WindowX = 40\r\n"
            "WindowY = 50\r\n"
            "WindowWidth = 600\r\n"
            "WindowHeight = 420\r\n"
            "BwindowX = 538\r\n"
            "BwindowY = 30\r\n"
            "CwindowX = 538\r\n"
            "CwindowY = 313\r\n"
            "CWindowWidth = 260\r\n"
            "CWindowHeight = 216\r\n"
            "SwindowX = 30\r\n"
            "SwindowY = 463\r\n"
            "SWindowWidth = 500\r\n"
            "SWindowHeight = 100\r\n"
            "Column1 = 320\r\n"
            "Column2 = 230\r\n");
}

}  // namespace
}  // namespace pelagrim
