/*
 * Tests TextureReasons on headers built byte by byte, and BadBmpCheck on texture entries backed by
 * files in a host folder. The check reads each loose texture from its file and each archive member
 * at FarOffset for FarSize bytes. It lists each bad one as a name row, one row per reason and an
 * empty row, and updates the counters, status bar and progress. With RemoveBadBmps set, it moves
 * bad loose files into a work folder and marks their entries SourceRemoved.
 */
#include <cstdint>
#include <cstring>

#include "checks/catalogue_check_fixture.h"
#include "checks/checks.h"
#include "checks/texture_checks.h"

namespace pelagrim {
namespace {

/// The first 30 bytes of a texture file with the fields the rules read.
std::string Header(std::int32_t width, std::int32_t height, int bits = 8, int planes = 1,
                   unsigned char b2 = 0x36) {
  // Zero-filled so that any field not set below reads as 0.
  std::string h(TextureHeaderSize, '\0');
  h[0] = 'B';
  h[1] = 'M';
  // Byte 2 defaults to 0x36; the tests switch it to 0x1A to reach the rule that reports a
  // non-standard file.
  h[2] = static_cast<char>(b2);
  // Width and height are copied in the host's byte order into the 4-byte fields at offsets 18 and
  // 22.
  std::memcpy(&h[18], &width, 4);
  std::memcpy(&h[22], &height, 4);
  h[26] = static_cast<char>(planes);
  h[28] = static_cast<char>(bits);
  return h;
}

// Reasons come in a fixed order: colors, then width, then height. Widths and heights of 64, 512
// and 16 pass, while 100, 1024, 8, 0 and -64 are reported.
TEST(TextureReasonsTest, EachRuleAddsItsReasonInOrder) {
  const struct {
    std::string Header;
    Texts Reasons;
  } cases[] = {
      {Header(64, 64), {}},
      {Header(512, 16), {}},
      {Header(64, 64, 24), {"Not 256 colors"}},
      {Header(100, 64), {"BMP width = 100"}},
      {Header(100, 100), {"BMP width = 100", "BMP height = 100"}},
      {Header(64, -64), {"BMP height = -64"}},
      {Header(1024, 8, 4), {"Not 256 colors", "BMP width = 1024", "BMP height = 8"}},
      // B2 26 with Planes other than 1 decides alone, whatever the rest holds.
      {Header(100, 100, 24, 0, 0x1A), {"Not a standard Windows BMP"}},
      {Header(100, 100, 24, 2, 0x1A), {"Not a standard Windows BMP"}},
      {Header(100, 64, 8, 1, 0x1A), {"BMP width = 100"}},
      {Header(64, 64, 8, 0, 0x1B), {}},
      // Missing bytes read as 0.
      {"", {"Not 256 colors", "BMP width = 0", "BMP height = 0"}},
      {std::string("BM\x1a\0\0\0", 6), {"Not a standard Windows BMP"}},
      {Header(64, 64).substr(0, 28), {"Not 256 colors"}},
  };
  // PrintToString shows the header's bytes when a case fails, since it holds unprintable bytes.
  for (const auto& c : cases) {
    EXPECT_EQ(TextureReasons(c.Header), c.Reasons) << ::testing::PrintToString(c.Header);
  }
}

class BadBmpCheckTest : public CatalogueCheckTest {};

TEST_F(BadBmpCheckTest, ListsBadTexturesWithTheirReasonsLooseAndInArchives) {
  HostFile("Game/Skins/B1good.bmp", Header(64, 64) + "pixels");
  HostFile("Game/Skins/B2deep.bmp", Header(64, 64, 24));
  HostFile("Game/Skins/B3wide.bmp", Header(100, 100));
  // Members are read at their offset and never outside their own bytes.
  const std::string far = "FAR!byAZ" + Header(64, 64) + Header(16, 48) + Header(64, 64);
  HostFile("Game/Pack/Custom.far", far);
  HostFile("Game/Pack/myTextures.far", far);
  HostFile("Game/Pack/ExpansionPack2.far", far);
  Bmp("B1good.bmp");
  Bmp("B2deep.bmp");
  Bmp("B3wide.bmp");
  Bmp("B4gone.bmp", "Skins\\", 1, SourceRemoved);
  Bmp("B5missing.bmp");
  BmpEntry& tall = Bmp("Skins\\B6tall.bmp", "Pack\\Custom.far", 0, SourceFarText);
  tall.FarOffset = 38;
  tall.FarSize = 30;
  // Only 20 bytes are read from offset 68. Width bytes 18 and 19 survive and give 64, but height
  // and bits fall past the end and read 0, hence "Not 256 colors" and "BMP height = 0".
  BmpEntry& cut = Bmp("B7cut.bmp", "Pack\\Custom.far", 1, SourceFarText);
  cut.FarOffset = 68;
  cut.FarSize = 20;
  BmpEntry& before = Bmp("B7before.bmp", "Pack\\Custom.far", 1, SourceFarText);
  before.FarOffset = -8;
  before.FarSize = 30;
  // Members of these two archives never appear in the expected rows, and no reason is shown for
  // any of them.
  for (const char* archive : {"Pack\\myTextures.far", "Pack\\ExpansionPack2.far"}) {
    BmpEntry& skipped = Bmp("B8skipped.bmp", archive, 1, SourceFarText);
    skipped.FarOffset = 38;
    skipped.FarSize = 30;
  }
  // The first status field shows this count, while "Checked" shows the 10 entries in the list.
  P().St.Catalogue.BmpCount = 12;

  BadBmpCheck(P());

  // B5missing and the removed B4gone produce no rows, and B1good passes.
  EXPECT_EQ(Problems(), (Texts{"6 0 B2deep.bmp|Skins\\", "5 0 Not 256 colors|", "4 0 |",
                               "6 0 B3wide.bmp|Skins\\", "7 0 BMP width = 100|",
                               "7 0 BMP height = 100|", "4 0 |",
                               "6 0 Skins\\B6tall.bmp|Pack\\Custom.far",
                               "7 0 BMP height = 48|", "4 0 |",
                               "6 0 B7cut.bmp|Pack\\Custom.far", "5 0 Not 256 colors|",
                               "7 0 BMP height = 0|", "4 0 |",
                               "6 0 B7before.bmp|Pack\\Custom.far", "5 0 Not 256 colors|",
                               "7 0 BMP width = 0|", "7 0 BMP height = 0|", "4 0 |"}));
  const CheckState& c = P().St.Check;
  EXPECT_EQ(c.BmpProblemCount, 5);
  EXPECT_EQ(c.ResultCount, 5);
  EXPECT_EQ(Os().StatusText(MainWindow, 0), " Bmp Files : 12");
  EXPECT_EQ(Os().StatusText(MainWindow, 1), " Checked : 10");
  EXPECT_EQ(Os().StatusText(MainWindow, 2), " Problems : 5");
  EXPECT_EQ(Os().Progress(ProgressBar), 100);
  // Busy is 1 once the check has run.
  EXPECT_EQ(P().St.Busy, 1);
  // The archives are closed again when the check ends.
  EXPECT_EQ(Os().FileDelete("C:\\Game\\Pack\\Custom.far"), FileResult::Ok);
  // Nothing moves without RemoveBadBmps.
  EXPECT_TRUE(HostExists("Game/Skins/B2deep.bmp"));
  // Index 1 is B2deep; without RemoveBadBmps its Source stays unchanged.
  EXPECT_EQ(P().St.Catalogue.BmpList[1].Source, SourceFolder);
}

TEST_F(BadBmpCheckTest, RemovalMovesBadLooseTexturesAndKeepsTheirRows) {
  HostFile("Game/Skins/B2deep.bmp", Header(64, 64, 24));
  HostFile("Game/Skins/B3wide.bmp", Header(100, 64));
  HostFile("Game/Pack/Custom.far", "FAR!byAZ" + Header(64, 64, 24));
  // An earlier, different file of the same name in the work folder stays.
  HostFile("Pelagrim/Bad Skin Files/Bad BMP Files/B3wide.bmp", "older");
  Bmp("B2deep.bmp");
  Bmp("B3wide.bmp");
  BmpEntry& member = Bmp("B4member.bmp", "Pack\\Custom.far", 1, SourceFarText);
  // Offset 8 is the header right after the prefix; it is bad, yet the member's entry stays
  // SourceFarText because only loose files are moved.
  member.FarOffset = 8;
  member.FarSize = 30;
  P().St.Check.RemoveBadBmps = 1;

  BadBmpCheck(P());

  const BlockList<BmpEntry>& list = P().St.Catalogue.BmpList;
  EXPECT_EQ(list[0].Source, SourceRemoved);
  EXPECT_EQ(list[1].Source, SourceRemoved);
  EXPECT_EQ(list[2].Source, SourceFarText);
  EXPECT_FALSE(HostExists("Game/Skins/B2deep.bmp"));
  EXPECT_EQ(HostRead("Pelagrim/Bad Skin Files/Bad BMP Files/B2deep.bmp"), Header(64, 64, 24));
  EXPECT_EQ(HostRead("Pelagrim/Bad Skin Files/Bad BMP Files/B3wide.bmp"), "older");
  // The name is already taken in the work folder, so the moved file gets " (2)" before its
  // extension.
  EXPECT_EQ(HostRead("Pelagrim/Bad Skin Files/Bad BMP Files/B3wide (2).bmp"), Header(100, 64));
  EXPECT_EQ(P().St.Check.CheckFolder, "C:\\Pelagrim\\Bad Skin Files\\Bad BMP Files\\");
  EXPECT_EQ(Problems()[0], "6 0 B2deep.bmp|Skins\\");
  // The archive member counts as a result even though it was not moved.
  EXPECT_EQ(P().St.Check.ResultCount, 3);
}

TEST_F(BadBmpCheckTest, FailedMoveLeavesTheTextureInTheGame) {
  HostFile("Game/Skins/B2deep.bmp", Header(64, 64, 24));
  Bmp("B2deep.bmp");
  P().St.Check.RemoveBadBmps = 1;
  // The same outcome holds whether the copy or the delete step fails, as each pass checks.
  for (FileOp op : {FileOp::Copy, FileOp::Delete}) {
    Os().AddFault(op, "C:\\*\\B2deep.bmp", true);
    BadBmpCheck(P());
    EXPECT_EQ(P().St.Catalogue.BmpList[0].Source, SourceFolder);
    EXPECT_EQ(HostRead("Game/Skins/B2deep.bmp"), Header(64, 64, 24));
    // The count is 1 on the second pass too, so each run counts afresh.
    EXPECT_EQ(P().St.Check.BmpProblemCount, 1);
  }
}

}  // namespace
}  // namespace pelagrim
