/*
 * Tests BoneSkinsOf and RemoveEvery, and ClassifyCmx, which reads a .cmx text found by the scan
 * and either adds it to Catalogue.CmxList and FilesFound or leaves it out. The tests vary the
 * third, fourth and eighth lines of the text. Skeleton and animation descriptions are left out and
 * left unchanged. Suits are catalogued with their SkinCount. A repair whose write fails leaves
 * FixedCmxCount at 0.
 */
#include "catalogue/classify.h"

#include "catalogue/scan.h"
#include "support/headless_program.h"

namespace pelagrim {
namespace {

TEST(BoneSkinsOfTest, WalksFourLinesPerSkinAndStopsAtTheLastLine) {
  const std::vector<std::string> lines = {"1", "2", "3", "4", "5", "6", "7", "8",
                                          "b1", "m1", "x", "y", "b2"};
  EXPECT_EQ(BoneSkinsOf(lines, 1), "b1|m1|");
  // Worked: each skin takes two lines, starting at index 8 and then four lines further on. For
  // count 2 the second skin starts at index 12 ("b2"), and index 13 is past the end, so the last
  // line "b2" stands in. Counts of zero or less give "".
  EXPECT_EQ(BoneSkinsOf(lines, 2), "b1|m1|b2|b2|");
  EXPECT_EQ(BoneSkinsOf(lines, 3), "b1|m1|b2|b2|b2|b2|");
  EXPECT_EQ(BoneSkinsOf(lines, 0), "");
  EXPECT_EQ(BoneSkinsOf(lines, -3), "");
}

TEST(RemoveEveryTest, ExactOrAnyCase) {
  EXPECT_EQ(RemoveEvery("D:\\Game\\Skins\\", "D:\\Game\\", false), "Skins\\");
  // Without the any-case flag, a different case does not match and nothing is removed.
  EXPECT_EQ(RemoveEvery("D:\\GAME\\Skins\\", "D:\\Game\\", false), "D:\\GAME\\Skins\\");
  EXPECT_EQ(RemoveEvery("D:\\GAME\\Skins\\", "d:\\game\\", true), "Skins\\");
  // Every occurrence is removed, not only the first.
  EXPECT_EQ(RemoveEvery("D:\\G\\x\\D:\\G\\y", "D:\\G\\", true), "x\\y");
}

class ClassifyCmxTest : public HeadlessProgramTest {};

TEST_F(ClassifyCmxTest, SkinCountsOutsideTheSuit) {
  const struct {
    const char* Count;
    bool Catalogued;
    int SkinCount;
  } cases[] = {{"12", true, 12}, {"13", false, 0}, {"-3", true, -3}, {"-300", true, -128},
               {"x", true, 0}};
  // Worked: "12" is catalogued with 12, "13" leaves the file out, "-3" keeps -3, "-300" gives
  // -128, and a count that is not a number gives 0.
  P().St.GameFolder = "C:\\";
  for (const auto& c : cases) {
    // The skin count is on the eighth line, after the lines "suit", "0" and "0".
    std::string text = "//\r\nversion 300\r\n0\r\n1\r\nsuit\r\n0\r\n0\r\n" + std::string(c.Count) +
                       "\r\nPELVIS\r\nmesh\r\n0\r\n0\r\n0\r\n";
    HostFile("Skins/B001MAFit_01.cmx", text);
    // The catalogue is reset for each case, so CmxList and FilesFound count only that case.
    P().St.Catalogue = SkinCatalogue{};
    ClassifyCmx(P(), ScanItem{"C:\\Skins\\", "B001MAFit_01.cmx", "", SourceFolder, 0, 0, {}});
    const SkinCatalogue& cat = P().St.Catalogue;
    ASSERT_EQ(cat.CmxList.size(), c.Catalogued ? 1u : 0u) << c.Count;
    EXPECT_EQ(cat.FilesFound, c.Catalogued ? 1 : 0);
    if (c.Catalogued) {
      EXPECT_EQ(cat.CmxList[0].SkinCount, c.SkinCount) << c.Count;
    }
  }
}

TEST_F(ClassifyCmxTest, SkeletonAndAnimationDescriptionsAreNoSkins) {
  // Lines 3 and 4 count skeletons and suits; twelve lines or more are read.
  const struct {
    const char* Lines3And4;
    const char* LineEnd;
    bool Catalogued;
  } cases[] = {
      {"1\r\nadult", "\r\n", false},       // a skeleton
      {" 3 \r\nadult", "\r\n", false},     // three, blanks around
      {"0\r\n0", "\r\n", false},           // an animation: no skeletons, no suits
      {"1\nchild", "\n", false},           // LF only, no break after the final line
      {"0\r\n1", "\r\n", true},            // a suit
      {"0\r\nsuits", "\r\n", true},        // suit count not a number: a damaged suit
      {"1x\r\n0", "\r\n", true},           // skeleton count not a number: bad, not skipped
      {"-1\r\n1", "\r\n", true},
  };
  P().St.GameFolder = "C:\\";
  P().St.BackupFolder = "C:\\Backup\\";
  for (const auto& c : cases) {
    // The chosen line end separates every line, and nothing follows the final "0".
    std::string text = std::string("//") + c.LineEnd + "version 300" + c.LineEnd + c.Lines3And4;
    for (const char* line : {"suit", "0", "0", "1", "PELVIS", "mesh", "0", "0"}) {
      text += c.LineEnd + std::string(line);
    }
    text += c.LineEnd + std::string("0");
    HostFile("Skins/child-skeleton.cmx", text);
    P().St.Catalogue = SkinCatalogue{};
    ClassifyCmx(P(), ScanItem{"C:\\Skins\\", "child-skeleton.cmx", "", SourceFolder, 0, 0, {}});
    EXPECT_EQ(P().St.Catalogue.CmxList.size(), c.Catalogued ? 1u : 0u) << c.Lines3And4;
    EXPECT_EQ(P().St.Catalogue.FilesFound, c.Catalogued ? 1 : 0) << c.Lines3And4;
    // A file left out is left alone: no line-end repair.
    if (!c.Catalogued) {
      // A file that is left out must stay byte for byte as written, even with LF-only line ends.
      EXPECT_EQ(HostRead("Skins/child-skeleton.cmx"), text) << c.Lines3And4;
    }
  }
}

TEST_F(ClassifyCmxTest, UnwrittenRepairIsNeitherCountedNorLogged) {
  P().St.GameFolder = "C:\\";
  P().St.BackupFolder = "C:\\Backup\\";
  HostFile("Skins/B001MAFit_01.cmx",
           "//\r\nversion 300\r\n0\r\n1\r\nsuit\r\n0\r\n0\r\n1\r\nPELVIS\r\nmesh\r\n0\r\n0\r\n0");
  Os().AddFault(FileOp::Create, "C:\\Skins\\*", false);
  ClassifyCmx(P(), ScanItem{"C:\\Skins\\", "B001MAFit_01.cmx", "", SourceFolder, 0, 0, {}});
  EXPECT_EQ(P().St.Catalogue.FixedCmxCount, 0);
  EXPECT_TRUE(HostExists("Backup/B001MAFit_01.cmx"));
  EXPECT_FALSE(HostExists("Backup/Fixed Files.doc"));
  ASSERT_EQ(P().St.Catalogue.CmxList.size(), 1u);
  EXPECT_EQ(P().St.Catalogue.CmxList[0].SkinCount, 1);
}

}  // namespace
}  // namespace pelagrim
