/*
 * Checks the two text helpers of the checks. SkinPairs splits the catalogue's "bone|mesh|" text
 * into a given number of pairs, and GreySkinMesh decides from a mesh name whether the skin counts
 * as grey.
 */
#include "checks/check_support.h"

#include <gtest/gtest.h>

namespace pelagrim {
namespace {

TEST(SkinPairsTest, TakesTheCountedSkinsInOrder) {
  // Bone and mesh alternate and each ends in "|", so a count of 2 takes the first four fields.
  const auto skins = SkinPairs("PELVIS|xskin-a-PELVIS-BODY|HEAD|xskin-a-HEAD-HAT|", 2);
  ASSERT_EQ(skins.size(), 2u);
  EXPECT_EQ(skins[0].Bone, "PELVIS");
  EXPECT_EQ(skins[0].Mesh, "xskin-a-PELVIS-BODY");
  EXPECT_EQ(skins[1].Bone, "HEAD");
  EXPECT_EQ(skins[1].Mesh, "xskin-a-HEAD-HAT");
}

TEST(SkinPairsTest, SkinsBeyondTheTextReadEmptyAndNegativeCountsHaveNone) {
  // The count asks for more pairs than the text holds; the missing pair comes back empty instead
  // of failing.
  const auto skins = SkinPairs("PELVIS|mesh |", 2);
  ASSERT_EQ(skins.size(), 2u);
  EXPECT_EQ(skins[0].Mesh, "mesh ");  // a trailing blank is part of the name
  EXPECT_TRUE(skins[1].Bone.empty());
  EXPECT_TRUE(skins[1].Mesh.empty());
  EXPECT_TRUE(SkinPairs("PELVIS|mesh|", -3).empty());
  EXPECT_TRUE(SkinPairs("PELVIS|mesh|", 0).empty());
}

// The cases vary the letter case of the bone and part names and give texts with one dash, none, or
// nothing at all.
TEST(GreySkinMeshTest, LowerCaseBodyPartSuffixes) {
  const struct {
    const char* Mesh;
    bool Grey;
  } cases[] = {
      {"xskin-b001fafat_01-PELVIS-body", true},
      {"xskin-b001fafat_01-PELVIS-BODY", false},
      {"xskin-c001fa_01-head-head", true},
      {"xskin-c001fa_01-HEAD-HEAD", false},
      {"xskin-body", true},          // the only dash is the one of "xskin-"
      {"xskin-l_hand-hand", false},  // no body part after the split
      {"xskin-b002-Pelvis-BODY", true},
      {"xskin-b003_01-PELVIS-BODYx", true},
      {"nodash", false},
      {"-body", true},
      {"", false},
  };
  // Streaming the mesh names the failing case in the output.
  for (const auto& c : cases) EXPECT_EQ(GreySkinMesh(c.Mesh), c.Grey) << c.Mesh;
}

}  // namespace
}  // namespace pelagrim
