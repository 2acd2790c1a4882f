/*
 * Tests UnusedBmpCheck, which lists playable textures that no playable description's skin key
 * claims. Keys come from the Cmx helper: the upper-cased file name, cut to six characters for
 * names starting with C and nine otherwise. Some archives are not examined. With RemoveUnusedBmps
 * set, loose unused textures are moved to the unused folder and marked as removed.
 */
#include "checks/catalogue_check_fixture.h"
#include "checks/checks.h"

namespace pelagrim {
namespace {

class UnusedBmpCheckTest : public CatalogueCheckTest {};

TEST_F(UnusedBmpCheckTest, TexturesAreUsedByTheirSkinKey) {
  // A moved-away description still supplies its key, B001FAFAT.
  Cmx("b001fafat_01.cmx", "Skins\\", 1, SourceRemoved);
  // The folder part is dropped before cutting, so the key is "C001FA".
  Cmx("Skins\\C001FA_head.cmx", "Pack.far", 1, SourceFarText);
  Cmx("B002UCCHD_01.cmx");
  Cmx("Z003MA_other.cmx", "Skins\\", 0);
  const struct {
    const char* Name;
    bool Listed;
  } cases[] = {
      {"b001fafatlgt_x.bmp", false},   // key B001FAFAT, description moved away
      {"c001fa_y.bmp", false},         // a head compares its first six characters
      {"C001FALgt_other.bmp", false},
      {"b002mcchdlgt_z.bmp", false},   // child: the unisex child key B002UCCHD
      {"B002FCCHDLgt_z.bmp", false},
      {"B003MACHDLgt_z.bmp", true},    // child without a unisex description
      {"C002UCchd_z.bmp", true},       // a head is never a child texture
      {"B002UCCHX_z.bmp", true},       // "CHD" must stand at or after position 5
      {"Z003MALgt_other.bmp", true},   // non-playable descriptions carry no key
      {"B001FAFA_x.bmp", true},
  };
  // Every case texture is loose, playable and in Skins\.
  for (const auto& c : cases) Bmp(c.Name);
  Bmp("B009MAFitLgt_none.bmp", "Skins\\", 0);  // not playable: never listed

  UnusedBmpCheck(P());

  Texts listed;
  for (const auto& c : cases) {
    if (c.Listed) listed.push_back(std::string("10 0 ") + c.Name + "|Skins\\");
  }
  EXPECT_EQ(Problems(), listed);
  EXPECT_EQ(P().St.Check.BmpProblemCount, static_cast<int>(listed.size()));
  EXPECT_EQ(P().St.Check.ResultCount, static_cast<int>(listed.size()));
}

// Only the member of ExpansionShared\Shared.far is examined; the other three archives are skipped.
TEST_F(UnusedBmpCheckTest, ArchivesOfThePacksTexturesAndDeluxeAreNotExamined) {
  for (const char* archive : {"ExpansionPack\\expansionpack.far", "GameData\\myTextures.far",
                              "Deluxe\\DELUXE.far", "ExpansionShared\\Shared.far"}) {
    Bmp("Skins\\B005MAFitLgt_01.bmp", archive, 1, SourceFarText);
  }
  Bmp("B006MAFitLgt_01.bmp", "Skins\\", 1, SourceFarBinary);

  UnusedBmpCheck(P());

  EXPECT_EQ(Problems(), Texts{"10 0 Skins\\B005MAFitLgt_01.bmp|ExpansionShared\\Shared.far"});
}

TEST_F(UnusedBmpCheckTest, RemovalMovesLooseTexturesOnly) {
  HostFile("Game/Skins/B007MAFitLgt_01.bmp", "loose");
  Bmp("B007MAFitLgt_01.bmp");
  Bmp("B008MAFitLgt_01.bmp", "Skins\\Shared.far", 1, SourceFarText);
  P().St.Check.RemoveUnusedBmps = 1;

  // The archived texture stays listed but is not moved; only the loose one leaves the game folder.
  UnusedBmpCheck(P());

  EXPECT_EQ(P().St.Catalogue.BmpList[0].Source, SourceRemoved);
  EXPECT_EQ(P().St.Catalogue.BmpList[1].Source, SourceFarText);
  EXPECT_EQ(HostRead("Pelagrim/Bad Skin Files/Unused BMP Files/B007MAFitLgt_01.bmp"), "loose");
  EXPECT_FALSE(HostExists("Game/Skins/B007MAFitLgt_01.bmp"));
  // The check records the folder it moved files into.
  EXPECT_EQ(P().St.Check.CheckFolder, "C:\\Pelagrim\\Bad Skin Files\\Unused BMP Files\\");
  EXPECT_EQ(Problems(), (Texts{"10 0 B007MAFitLgt_01.bmp|Skins\\",
                               "10 0 B008MAFitLgt_01.bmp|Skins\\Shared.far"}));
}

}  // namespace
}  // namespace pelagrim
