/*
 * Tests BadCmxCheck with the CheckTest fixture. Meshes are added with their texture names,
 * textures with their sources, and descriptions whose text holds bone|mesh pairs along with a
 * count. The check lists each bad description with one row per problem: bad internal information,
 * a missing mesh, or a missing texture for a mesh that is not a body. It then sets the counters,
 * status bar and progress.
 */
#include "checks/check_fixture.h"
#include "checks/checks.h"

namespace pelagrim {
namespace {

using BadCmxCheckTest = CheckTest;

TEST_F(BadCmxCheckTest, ListsEachBadDescriptionWithItsReasons) {
  AddSkn("xskin-b-PELVIS-BODY", "NoSuchTexture");
  AddSkn("xskin-c-L_HAND-HAND", "CHandLgt");
  AddSkn("xskin-f-R_HAND-HAND", "FHandLgt");
  AddSkn("xskin-g-R_HAND-HAND", "GHandLgt");
  // Two meshes of one name: the first one's texture is the one looked for.
  AddSkn("xskin-h-HEAD-HAT", "HHatMissing");
  AddSkn("xskin-h-HEAD-HAT", "HHatPresent");
  AddBmp("HHatPresent.bmp");
  // The texture is found inside an archive despite the "Skins\\" part and different case.
  AddBmp("Skins\\fhandlgt.BMP", SourceFarText, "GameData\\Skins\\Textures2.far");
  // A removed texture counts as missing.
  AddBmp("GHandLgt.bmp", SourceRemoved);

  // The third argument is the pair count; a count with too few lines, or a negative one as for
  // j.cmx, is reported as bad internal information.
  AddCmx("a.cmx", "", 0);                              // too few lines
  AddCmx("b.cmx", "PELVIS|xskin-b-PELVIS-BODY|", 1);   // body: texture not looked for
  AddCmx("c.cmx", "L_HAND|xskin-c-l_hand-hand|", 1);   // texture missing
  AddCmx("d.cmx", "PELVIS|xskin-b-PELVIS-BODY |", 1);  // trailing blank
  // Descriptions from an archive, like removed ones, are checked but produce no rows even with a
  // missing mesh.
  AddCmx("e.cmx", "PELVIS|missing|", 1, SourceFarText, "GameData\\Skins\\E.far");
  AddCmx("f.cmx", "R_HAND|xskin-f-R_HAND-HAND|", 1);  // texture in an archive
  AddCmx("g.cmx", "R_HAND|xskin-g-R_HAND-HAND|", 1);  // texture moved away
  AddCmx("h.cmx", "PELVIS|xskin-b-PELVIS-BODY|HEAD|xskin-h-HEAD-HAT|NECK|gone|", 3);
  AddCmx("j.cmx", "PELVIS|xskin-b-PELVIS-BODY|", -2);  // negative count
  AddCmx("i.cmx", "PELVIS|missing|", 1, SourceRemoved);

  BadCmxCheck(P());
  // Rows follow the pair order within a description. c.cmx finds its mesh despite the lower-case
  // name, and d.cmx reports its mesh name with the trailing blank kept.
  EXPECT_EQ(Problems(), (std::vector<std::string>{
                            "6 0 a.cmx|Skins\\",
                            "5 0  Bad internal information!|",
                            "4 0 |",
                            "6 0 c.cmx|Skins\\",
                            "7 0 CHandLgt.bmp|- MISSING!",
                            "4 0 |",
                            "6 0 d.cmx|Skins\\",
                            "5 0 xskin-b-PELVIS-BODY .skn|- MISSING!",
                            "4 0 |",
                            "6 0 g.cmx|Skins\\",
                            "7 0 GHandLgt.bmp|- MISSING!",
                            "4 0 |",
                            "6 0 h.cmx|Skins\\",
                            "7 0 HHatMissing.bmp|- MISSING!",
                            "5 0 gone.skn|- MISSING!",
                            "4 0 |",
                            "6 0 j.cmx|Skins\\",
                            "5 0  Bad internal information!|",
                            "4 0 |",
                        }));
  EXPECT_EQ(P().St.Check.CmxProblemCount, 6);
  EXPECT_EQ(P().St.Check.ResultCount, 6);
  // Checked counts all ten descriptions, including those that gave no rows.
  EXPECT_EQ(Os().StatusText(MainWindow, 1), " Checked : 10");
  EXPECT_EQ(Os().StatusText(MainWindow, 2), " Problems : 6");
  EXPECT_EQ(Os().Progress(ProgressBar), 100);
}

TEST_F(BadCmxCheckTest, EmptyCatalogueLeavesNothingListed) {
  // A stale row from an earlier run must be cleared even when nothing is checked.
  P().St.Check.ProblemList = {{0, 6, "old.cmx", ""}};
  BadCmxCheck(P());
  EXPECT_TRUE(Problems().empty());
  EXPECT_EQ(P().St.Check.CmxProblemCount, 0);
  EXPECT_EQ(Os().Progress(ProgressBar), 0);
}

}  // namespace
}  // namespace pelagrim
