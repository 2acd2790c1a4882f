/*
 * Tests the values set at start-up: the date text from the machine's clock, and the work folders
 * placed under the launch folder while the settings still come from the program folder.
 */
#include "app/start_values.h"

#include "support/machine_fixture.h"
#include "app/settings.h"

namespace pelagrim {
namespace {

class StartValuesTest : public MachineTest {};

TEST_F(StartValuesTest, DateTextIsMonthNameAndDayWithoutLeadingZero) {
  const struct {
    int Month, Day;
    const char* Want;
  } cases[] = {{5, 1, "May 1"}, {9, 17, "Sept 17"}, {3, 9, "March 9"}, {12, 31, "Dec 31"}};
  for (const auto& c : cases) {
    Config.Now = LocalTime{2026, c.Month, c.Day, 8, 30, 0};
    Program& p = Start();
    SetStartDate(p);
    EXPECT_EQ(p.St.DateText, c.Want);
  }
}

TEST_F(StartValuesTest, WorkFoldersFollowTheStartFolderAndSettingsTheProgramFolder) {
  const struct {
    const char* Cwd;
    const char* Launch;
  } cases[] = {{"D:\\", "D:\\"}, {"D:\\Start", "D:\\Start\\"}};
  // The settings file sits in the program folder, not the launch folder, and must still be read
  // whatever the current folder is.
  WriteFile("C:\\Pelagrim\\Pelagrim.ini", "[Window]\r\nWindowX = 77\r\n");
  for (const auto& c : cases) {
    MakeFolder(c.Launch);
    Config.CurrentFolder = c.Cwd;
    Program& p = Start();
    SetProgramFolder(p);
    ReadSystemValues(p);
    SetWorkFolders(p);
    ReadSettings(p);
    const std::string launch = c.Launch;
    EXPECT_EQ(p.St.ProgramFolder, "C:\\Pelagrim\\");
    // "D:\" already ends in a backslash and gets no second one, while "D:\Start" gets one.
    EXPECT_EQ(p.St.LaunchFolder, launch);
    EXPECT_EQ(p.St.HelpFile, launch + "PelagrimHELP.chm");
    EXPECT_EQ(p.St.RemovedFolder, launch + "Removed Skin Files\\");
    EXPECT_EQ(p.St.BadFolder, launch + "Bad Skin Files\\");
    EXPECT_EQ(p.St.BackupFolder, launch + "Backup Skin Files\\");
    // Only the removed-files folder is created at start; the bad and backup folders are not.
    EXPECT_TRUE(std::filesystem::is_directory(Host(p.St.RemovedFolder))) << c.Cwd;
    EXPECT_FALSE(std::filesystem::exists(Host(p.St.BadFolder))) << c.Cwd;
    EXPECT_FALSE(std::filesystem::exists(Host(p.St.BackupFolder))) << c.Cwd;
    EXPECT_EQ(p.St.MainPlace.X, 77) << c.Cwd;
  }
}

}  // namespace
}  // namespace pelagrim
