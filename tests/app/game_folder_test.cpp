/*
 * Tests how LocateGameFolder picks the game folder: the registry's install path first, then the
 * folder from the settings, and a question to the user when neither exists. Tests also check how
 * ChooseSaveFolder refuses folders inside the game. The fixture's machine writes each dialog as
 * text into Said and answers it from a queue in order, so the tests check both the exact dialog
 * wording and the state left in p.St.
 */
#include "app/game_folder.h"
#include "app/start_values.h"
#include "support/machine_fixture.h"
#include "ui/save_folder.h"

namespace pelagrim {
namespace {

class GameFolderTest : public MachineTest {
 protected:
  // Starts a fresh program with the fixed texts and sets the settings folder that LocateGameFolder
  // falls back on.
  Program& Prepared(const std::string& settingsGameFolder) {
    Program& p = Start();
    SetFixedTexts(p.St);
    p.St.SettingsGameFolder = settingsGameFolder;
    return p;
  }
  void Queue(AnswerKind kind, bool cancel, const std::string& text) {
    Os->QueueAnswer(kind, Answer{cancel, text});
  }
};

constexpr const char* DefaultFolder = "C:\\Program Files\\Maxis\\The Sims";
constexpr const char* Question =
    "ask \"Pelagrim ERROR!\" icon=48 \"I can't find your Sims game folder\\n"
    "Click Yes if you have the Sims installed\\nOr No to Quit\" -> ";

// Both folders exist, but the registry path wins and gets a trailing backslash.
TEST_F(GameFolderTest, RegistryFolderComesFirst) {
  MakeFolder("D:\\Games\\Sims");
  MakeFolder(DefaultFolder);
  Config.RegistryKey = true;
  Config.RegistryValue = true;
  Config.InstallPath = "D:\\Games\\Sims";
  Program& p = Prepared(DefaultFolder);
  LocateGameFolder(p);
  EXPECT_EQ(p.St.GameFolder, "D:\\Games\\Sims\\");
  EXPECT_EQ(p.St.QuitRequested, 0);
}

// With no registry key configured the settings folder is used, and no question is asked.
TEST_F(GameFolderTest, WithoutRegistryTheSettingsFolderIsUsedWhenItExists) {
  MakeFolder(DefaultFolder);
  Program& p = Prepared(DefaultFolder);
  LocateGameFolder(p);
  EXPECT_EQ(p.St.GameFolder, std::string(DefaultFolder) + "\\");
  EXPECT_EQ(Said.str().find("ask "), std::string::npos);
}

// A key without a value falls through to the settings; a settings folder that already ends in a
// backslash does not get a second one.
TEST_F(GameFolderTest, RegistryValueMissingFallsThroughToSettings) {
  MakeFolder("D:\\Sims");
  Config.RegistryKey = true;
  Program& p = Prepared("D:\\Sims\\");
  LocateGameFolder(p);
  EXPECT_EQ(p.St.GameFolder, "D:\\Sims\\");
}

// Three outcomes: yes with a chosen folder keeps running in that folder, while yes then cancel and
// a plain no both leave the folder empty and request quitting.
TEST_F(GameFolderTest, NoFolderAnywhereAsksTheUser) {
  const struct {
    const char* Name;
    const char* YesNo;
    bool FolderCancel;
    const char* GameFolder;
    int Quit;
  } cases[] = {
      {"yes, then a folder", "yes", false, "D:\\Sims\\", 0},
      {"yes, then cancel", "yes", true, "", 1},
      {"no", "no", false, "", 1},
  };
  for (const auto& c : cases) {
    // Said is cleared for each case, so every search finds only this case's question.
    Said.str("");
    Program& p = Prepared(DefaultFolder);
    Queue(AnswerKind::YesNo, false, c.YesNo);
    Queue(AnswerKind::Folder, c.FolderCancel, "D:\\Sims\\");
    LocateGameFolder(p);
    EXPECT_EQ(p.St.GameFolder, c.GameFolder) << c.Name;
    EXPECT_EQ(p.St.QuitRequested, c.Quit) << c.Name;
    EXPECT_NE(Said.str().find(std::string(Question) + c.YesNo), std::string::npos)
        << c.Name << "\n" << Said.str();
  }
}

TEST_F(GameFolderTest, SaveFolderInsideTheGameIsRefusedUntilAnotherIsChosen) {
  Program& p = Prepared("");
  Queue(AnswerKind::Folder, false, "D:\\Backup\\The Sims skins\\");
  Queue(AnswerKind::Folder, false, "D:\\Backup\\the sims\\");
  EXPECT_EQ(ChooseSaveFolder(p, "a.bmp", "D:\\Start\\"), "D:\\Backup\\the sims\\");
  const std::string said = Said.str();
  EXPECT_NE(said.find("message \"Pelagrim\" icon=48 \"Files can't be saved inside your Sims "
                      "game\\nPlease choose another folder\""),
            std::string::npos)
      << said;
  // Both requesters start at the same folder.
  const std::string requester = "folder-requester \"Save a.bmp in:\" start=\"D:\\Start\\\"";
  // The requester must appear twice, both times with the same start folder.
  const auto first = said.find(requester);
  ASSERT_NE(first, std::string::npos) << said;
  EXPECT_NE(said.find(requester, first + 1), std::string::npos) << said;

  // Cancelling the requester gives an empty folder.
  Queue(AnswerKind::Folder, true, "");
  EXPECT_EQ(ChooseSaveFolder(p, "a.bmp", ""), "");
}

// A folder under the game folder in other letter case is refused, and so is the game folder itself
// without its trailing backslash; only the third choice is taken.
TEST_F(GameFolderTest, SaveFolderInsideAGameNotCalledTheSimsIsRefusedToo) {
  Program& p = Prepared("");
  p.St.GameFolder = "D:\\Games\\Sims\\";
  Queue(AnswerKind::Folder, false, "d:\\games\\sims\\GameData\\Skins\\");
  Queue(AnswerKind::Folder, false, "D:\\Games\\Sims");
  Queue(AnswerKind::Folder, false, "D:\\Games\\Sims skins\\");
  EXPECT_EQ(ChooseSaveFolder(p, "a.bmp", ""), "D:\\Games\\Sims skins\\");
  std::size_t refusals = 0;
  // Counts every refusal message in the whole transcript; exactly two are expected.
  for (std::size_t at = Said.str().find("Files can't be saved"); at != std::string::npos;
       at = Said.str().find("Files can't be saved", at + 1)) {
    ++refusals;
  }
  EXPECT_EQ(refusals, 2u) << Said.str();
}

}  // namespace
}  // namespace pelagrim
