/*
 * Tests DecodeBcf, which turns a binary description member, built here by the samplegame helpers,
 * into CMX text lines. The first line is a comment naming the archive. A broken or cut member
 * yields exactly the two kReadError lines, never a partial result.
 */
#include "formats/bcf_decoder.h"

#include <gtest/gtest.h>

#include "samplegame/game_files.h"

namespace pelagrim {
namespace {

using Lines = std::vector<std::string>;
using samplegame::Suit;

// The whole result for any member that cannot be read.
const Lines kReadError = {"READ ERROR!", "0"};

Suit OneSkin() {
  return Suit{"b003fafit_01", 0, 0, {{"PELVIS", "xskin-b003fafit_01-PELVIS-BODY", 0, 0}}};
}

// One skin gives 13 lines: eight header lines, four for the skin and a final "0".
TEST(BcfDecoder, DecodesOneSkinToThirteenLines) {
  EXPECT_EQ(DecodeBcf(samplegame::BcfSuit(OneSkin()), "Skins.far"),
            (Lines{"//CMX from Skins.far", "version 300", "0", "1", "b003fafit_01", "0", "0", "1",
                   "PELVIS", "xskin-b003fafit_01-PELVIS-BODY", "0", "0", "0"}));
}

TEST(BcfDecoder, KeepsTheSuitTypeAndTheSkinsValues) {
  // Decoded text equals the description the member was made from, comment
  // line aside, whatever bytes of the values are set.
  Suit zero = OneSkin();
  Suit firstBytes = OneSkin();
  firstBytes.Type = 1;
  firstBytes.Skins[0].Value1 = 1;
  Suit laterBytes = OneSkin();
  laterBytes.Unknown = 0x200;
  laterBytes.Skins.push_back({"HEAD", "xskin-hat-HEAD-HAT", 0, 3});
  Suit swimsuit = OneSkin();
  swimsuit.Type = 2;
  swimsuit.Unknown = 1;
  swimsuit.Skins[0].Value1 = 0x300;
  swimsuit.Skins.push_back({"L_HAND", "xskin-b003fafit_01-L_HAND-HAND", -1, 0x7FFFFFFF});
  // Each suit must decode to the same lines samplegame writes for it, comment line included.
  for (const Suit& suit : {zero, firstBytes, laterBytes, swimsuit}) {
    EXPECT_EQ(DecodeBcf(samplegame::BcfSuit(suit), "a.far"),
              samplegame::CmxLinesOf(suit, "//CMX from a.far"));
  }
}

TEST(BcfDecoder, BrokenMembersGiveReadError) {
  std::string header;
  // The length is given explicitly, so the embedded zero bytes stay in the 26-byte header.
  for (char c : std::string("\0\0\0\0\1\0\0\0\5suit1\0\0\0\0\0\0\0\0\1\0\0\0", 26)) header += c;
  const struct {
    const char* what;
    std::string member;
  } cases[] = {
      {"first bone name length 200", header + "\xc8"
                                              "bone"},
      {"suit name length 200", std::string(8, '\0') + "\xc8" + std::string(300, 'n')},
      {"skin count 200", std::string(8, '\0') + "\1s" + std::string(8, '\0') + "\xc8"},
      {"empty", ""},
      {"zeros only", std::string(64, '\0')},
      {"ends after the suit name", std::string(8, '\0') + "\1s"},
      {"skin name cut short", header + "\4BONE\x10xs"},
  };
  // Each broken member must give exactly the read-error lines, never a partial text.
  for (const auto& c : cases) EXPECT_EQ(DecodeBcf(c.member, "a.far"), kReadError) << c.what;
}

TEST(BcfDecoder, EveryTruncationDecodesOrFails) {
  Suit suit = OneSkin();
  suit.Skins.push_back({"HEAD", "xskin-hat-HEAD-HAT", 0, 0});
  const std::string member = samplegame::BcfSuit(suit);
  const Lines whole = DecodeBcf(member, "a.far");
  // Every prefix, from empty to one byte short, must give either the read error or the full text.
  for (std::size_t n = 0; n < member.size(); ++n) {
    const Lines lines = DecodeBcf(member.substr(0, n), "a.far");
    // The final counts are never read, so a member cut inside them still decodes whole.
    EXPECT_TRUE(lines == kReadError || lines == whole) << n;
  }
}

TEST(BcfDecoder, SkeletonDescriptionsDoNotBreakTheDecoder) {
  const std::string skeleton =
      samplegame::BcfSkeleton("child-skeleton", {{"ROOT", ""}, {"PELVIS", "ROOT"}});
  const Lines lines = DecodeBcf(skeleton, "Animation.far");
  // A skeleton member must still decode to some lines, ending in "0".
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "0");
}

}  // namespace
}  // namespace pelagrim
