#include "catalogue/mask_match.h"

#include <gtest/gtest.h>

namespace pelagrim {
namespace {

TEST(MaskMatchTest, MasksAcceptAndRejectNames) {
  const struct {
    const char* Mask;
    const char* Name;  // upper-cased, as the search passes it
    bool Match;
  } cases[] = {
      // A text without wildcards is looked for anywhere, in any letter case.
      {"casual", "C001MA_CASUAL.CMX", true},
      {"casual", "XSKIN-C001MA_CASUAL-HEAD-HEAD.SKN", true},
      {"casual", "C001MA_CASUA.CMX", false},
      // B*FIT: begins with B, FIT somewhere after it.
      {"B*FIT", "B003FAFIT_01.CMX", true},
      {"B*FIT", "BFIT.CMX", true},
      {"B*FIT", "C003FAFIT_01.CMX", false},
      {"B*FIT", "FITB.CMX", false},
      // *MA: MA anywhere.
      {"*MA", "B003MAFIT_01.CMX", true},
      {"*MA", "MA.BMP", true},
      {"*MA", "B003FAFIT_01.CMX", false},
      // AB??: the last two characters are dropped, then the name must begin with AB.
      {"AB??", "ABXY", true},
      {"AB??", "ABC", false},
      {"AB??", "AB", false},
      {"AB??", "XABCD", false},
      // No literal text: nothing matches.
      {"*", "ANYTHING.BMP", false},
      {"???", "ABC", false},
      {"*??*?", "ABCDE", false},
      {"", "ABC", false},
      // Head, male: C first, MA at 5-6 (the "*" does not free it), "_" after.
      {"C???*MA*_*", "C001MA_CASUAL.CMX", true},
      {"C???*MA*_*", "C001XMA_CASUAL.CMX", false},
      {"C???*MA*_*", "C001MACASUAL.CMX", false},
      {"C???*MA*_*", "B001MA_CASUAL.CMX", false},
      // Normal clothes, male: B first, MA at 5-6, "_" after.
      {"B???*MA*_*", "B001MAFIT_01.CMX", true},
      {"B???*MA*_*", "B001FAFIT_01.CMX", false},
      {"B???*MA*_*", "BMA01MA_X.CMX", false},
      // Any clothing, male: MA anywhere with "_" after it.
      {"*???*MA*_*", "B003MAFIT_01.CMX", true},
      {"*???*MA*_*", "MA_", true},
      {"*???*MA*_*", "B003_MAFIT.CMX", false},
      // Nude male: NM first, "_" at 6 or at 9.
      {"NM???_*", "NM001_X.BMP", true},
      {"NM???_*", "NM0001_X.BMP", false},
      {"NM??????_*", "NM001LGT_X.BMP", true},
      {"NM??????_*", "NM001_X.BMP", false},
      // Nude children.
      {"NUchd_*", "NUCHD_BODY.CMX", true},
      {"NUchd_*", "XNUCHD_BODY.CMX", false},
      {"N?chd???_*", "NMCHDLGT_BODY.BMP", true},
      {"N?chd???_*", "NMCHDLG_BODY.BMP", false},
      {"N?chd???_*", "NMXCHDLGT_BODY.BMP", false},
      // Hands: H first, a dot at 5 or at 8.
      {"H???.*", "HAND.BMP", true},
      {"H???.*", "HANDS.BMP", false},
      {"H??????.*", "HUHANDS.BMP", true},
      {"H??????.*", "HAND.BMP", false},
      // Pets: CAT_ anywhere.
      {"*CAT_*", "B001CAT_BLACK.CMX", true},
      {"*CAT_*", "CAT_.BMP", true},
      {"*CAT_*", "B001CATS_BLACK.CMX", false},
      // "?" at the very start counts for nothing; the text is still anchored.
      {"?AB*", "ABC", true},
      {"?AB*", "XABC", false},
      // Trailing "?" after a "*" still shorten the name.
      {"*FIT??", "B001FIT", false},
      {"*FIT??", "B001FIT_1", true},
      // 8-bit letters are upper-cased in the mask as in the name.
      {"\xe9t\xe9", "\xc9T\xc9.BMP", true},
  };
  for (const auto& c : cases) {
    MaskTokens tokens;
    CompileMask(tokens, c.Mask);
    EXPECT_EQ(MatchMask(tokens, c.Name), c.Match ? 1 : 0) << c.Mask << " on " << c.Name;
  }
}

TEST(MaskMatchTest, CompileMakesHeadAndLiteralTokens) {
  const struct {
    const char* Mask;
    int Result;
    std::vector<MaskToken> Tokens;
  } cases[] = {
      {"casual", 1, {{"", 1}, {"CASUAL", 1}}},
      {"C???*MA*_*", 1, {{"", 0}, {"C", 0}, {"MA", 3}, {"_", 0}}},
      {"*???*MA*_*", 1, {{"*", 0}, {"MA", 0}, {"_", 0}}},
      {"N?chd???_*", 1, {{"", 0}, {"N", 0}, {"CHD", 1}, {"_", 3}}},
      {"AB??", 1, {{"", -2}, {"AB", 0}}},
      {"*", 0, {{"*", 0}}},
      {"???", 0, {}},
  };
  for (const auto& c : cases) {
    MaskTokens tokens{{"STALE", 9}};
    EXPECT_EQ(CompileMask(tokens, c.Mask), c.Result) << c.Mask;
    ASSERT_EQ(tokens.size(), c.Tokens.size()) << c.Mask;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      EXPECT_EQ(tokens[i].Text, c.Tokens[i].Text) << c.Mask << " token " << i;
      EXPECT_EQ(tokens[i].Count, c.Tokens[i].Count) << c.Mask << " token " << i;
    }
  }
}

}  // namespace
}  // namespace pelagrim
