/*
 * Tests for RunSearch and TakeSkinChoices on a catalogue filled by hand through the fixture's Bmp,
 * Cmx and Skn helpers. Each case sets fields of p_.St.Search, calls TakeSkinChoices when skin or
 * clothing choices are set, and then calls RunSearch. It then reads the search results view, the
 * search entry of the list selector, the main window title and FoundCount. SearchState keeps its
 * fields from one RunSearch to the next, so each table case sets every choice it depends on again.
 */
#include "catalogue/search.h"

#include "catalogue/search_fixture.h"

namespace pelagrim {
namespace {

using Texts = std::vector<std::string>;

TEST_F(SearchTest, TextSearchListsMatchesInListOrderAndReplacesItsSelectorEntry) {
  Bmp("C001MALgt_casual.bmp", "GameData\\Skins\\");
  Bmp("B001MAFitLgt_01.bmp", "GameData\\Skins\\");
  // An archive member's row shows only the part after "Skins\\" and only the archive's own file
  // name, with icon 11 where loose files have icon 10.
  Bmp("Skins\\C002FALgt_CASUAL.bmp", "ExpansionShared\\ExpansionShared.far", 1, SourceFarText);
  Cmx("C001MA_casual.cmx", "GameData\\Skins\\");
  // A SourceRemoved entry matches the text but is left out of the results.
  Cmx("C003MA_casual.cmx", "GameData\\Skins\\", 1, SourceRemoved);
  // With the fixture's default choices, an entry whose Playable is 0 is still found.
  Skn("xskin-C001MA_Casual-HEAD-HEAD.skn", "GameData\\Skins\\", 0);
  p_.St.Search.SearchText = "casual";

  RunSearch(p_);

  // Matching ignores case ("casual" finds "CASUAL" and "Casual"), and rows come grouped by list:
  // textures, then descriptions, then meshes.
  EXPECT_EQ(Rows(), (Texts{"10 C001MALgt_casual.bmp | GameData\\Skins\\",
                           "11 C002FALgt_CASUAL.bmp | ExpansionShared.far",
                           "10 C001MA_casual.cmx | GameData\\Skins\\",
                           "10 xskin-C001MA_Casual-HEAD-HEAD.skn | GameData\\Skins\\"}));
  // The caption is a blank, the search text and " files"; the title counts the rows, here 4.
  EXPECT_EQ(Caption(), " casual files");
  EXPECT_EQ(os_.WindowTitle(MainWindow), "  Found 4 Files");
  EXPECT_EQ(p_.St.ListShown, ListShownSearch);
  EXPECT_EQ(os_.SelectedEntry(ListSelector), ListShownSearch);
  EXPECT_TRUE(os_.FindControl(SearchResultsView)->Desc.Shown);
  EXPECT_FALSE(os_.FindControl(PlayableSkinsView)->Desc.Shown);
  EXPECT_EQ(p_.St.Busy, 0);

  // "*" spans any run of characters, so "B*FIT" finds "B001MAFitLgt_01.bmp" but not the "casual"
  // names.
  p_.St.Search.SearchText = "B*FIT";
  RunSearch(p_);
  EXPECT_EQ(Names(), Texts{"B001MAFitLgt_01.bmp"});
  EXPECT_EQ(p_.St.Search.FoundCount, 1);
  // The selector still holds 7 entries: the new caption took the place of the old one rather than
  // being added.
  EXPECT_EQ(os_.SelectorCount(ListSelector), 7);
  EXPECT_EQ(Caption(), " B*FIT files");
  EXPECT_EQ(os_.WindowTitle(MainWindow), "  Found 1 Files");
}

TEST_F(SearchTest, TypeLocationAndKindChoicesFilterEntries) {
  Bmp("B001MAFitLgt_01.bmp", "GameData\\Skins\\");
  Bmp("B002FAFitLgt_01.bmp", "ExpansionShared\\ExpansionShared.far", 1, SourceFarText);
  Bmp("Z001odd.bmp", "GameData\\Skins\\", 0);
  Bmp("B003MAFitLgt_01.bmp", "GameData\\Skins\\", 1, SourceRemoved);
  Cmx("B001MAFit_01.cmx", "GameData\\Skins\\");
  Cmx("B002FAFit_01.bcf", "ExpansionShared\\ExpansionShared.far", 1, SourceFarBinary);
  Skn("xskin-B001MAFit_01-PELVIS-BODY.skn", "GameData\\Skins\\");
  Skn("xskin-odd-BODY.skn", "GameData\\Skins\\", 0);

  const struct {
    SkinTypeChoice Skin;
    const char* Text;
    bool Bmp, Cmx, Skn, Far, Folders;
    const char* Caption;
    Texts Found;
  } cases[] = {
      {SkinTypeChoice::All, "", true, true, true, true, true, " All files",
       {"B001MAFitLgt_01.bmp", "B002FAFitLgt_01.bmp", "Z001odd.bmp", "B001MAFit_01.cmx",
        "B002FAFit_01.bcf", "xskin-B001MAFit_01-PELVIS-BODY.skn", "xskin-odd-BODY.skn"}},
      {SkinTypeChoice::All, "", true, false, false, true, false, " All .BMP's (FAR)",
       {"B002FAFitLgt_01.bmp"}},
      {SkinTypeChoice::Playable, "", false, true, true, false, true,
       " Playable .CMX's .SKN's (Folder)",
       {"B001MAFit_01.cmx", "xskin-B001MAFit_01-PELVIS-BODY.skn"}},
      {SkinTypeChoice::Other, "", true, true, true, true, true, " Other files",
       {"Z001odd.bmp", "xskin-odd-BODY.skn"}},
      {SkinTypeChoice::All, "*ma", true, true, true, true, true, " *ma files",
       {"B001MAFitLgt_01.bmp", "B001MAFit_01.cmx", "xskin-B001MAFit_01-PELVIS-BODY.skn"}},
      {SkinTypeChoice::All, "*", true, true, true, true, true, " * files", {}},
      {SkinTypeChoice::All, "???", true, true, true, true, true, " ??? files", {}},
  };
  // Clothing is reset to Any here because the table has no column for it and the last value would
  // otherwise carry over.
  for (const auto& c : cases) {
    SearchState& s = p_.St.Search;
    s.SkinType = c.Skin;
    s.Clothing = ClothingChoice::Any;
    s.SearchText = c.Text;
    s.WantBmp = c.Bmp, s.WantCmx = c.Cmx, s.WantSkn = c.Skn;
    s.WantFar = c.Far, s.WantFolders = c.Folders;
    TakeSkinChoices(s);
    RunSearch(p_);
    EXPECT_EQ(Caption(), c.Caption);
    EXPECT_EQ(Names(), c.Found) << c.Caption;
    EXPECT_EQ(s.FoundCount, static_cast<int>(c.Found.size())) << c.Caption;
  }
  // The title reflects only the last case, whose search found nothing.
  EXPECT_EQ(os_.WindowTitle(MainWindow), "  Found 0 Files");
}

TEST_F(SearchTest, SkinAndClothingTypesSelectByTheirMasks) {
  Bmp("B001MAFitLgt_01.bmp", "GameData\\Skins\\");
  Bmp("B001FAFitLgt_01.bmp", "GameData\\Skins\\");
  Bmp("C001MCLgt_kid.bmp", "GameData\\Skins\\");
  Bmp("NM001_ab_x.bmp", "GameData\\Skins\\", 0);
  Bmp("NM001Lgt_x.bmp", "GameData\\Skins\\", 0);
  Bmp("HUFA.bmp", "GameData\\Skins\\", 0);
  Bmp("HUHANDS.bmp", "GameData\\Skins\\", 0);
  Cmx("B001MAFit_01.cmx", "GameData\\Skins\\");
  Cmx("B001CAT_black.cmx", "GameData\\Skins\\", 0);
  Cmx("C001MC_kid.cmx", "GameData\\Skins\\");
  Skn("xskin-B001MAFit_01-PELVIS-BODY.skn", "GameData\\Skins\\");
  Skn("xskin-NM001_body-PELVIS-BODY.skn", "GameData\\Skins\\", 0);
  Skn("xskin-HFHands-L_HAND.skn", "GameData\\Skins\\", 0);

  using S = SkinTypeChoice;
  using C = ClothingChoice;
  // With no typed text the caption starts with "All" and has no leading blank; with text it starts
  // with a blank and the text.
  const struct {
    S Skin;
    C Clothing;
    const char* Text;
    const char* Caption;
    Texts Found;
  } cases[] = {
      {S::Male, C::Normal, "", "All Male Normal files",
       {"B001MAFitLgt_01.bmp", "B001MAFit_01.cmx", "xskin-B001MAFit_01-PELVIS-BODY.skn"}},
      // Typed text searches first; the clothing mask then filters the results.
      {S::Male, C::Normal, "*lgt", " *lgt Male Normal files", {"B001MAFitLgt_01.bmp"}},
      // Children have no formal wear: the choice falls back to Any.
      {S::Boy, C::Formal, "", "All Boy files", {"C001MCLgt_kid.bmp", "C001MC_kid.cmx"}},
      // Nude: a name with "_" at 6 and at 9 passes both masks and is listed twice.
      {S::Male, C::Nude, "", "All Male Nude files",
       {"NM001_ab_x.bmp", "xskin-NM001_body-PELVIS-BODY.skn", "NM001_ab_x.bmp",
        "NM001Lgt_x.bmp"}},
      {S::Female, C::Hands, "", "All Female Hands files",
       {"HUFA.bmp", "HUHANDS.bmp", "HUHANDS.bmp", "xskin-HFHands-L_HAND.skn"}},
      {S::Cat, C::Any, "", "All Cat files", {"B001CAT_black.cmx"}},
      {S::Dog, C::Any, "", "All Dog files", {}},
  };
  // TakeSkinChoices must run before each RunSearch, because the masks it sets are used up by the
  // search.
  for (const auto& c : cases) {
    SearchState& s = p_.St.Search;
    s.SkinType = c.Skin;
    s.Clothing = c.Clothing;
    s.SearchText = c.Text;
    TakeSkinChoices(s);
    RunSearch(p_);
    EXPECT_EQ(Caption(), c.Caption);
    EXPECT_EQ(Names(), c.Found) << c.Caption;
    EXPECT_EQ(s.FoundCount, static_cast<int>(c.Found.size())) << c.Caption;
    // After the search Mask2 and Mask3 are empty again, so a later RunSearch without
    // TakeSkinChoices does not apply them.
    EXPECT_EQ(s.Mask2, "") << c.Caption;
    EXPECT_EQ(s.Mask3, "") << c.Caption;
  }
}

TEST_F(SearchTest, NextSearchKeepsTheChoicesButNotTheMasks) {
  Bmp("B001MAFitLgt_01.bmp", "GameData\\Skins\\");
  Bmp("B002MAFatLgt_01.bmp", "GameData\\Skins\\", 0);
  Cmx("C001MA_casual.cmx", "GameData\\Skins\\");
  SearchState& s = p_.St.Search;
  s.SkinType = SkinTypeChoice::Male;
  s.Clothing = ClothingChoice::Normal;
  s.WantCmx = false;
  TakeSkinChoices(s);
  RunSearch(p_);
  // With WantCmx off, the caption lists the remaining kinds instead of "files".
  EXPECT_EQ(Caption(), "All Male Normal .BMP's .SKN's");

  // The mask became the search text; the clothing filter is gone.
  EXPECT_EQ(s.SearchText, "B???*MA*_*");
  // Mask1 keeps the skin part; only Mask2 moved into the search text.
  EXPECT_EQ(s.Mask1, "MA*_*");
  // The second search uses the mask as typed text. B002MAFatLgt_01.bmp also matches it but stays
  // out because its Playable is 0, so the playable-only choice of Male still holds.
  RunSearch(p_);
  EXPECT_EQ(Caption(), " B???*MA*_* .BMP's .SKN's");
  EXPECT_EQ(Names(), Texts{"B001MAFitLgt_01.bmp"});
  EXPECT_EQ(s.SkinType, SkinTypeChoice::Male);
  EXPECT_FALSE(s.WantOther);
}

}  // namespace
}  // namespace pelagrim
