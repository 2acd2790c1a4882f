/*
 * Table tests for the pure naming functions: the Playable, Other or Excluded verdicts for
 * description, mesh and texture names, SkinKey, MemberNameFilter, TextureKeyUsed with its unisex
 * child fallback, and SearchMasksFor. No program or platform is involved. Each function gets a
 * name or a pair of choices and its result is compared field by field.
 */
#include "catalogue/skin_naming.h"

#include <gtest/gtest.h>

#include <set>

namespace pelagrim {
namespace {

// Picks which of the three naming functions Apply calls, so a single table can mix all three
// rules.
enum class Rule { Description, Mesh, Texture };

NameVerdict Apply(Rule rule, std::string_view name) {
  switch (rule) {
    case Rule::Description: return DescriptionNaming(name);
    case Rule::Mesh: return MeshNaming(name);
    case Rule::Texture: return TextureNaming(name);
  }
  // Reached only for a value outside the three enumerators; Excluded is returned so every path
  // yields a verdict.
  return NameVerdict::Excluded;
}

TEST(SkinNaming, VerdictsOnNames) {
  // Short names keep the table rows on one line.
  constexpr auto P = NameVerdict::Playable, O = NameVerdict::Other, X = NameVerdict::Excluded;
  const struct {
    const char* name;
    Rule rule;
    NameVerdict verdict;
  } cases[] = {
      {"B003FAFit_01.cmx", Rule::Description, P},
      {"C001MA_name.cmx", Rule::Description, P},
      {"b003fafit_01.bcf", Rule::Description, P},
      {"a2o-stand.cmx", Rule::Description, X},
      {"adult-skeleton.cmx", Rule::Description, X},
      {"ADULT.cmx", Rule::Description, X},
      {"ki_anything.cmx", Rule::Description, X},
      {"XS001MA_x.cmx", Rule::Description, X},
      {"AB001MA_x.cmx", Rule::Description, O},
      {"Z001MA_x.cmx", Rule::Description, O},
      {"B001XA_x.cmx", Rule::Description, O},
      {"B001UCchd_01.cmx", Rule::Description, P},
      {"B", Rule::Description, O},
      {"", Rule::Description, O},
      {"xskin-B003FAFit_01-PELVIS-BODY.skn", Rule::Mesh, P},
      {"xskin-C001MA_name-HEAD-HEAD.skn", Rule::Mesh, P},
      {"xskin-b003fafit_01-pelvis-body.bmf", Rule::Mesh, P},
      {"xskin-suitcase.skn", Rule::Mesh, X},
      {"xskin-effects.skn", Rule::Mesh, X},
      {"xskin-adult-x.skn", Rule::Mesh, X},
      {"xskin-B003FAFit_01-PELVIS-HAND.skn", Rule::Mesh, O},   // no BODY
      {"xskin-B003FAFi_01-PELVIS-BODY.skn", Rule::Mesh, O},    // "_" at 9
      {"xskin-B003FAFit__01-PELVIS-BODY.skn", Rule::Mesh, P},  // first "_" from 9 at 10
      {"xskin-C001MAx_name-HEAD-HEAD.skn", Rule::Mesh, O},     // "_" at 8
      {"xskin-C001MA_name-HEAD.skn", Rule::Mesh, O},           // no HEAD-HEAD
      {"xskin-l_hand-hand.skn", Rule::Mesh, O},
      {"B003FAFitLgt_01.bmp", Rule::Texture, P},
      {"C001MALgt_name.bmp", Rule::Texture, P},
      {"B003FAFit_01.bmp", Rule::Texture, O},  // "_" at 10 instead of 13
      {"C001MA_name.bmp", Rule::Texture, O},
      {"adult-anything.bmp", Rule::Texture, O},
      {"b001mcchdlgt_z.bmp", Rule::Texture, P},
      {"B001QQchdlgt_z.bmp", Rule::Texture, O},
      {"\xe3"
       "001fafitlgt_01.bmp",
       Rule::Texture, O},  // an accented letter is no type letter
  };
  // A failing row names the file in the message, since the table holds many names of the same
  // form.
  for (const auto& c : cases) {
    EXPECT_EQ(Apply(c.rule, c.name), c.verdict) << c.name;
  }
}

TEST(SkinNaming, UpperCasesAccentedLetters) {
  // 0xE1 upper-cases to 0xC1: both spellings give one key.
  EXPECT_EQ(SkinKey("b001fa\xe1ta_01.cmx"), "B001FA\xc1TA");
  EXPECT_EQ(SkinKey("B001FA\xc1TA_01.cmx"), "B001FA\xc1TA");
}

// Rejections here depend on the first folder of the member path and on how the file name starts,
// ignoring case. "accessories\\" rejects only as the first folder, not deeper. A one-letter name
// such as "k" passes, while "aD" is already rejected.
TEST(SkinNaming, MemberNameFilter) {
  const struct {
    const char* member;
    bool accepted;
  } cases[] = {
      {"B003FAFit_01.cmx", true},
      {"Skins\\B003FAFit_01.cmx", true},
      {"accessories\\B003FAFit_01.cmx", false},
      {"ACCESSORIES\\xskin-hat.skn", false},
      {"Animations\\B003FAFit_01.cmx", false},
      {"deep\\accessories\\B003FAFit_01.cmx", true},
      {"Skins\\a2o-stand.cmx", false},
      {"AdultSkeleton.cmx.bcf", false},
      {"Kitty.bmp", false},
      {"ACme.bmp", false},
      {"x", true},
      {"Skins\\k", true},
      {"Skins\\aD", false},
  };
  for (const auto& c : cases) EXPECT_EQ(MemberNameFilter(c.member), c.accepted) << c.member;
}

// The key is the name upper-cased and cut at its first "_", as in "B003FAFit_01.cmx" giving
// "B003FAFIT". With no "_" and no extension, the whole name is kept, as with "B01".
TEST(SkinNaming, SkinKeys) {
  EXPECT_EQ(SkinKey("B003FAFit_01.cmx"), "B003FAFIT");
  EXPECT_EQ(SkinKey("C001MA_name.cmx"), "C001MA");
  EXPECT_EQ(SkinKey("c001fa_y.bmp"), "C001FA");
  EXPECT_EQ(SkinKey("B01"), "B01");
}

// The texture's key is looked up through the has callback. For example, "b002mcchdlgt_z.bmp" gives
// B002MCCHD, which is not in the set, so UnisexChildKey turns the letter after the digits into "U"
// and B002UCCHD is found.
TEST(SkinNaming, TextureKeyWithUnisexChildFallback) {
  const std::set<std::string> descriptions = {"B001FAFAT", "B002UCCHD", "C001FA"};
  auto has = [&](std::string_view key) { return descriptions.count(std::string(key)) > 0; };
  const struct {
    const char* texture;
    bool used;
  } cases[] = {
      {"b001fafatlgt_x.bmp", true},
      {"c001fa_y.bmp", true},        // heads compare on 6 characters
      {"b002mcchdlgt_z.bmp", true},  // no B002MCCHD: the unisex B002UCCHD
      {"b002fcchdlgt_z.bmp", true},
      {"b003mcchdlgt_z.bmp", false},  // B003UCCHD is not there either
      {"b001mafatlgt_x.bmp", false},  // not a child: no fallback
      {"c002ucchd_x.bmp", false},     // heads never fall back
  };
  for (const auto& c : cases) EXPECT_EQ(TextureKeyUsed(c.texture, has), c.used) << c.texture;
  // Child is set only when "CHD" stands at position 5 or later; here it starts at position 1.
  EXPECT_FALSE(TextureKey("BCHD1MA_x.bmp").Child);  // "CHD" before position 5
  EXPECT_EQ(UnisexChildKey("B001MCCHD"), "B001UCCHD");
}

// Mask1 holds the age and sex part, and Mask2 puts one letter per clothing choice before it, or
// "*" for Any. Children asking for Formal or Fashion get "*" and an effective Any. Nude and Hands
// fill Mask3 as a second pattern and look only at other entries. Cat and Dog set only Mask2, and
// All, Playable and Other set only which entries count.
TEST(SkinNaming, SearchMasks) {
  using S = SkinTypeChoice;
  using C = ClothingChoice;
  constexpr auto Play = EntryKinds::PlayableOnly, Oth = EntryKinds::OtherOnly,
                 Both = EntryKinds::Both;
  const struct {
    S skin;
    C clothing;
    const char *mask1, *mask2, *mask3;
    EntryKinds entries;
    C effective;
  } cases[] = {
      {S::All, C::Head, "", "", "", Both, C::Any},
      {S::Playable, C::Any, "", "", "", Play, C::Any},
      {S::Other, C::Any, "", "", "", Oth, C::Any},
      {S::Cat, C::Any, "", "*CAT_*", "", Oth, C::Any},
      {S::Dog, C::Nude, "", "*DOG_*", "", Oth, C::Any},
      {S::Male, C::Any, "MA*_*", "*???*MA*_*", "", Play, C::Any},
      {S::Male, C::Normal, "MA*_*", "B???*MA*_*", "", Play, C::Normal},
      {S::Female, C::Head, "FA*_*", "C???*FA*_*", "", Play, C::Head},
      {S::Female, C::Swimsuit, "FA*_*", "S???*FA*_*", "", Play, C::Swimsuit},
      {S::Boy, C::Pajama, "MC*_*", "L???*MC*_*", "", Play, C::Pajama},
      {S::Girl, C::Winter, "FC*_*", "W???*FC*_*", "", Play, C::Winter},
      {S::Male, C::Formal, "MA*_*", "F???*MA*_*", "", Play, C::Formal},
      {S::Female, C::Fashion, "FA*_*", "H???*FA*_*", "", Play, C::Fashion},
      {S::Boy, C::Formal, "MC*_*", "*???*MC*_*", "", Play, C::Any},
      {S::Girl, C::Fashion, "FC*_*", "*???*FC*_*", "", Play, C::Any},
      {S::Male, C::Nude, "MA*_*", "NM???_*", "NM??????_*", Oth, C::Nude},
      {S::Female, C::Nude, "FA*_*", "NF???_*", "NF??????_*", Oth, C::Nude},
      {S::Boy, C::Nude, "MC*_*", "NUchd_*", "N?chd???_*", Oth, C::Nude},
      {S::Girl, C::Hands, "FC*_*", "H???.*", "H??????.*", Oth, C::Hands},
  };
  // SCOPED_TRACE tags each failure with the case's Mask2, which tells the rows apart.
  for (const auto& c : cases) {
    const SearchMasks m = SearchMasksFor(c.skin, c.clothing);
    SCOPED_TRACE(c.mask2);
    EXPECT_EQ(m.Mask1, c.mask1);
    EXPECT_EQ(m.Mask2, c.mask2);
    EXPECT_EQ(m.Mask3, c.mask3);
    EXPECT_EQ(m.Entries, c.entries);
    EXPECT_EQ(m.Clothing, c.effective);
  }
}

}  // namespace
}  // namespace pelagrim
