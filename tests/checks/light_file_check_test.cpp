/*
 * Tests LightFileCheck, which writes GameData\Lights\ambient.txt and stdlight.lgt in the game
 * folder anew and makes the folder and any missing file. It reports each file's outcome in one
 * message box, which the tests find in the transcript. When a step fails, the old file stays and
 * no ".new" file is left behind. Run inside the investigator, the message gains a closing line and
 * the check title is kept.
 */
#include <filesystem>

#include "checks/check_fixture.h"
#include "checks/checks.h"

namespace pelagrim {
namespace {

// Windows paths used as fault patterns; the host keeps drive C under root_ / "C".
constexpr char kAmbient[] = "C:\\Game\\GameData\\Lights\\ambient.txt";
constexpr char kStandard[] = "C:\\Game\\GameData\\Lights\\stdlight.lgt";

class LightFileCheckTest : public CheckTest {
 protected:
  void Lights() {
    // The old contents differ from what the check writes, so a rewrite shows in the file.
    HostFile("Game/GameData/Lights/ambient.txt", "50\r\n");
    HostFile("Game/GameData/Lights/stdlight.lgt", std::string(200, '\x7f'));
  }
  /// The message box text as the transcript prints it.
  bool Said(const std::string& text) {
    // The "\\n" in the texts is a literal backslash-n, the way the transcript prints a line break
    // inside a message.
    return Printed().find("message \"Pelagrim\" icon=64 \"" + text + "\"") != std::string::npos;
  }
  std::string Standard() { return HostRead("Game/GameData/Lights/stdlight.lgt"); }
};

TEST_F(LightFileCheckTest, BothFilesAreWrittenAnew) {
  Lights();
  // A read-only ambient file is still rewritten, as the next checks show.
  Os().SetReadOnly(kAmbient);
  P().St.Check.CheckTitle = "Bad CMX files";
  LightFileCheck(P());
  EXPECT_TRUE(Said("Ambient Light File OK\\nStandard Light File OK")) << Printed();
  EXPECT_EQ(HostRead("Game/GameData/Lights/ambient.txt"), "100\r\n100\r\n100\r\n");
  const std::string standard = Standard();
  // The written file is 84 bytes whatever was there before; the test compares only its first 16
  // bytes, bytes 56 to 71 and the 12 zero bytes at the end.
  ASSERT_EQ(standard.size(), 84u);
  EXPECT_EQ(standard.substr(0, 16),
            std::string("\xb0\xb0\xb0\xb0\x01\0\0\0\xb1\xb0\xb0\xb0\xf8\x1e\xd9\x40", 16));
  EXPECT_EQ(standard.substr(56, 16),
            std::string("\0\0\x2c\x42\x01\0\0\0\0\0\x80\x3f\xcd\xcc\x78\x42", 16));
  EXPECT_EQ(standard.substr(72), std::string(12, '\0'));
  // Run on its own, the check clears the title; under the investigator (next test) it keeps it.
  EXPECT_EQ(P().St.Check.CheckTitle, "");  // run on its own
  EXPECT_FALSE(HostExists("Game/GameData/Lights/ambient.txt.new"));
}

TEST_F(LightFileCheckTest, MissingFolderAndFilesAreMade) {
  // With the investigator running, the message gets the "All Skin File Investigations Completed"
  // line.
  P().St.Check.InvestigatorRunning = 1;
  P().St.Check.CheckTitle = "Bad BMP files";
  LightFileCheck(P());
  EXPECT_TRUE(
      Said("Missing Ambient Light File Replaced\\nMissing Standard Light File Replaced"
           "\\n\\nAll Skin File Investigations Completed "))
      << Printed();
  // The program names the folder "Gamedata" when it makes it.
  EXPECT_EQ(HostRead("Game/Gamedata/Lights/stdlight.lgt").size(), 84u);
  EXPECT_EQ(P().St.Check.CheckTitle, "Bad BMP files");
}

// Present tells whether the light files exist before the run; Message is the text the box must
// show.
struct LightFault {
  bool Present;
  FileOp Op;
  const char* Pattern;
  const char* Message;
};

void PrintTo(const LightFault& f, std::ostream* out) {
  *out << (f.Present ? "present, op " : "missing, op ") << static_cast<int>(f.Op) << " on "
       << f.Pattern;
}

class LightFaultTest : public LightFileCheckTest,
                       public ::testing::WithParamInterface<LightFault> {};

TEST_P(LightFaultTest, AFailedWriteKeepsTheOldFile) {
  // Without Lights() neither the folder nor the files exist.
  if (GetParam().Present) Lights();
  Os().AddFault(GetParam().Op, GetParam().Pattern, false);
  LightFileCheck(P());
  EXPECT_TRUE(Said(GetParam().Message)) << Printed();
  if (GetParam().Present) {
    EXPECT_EQ(HostRead("Game/GameData/Lights/ambient.txt"), "50\r\n");
  } else {
    EXPECT_FALSE(HostExists("Game/GameData/Lights/ambient.txt"));
  }
  // Whatever step failed, no ".new" file may remain.
  EXPECT_FALSE(HostExists("Game/GameData/Lights/ambient.txt.new"));
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, LightFaultTest,
    ::testing::Values(LightFault{true, FileOp::Write, "*\\ambient.txt*",
                                 "Unable to Check Ambient Light File\\nStandard Light File OK"},
                      LightFault{true, FileOp::Create, "*\\ambient.txt*",
                                 "Unable to Check Ambient Light File\\nStandard Light File OK"},
                      LightFault{true, FileOp::Copy, kAmbient,
                                 "Unable to Check Ambient Light File\\nStandard Light File OK"},
                      LightFault{false, FileOp::Write, "*\\ambient.txt*",
                                 "Ambient Light File Missing - Unable to Replace\\n"
                                 "Missing Standard Light File Replaced"},
                      LightFault{false, FileOp::Mkdir, "C:\\Game\\GameData*",
                                 "Ambient Light File Missing - Unable to Replace\\n"
                                 "Standard Light File Missing - Unable to Replace"}));

TEST_F(LightFileCheckTest, AFolderInTheWayCannotBeChecked) {
  Lights();
  // A folder now stands where the standard light file should be.
  std::filesystem::remove(root_ / "C/Game/GameData/Lights/stdlight.lgt");
  std::filesystem::create_directories(root_ / "C/Game/GameData/Lights/stdlight.lgt");
  LightFileCheck(P());
  EXPECT_TRUE(Said("Ambient Light File OK\\nUnable to Check Standard Light File")) << Printed();
  // The check reports it cannot check the file and leaves the folder in place.
  EXPECT_TRUE(std::filesystem::is_directory(root_ / "C/Game/GameData/Lights/stdlight.lgt"));
}

}  // namespace
}  // namespace pelagrim
