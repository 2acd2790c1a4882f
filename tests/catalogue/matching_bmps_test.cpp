/*
 * MatchingBmpText turns a suit name into the text of a texture search. ListMatchingBmps reads the
 * suit name from the CMX text list and lists the matching textures under a caption showing that
 * text, without changing the user's skin type or clothing choices. Opened from the other-skins
 * list, it drops the body shape from the text, so more textures match. A description one line
 * shorter, as in the second test, makes it rerun the last search text and file types instead.
 */
#include "catalogue/search.h"

#include "catalogue/search_fixture.h"

namespace pelagrim {
namespace {

// Each case gives a suit name, whether the list was opened from the other skins, and the expected
// search text. A typical case keeps the name up to the shape part and adds "*".
TEST(MatchingBmpTextTest, SuitNamesBecomeTextureMasks) {
  const struct {
    const char* Suit;
    bool OtherSkins;
    const char* Text;
  } cases[] = {
      {"B001MAFit_01", false, "B001MAFit*"},
      {"C001MA_casual", false, "C001MA*"},
      // Among the other skins the body shape is left out of the key.
      {"B001MAFit_01", true, "B001MA*"},
      {"B001MAfat_01", true, "B001MA*"},
      {"B001MASkn_01", true, "B001MA*"},
      {"C001MA_casual", true, "C001MA*"},
      // An underscore within the first three characters is passed over.
      {"ab_cd_ef", false, "ab_cd*"},
      {"_a", false, "_a"},
      {"plainsuit", false, "plainsuit"},
      // Expansion-pack families.
      {"CSpellboundFA_witch", false, "C*F*_witch"},
      {"SpellboundB01MAFit_01", false, "SpellboundB01MA*01"},
      {"CSuperstarMA_star", false, "C*M*_star"},
      {"SuperstarB1MAFit_x", false, "SuperstarB1MAF*x"},
      {"CMagicMA_wiz", false, "C*M*_wiz"},
      {"magicB1MAFit_01", false, "magicB1MAF*01"},
      {"CVacationFA_sun", false, "C*A*_sun"},
      {"VacationB01MAFit_01", false, "VacationB01MA*01"},
      {"RunwayB1MAFit_01", false, "RunwayB1*01"},
      {"RUNWAY", false, "RUNWAY*UNWAY"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MatchingBmpText(c.Suit, c.OtherSkins), c.Text) << c.Suit;
  }
}

class ListMatchingBmpsTest : public SearchTest {
 protected:
  // Replaces the CMX text list with the given description lines, which is where ListMatchingBmps
  // looks for the suit name.
  void Describe(const std::vector<std::string>& lines) {
    os_.ClearLines(CmxTextList);
    for (const std::string& line : lines) os_.AddLine(CmxTextList, line);
  }
};

// Listed: the archive texture even though WantFar is false, and the odd-suffixed name made with a
// third argument of 0. Left out: B002, which the text B001MAFit* excludes.
TEST_F(ListMatchingBmpsTest, ListsEveryTextureOfTheSuit) {
  Bmp("B001MAFitLgt_01.bmp", "GameData\\Skins\\");
  Bmp("B001MAFitDrk_01.bmp", "ExpansionShared\\ExpansionShared.far", 1, SourceFarText);
  Bmp("B001MAFit_odd.bmp", "GameData\\Skins\\", 0);
  Bmp("B002MAFitLgt_01.bmp", "GameData\\Skins\\");
  Cmx("B001MAFit_01.cmx", "GameData\\Skins\\");
  SearchState& s = p_.St.Search;
  s.SkinType = SkinTypeChoice::Female;
  s.Clothing = ClothingChoice::Swimsuit;
  s.WantFar = false;
  TakeSkinChoices(s);
  Describe({"// header", "version 300", "0", "0", "B001MAFit_01", "0"});

  ListMatchingBmps(p_);

  EXPECT_EQ(Caption(), " B001MAFit* .BMP's");
  EXPECT_EQ(Names(), (std::vector<std::string>{"B001MAFitLgt_01.bmp", "B001MAFitDrk_01.bmp",
                                               "B001MAFit_odd.bmp"}));
  EXPECT_EQ(s.SkinType, SkinTypeChoice::Female);
  EXPECT_EQ(s.Clothing, ClothingChoice::Swimsuit);

  // Opened from the other skins, the shape is left out and Fat bodies match too.
  Bmp("B001MAFatLgt_01.bmp", "GameData\\Skins\\");
  // With the other-skins list shown, the text becomes B001MA*, so the Fat texture is found too,
  // four matches in all.
  p_.St.ListShown = ListShownOther;
  ListMatchingBmps(p_);
  EXPECT_EQ(Caption(), " B001MA* .BMP's");
  EXPECT_EQ(s.FoundCount, 4);
}

TEST_F(ListMatchingBmpsTest, ShortDescriptionRepeatsTheLastSearch) {
  Bmp("C001MALgt_casual.bmp", "GameData\\Skins\\");
  Cmx("C001MA_casual.cmx", "GameData\\Skins\\");
  Cmx("C002MA_formal.cmx", "GameData\\Skins\\");
  SearchState& s = p_.St.Search;
  s.SkinType = SkinTypeChoice::Male;
  s.Clothing = ClothingChoice::Head;
  s.SearchText = "casual";
  s.WantBmp = false;
  TakeSkinChoices(s);
  RunSearch(p_);
  EXPECT_EQ(Caption(), " casual Male Head .CMX's .SKN's");
  Describe({"// header", "version 300", "0", "0", "C001MA_casual"});

  ListMatchingBmps(p_);

  EXPECT_EQ(Caption(), " casual .CMX's .SKN's");
  EXPECT_EQ(Names(), std::vector<std::string>{"C001MA_casual.cmx"});
}

}  // namespace
}  // namespace pelagrim
