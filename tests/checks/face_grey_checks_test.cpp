#include "checks/check_fixture.h"
#include "checks/checks.h"

namespace pelagrim {
namespace {

/// CMX text with CR LF line ends: eight header lines, then four per skin.
std::string CmxText(const std::string& suit,
                    const std::vector<std::pair<std::string, std::string>>& skins) {
  std::string text = "// test\r\nversion 300\r\n0\r\n1\r\n" + suit + "\r\n0\r\n0\r\n" +
                     Decimal(static_cast<std::int64_t>(skins.size())) + "\r\n";
  for (const auto& [bone, mesh] : skins) text += bone + "\r\n" + mesh + "\r\n0\r\n0\r\n";
  return text;
}

// Gives the same pairs in the catalogue's "bone|mesh|" form, so the entry matches the file on
// disk.
std::string BoneSkins(const std::vector<std::pair<std::string, std::string>>& skins) {
  std::string text;
  for (const auto& [bone, mesh] : skins) text += bone + "|" + mesh + "|";
  return text;
}

class FaceGreyTest : public CheckTest {
 protected:
  /// A loose description in C:\Game\Skins\, on disk and in the catalogue.
  CmxEntry& Description(const std::string& name,
                        const std::vector<std::pair<std::string, std::string>>& skins) {
    // The suit name includes the file name, so no two descriptions have the same content.
    HostFile("Game/Skins/" + name, CmxText("suit_" + name, skins));
    return AddCmx(name, BoneSkins(skins), static_cast<int>(skins.size()));
  }
  // Sets the half-open range of CmxList indexes that BlankFaceCheck visits; Heads(1, 6) covers
  // indexes 1 to 5 and gives a HeadCount of 5.
  void Heads(int first, int after) {
    SkinCatalogue& c = P().St.Catalogue;
    c.FirstHeadIndex = first;
    c.AfterHeadsIndex = after;
    c.HeadCount = after - first;
  }
};

TEST_F(FaceGreyTest, BlankFacesAreListedAndRepairedOnTheHeadMeshBone) {
  // B1 at index 0 and D1 at index 6 lie outside the head range, so neither is listed even with a
  // head mesh on the wrong bone.
  Description("B1.cmx", {{"NECK", "xskin-b1-PELVIS-BODY"}});
  Description("C1.cmx", {{"SPINE2", "xskin-c1-HEAD-HEAD"}});
  Description("C2.cmx", {{"NECK", "xskin-c2-NECK-COLLAR"}, {"HEAD", "xskin-c2-HEAD-HEAD"}});
  Description("C3.cmx", {{"NECK", "xskin-c3-HEAD-FACE"}});
  Description("C4.cmx", {{"head", "xskin-c4-HEAD-HEAD"}}).Playable = 0;
  Description("C5.cmx", {{"head", "xskin-c5-HEAD-HEAD"}}).Source = SourceFarText;
  Description("D1.cmx", {{"NECK", "xskin-d1-HEAD-HEAD"}});  // the first after the heads
  Heads(1, 6);
  const std::string before = HostRead("Game/Skins/C1.cmx");
  P().St.Check.FixBlankFaces = 1;
  BlankFaceCheck(P());

  // C1 has its HEAD-HEAD mesh on SPINE2 and is repaired, which adds the "- FIXED" row and a
  // separator; C2 already has it on HEAD and is not listed.
  EXPECT_EQ(Problems(), (std::vector<std::string>{
                            "2 0 C1.cmx|Skins\\", "10 0 - FIXED|", "4 0 |",
                            "2 0 C3.cmx|Skins\\",  // no HEAD-HEAD line: not repaired
                        }));
  EXPECT_EQ(P().St.Check.ResultCount, 2);
  EXPECT_EQ(P().St.Check.FixedCount, 1);
  const std::string after = HostRead("Game/Skins/C1.cmx");
  // The repair turns the bone "SPINE2" (6 characters) into "HEAD" (4), so the file shrinks by
  // exactly 2 bytes.
  EXPECT_EQ(after.size(), before.size() - 2);
  EXPECT_EQ(after, CmxText("suit_C1.cmx", {{"HEAD", "xskin-c1-HEAD-HEAD"}}));
  // The untouched original goes to the backup folder; C3 is listed but gets no backup because
  // nothing was rewritten.
  EXPECT_EQ(HostRead("Pelagrim/Backup Skin Files/C1.cmx"), before);
  EXPECT_FALSE(HostExists("Pelagrim/Backup Skin Files/C3.cmx"));
  // Index 1 is C1, since B1 was added first.
  const CmxEntry& fixed = P().St.Catalogue.CmxList[1];
  EXPECT_EQ(fixed.BoneSkins, "HEAD|xskin-c1-HEAD-HEAD|");
  EXPECT_EQ(fixed.SkinCount, 1);
  EXPECT_EQ(Os().StatusText(MainWindow, 0), " Head Meshes : 5");
  EXPECT_EQ(Os().StatusText(MainWindow, 1), " Checked : 4");
}

TEST_F(FaceGreyTest, WithoutHeadsNothingIsVisited) {
  Description("D1.cmx", {{"NECK", "xskin-d1-HEAD-HEAD"}});
  // An empty head range visits nothing, so even the "Checked" status part is never written.
  Heads(0, 0);
  P().St.Check.FixBlankFaces = 1;
  BlankFaceCheck(P());
  EXPECT_TRUE(Problems().empty());
  EXPECT_EQ(Os().StatusText(MainWindow, 1), "");
}

TEST_F(FaceGreyTest, GreySkinsGetOneRowPerSkinAndOneRepair) {
  // B1 has two skins with lower-case parts, B2 is all upper case and B3 is not playable, so only
  // B1 is listed.
  Description("B1.cmx", {{"PELVIS", "xskin-b1-PELVIS-body"}, {"SPINE", "xskin-b1-SPINE-Body"}});
  Description("B2.cmx", {{"PELVIS", "xskin-b2-PELVIS-BODY"}});
  Description("B3.cmx", {{"PELVIS", "xskin-b3-PELVIS-body"}}).Playable = 0;
  const std::string before = HostRead("Game/Skins/B1.cmx");
  P().St.Check.FixGreySkins = 1;
  GreySkinCheck(P());

  EXPECT_EQ(Problems(), (std::vector<std::string>{"3 0 B1.cmx|Skins\\", "3 0 B1.cmx|Skins\\",
                                                  "10 0   FIXED!|", "4 0 |"}));
  EXPECT_EQ(P().St.Check.ResultCount, 2);
  EXPECT_EQ(P().St.Check.CmxProblemCount, 2);
  // The fixed count is 2 while there is only one fix row, so it counts the repaired skins of B1,
  // not the rows.
  EXPECT_EQ(P().St.Check.FixedCount, 2);
  // The suit name on line 5 keeps its letters; every line after it is upper-cased.
  EXPECT_EQ(
      HostRead("Game/Skins/B1.cmx"),
      "// test\r\nversion 300\r\n0\r\n1\r\nsuit_B1.cmx\r\n0\r\n0\r\n2\r\n"
      "PELVIS\r\nXSKIN-B1-PELVIS-BODY\r\n0\r\n0\r\nSPINE\r\nXSKIN-B1-SPINE-BODY\r\n0\r\n0\r\n");
  EXPECT_EQ(HostRead("Pelagrim/Backup Skin Files/B1.cmx"), before);
  // The catalogue text is upper-cased to match the file.
  EXPECT_EQ(P().St.Catalogue.CmxList[0].BoneSkins,
            "PELVIS|XSKIN-B1-PELVIS-BODY|SPINE|XSKIN-B1-SPINE-BODY|");
}

TEST_F(FaceGreyTest, GreySkinsWithoutFixAreOnlyListed) {
  Description("B1.cmx", {{"PELVIS", "xskin-b1-PELVIS-body"}});
  Description("B2.cmx", {{"PELVIS", "xskin-b2-PELVIS-body"}});
  const std::string before = HostRead("Game/Skins/B1.cmx");
  P().St.Check.FixGreySkins = 0;
  GreySkinCheck(P());
  EXPECT_EQ(Problems(), (std::vector<std::string>{"3 0 B1.cmx|Skins\\", "3 0 B2.cmx|Skins\\"}));
  EXPECT_EQ(HostRead("Game/Skins/B1.cmx"), before);
  // Without repair, not even the backup folder is made.
  EXPECT_FALSE(HostExists("Pelagrim/Backup Skin Files"));
}

TEST_F(FaceGreyTest, TwoRepairsOfOneFileKeepTheOriginal) {
  // The mesh has lower-case parts and sits on NECK, so both checks repair the same file in turn.
  Description("C1.cmx", {{"NECK", "xskin-c1-head-head"}});
  Heads(0, 1);
  const std::string original = HostRead("Game/Skins/C1.cmx");
  P().St.Check.FixGreySkins = 1;
  P().St.Check.FixBlankFaces = 1;
  GreySkinCheck(P());
  const std::string upper = HostRead("Game/Skins/C1.cmx");
  BlankFaceCheck(P());
  EXPECT_EQ(HostRead("Pelagrim/Backup Skin Files/C1.cmx"), original);
  // The second backup gets " (2)" before the extension, so the first backup, the true original, is
  // not overwritten.
  EXPECT_EQ(HostRead("Pelagrim/Backup Skin Files/C1 (2).cmx"), upper);
  EXPECT_EQ(HostRead("Game/Skins/C1.cmx"),
            CmxText("suit_C1.cmx", {{"HEAD", "XSKIN-C1-HEAD-HEAD"}}));
}

// Names one file operation and a path pattern, with "*" as a wildcard, for the host to fail.
struct RepairFault {
  FileOp Op;
  const char* Pattern;
};

// Lets gtest show each parameter readably in test names and failure messages.
void PrintTo(const RepairFault& f, std::ostream* out) {
  *out << "op " << static_cast<int>(f.Op) << " on " << f.Pattern;
}

class RepairFaultTest : public FaceGreyTest, public ::testing::WithParamInterface<RepairFault> {};

TEST_P(RepairFaultTest, AFailedStepLeavesTheFileAsItWasAndUnrepaired) {
  Description("B1.cmx", {{"PELVIS", "xskin-b1-PELVIS-body"}});
  const std::string before = HostRead("Game/Skins/B1.cmx");
  // The single description has one grey skin, so every case would otherwise end in exactly one
  // repair.
  Os().AddFault(GetParam().Op, GetParam().Pattern, false);
  P().St.Check.FixGreySkins = 1;
  GreySkinCheck(P());
  EXPECT_EQ(Problems(), (std::vector<std::string>{"3 0 B1.cmx|Skins\\"}));
  EXPECT_EQ(P().St.Check.FixedCount, 0);
  EXPECT_EQ(HostRead("Game/Skins/B1.cmx"), before);
  // A failed step must not leave the ".new" file that the write and final copy steps use.
  EXPECT_FALSE(HostExists("Game/Skins/B1.cmx.new"));
  EXPECT_EQ(P().St.Catalogue.CmxList[0].BoneSkins, "PELVIS|xskin-b1-PELVIS-body|");
}

// One case for each file step the repair uses: opening the original, making the backup folder,
// copying the backup, creating, writing and copying the ".new" file.
INSTANTIATE_TEST_SUITE_P(
    EachStep, RepairFaultTest,
    ::testing::Values(RepairFault{FileOp::Open, "C:\\Game\\Skins\\B1.cmx"},
                      RepairFault{FileOp::Mkdir, "C:\\Pelagrim*"},
                      RepairFault{FileOp::Copy, "C:\\Pelagrim\\Backup Skin Files\\*"},
                      RepairFault{FileOp::Create, "C:\\Game\\Skins\\*.new"},
                      RepairFault{FileOp::Write, "C:\\Game\\Skins\\*"},
                      RepairFault{FileOp::Copy, "C:\\Game\\Skins\\B1.cmx.new"}));

}  // namespace
}  // namespace pelagrim
