/*
 * Tests ReplacementCheck, which looks for neighbouring catalogue entries of equal name, letter
 * case aside, in textures, then descriptions, then meshes. Each run of equal names is listed with
 * a "4 0 |" separator between runs. The Source column shows 0 for loose files, 1 and 2 for text
 * and binary archive members, and 6 for files moved away.
 */
#include "checks/catalogue_check_fixture.h"
#include "checks/checks.h"

namespace pelagrim {
namespace {

class ReplacementCheckTest : public CatalogueCheckTest {};

// Moved-away textures are never listed and break a run, so B002 and B003 textures form no run; a
// moved description can still end one.
TEST_F(ReplacementCheckTest, RunsOfEqualNamesInTextureDescriptionAndMeshOrder) {
  Cmx("B001MAFit_01.cmx");
  Cmx("Skins\\B001MAFit_01.cmx", "Shared.far", 1, SourceFarText);
  Cmx("B002MAFit_01.bcf", "Shared.far", 1, SourceFarBinary);
  Cmx("B002MAFit_01.cmx");  // x.bcf against x.cmx: X against X.CMX
  Cmx("B003MAFit_01.cmx.bcf", "Shared.far", 1, SourceFarBinary);
  Cmx("b003mafit_01.cmx", "Skins\\", 1, SourceRemoved);  // only textures moved away end a run
  Bmp("B001MAFitLgt_01.bmp");
  Bmp("b001mafitlgt_01.bmp", "Shared.far", 1, SourceFarText);
  Bmp("B001MAFITLGT_01.BMP", "Other.far", 1, SourceFarText);
  Bmp("B002MAFitLgt_01.bmp", "Skins\\", 1, SourceRemoved);  // never a group's first member
  Bmp("B002MAFitLgt_01.bmp", "Shared.far", 1, SourceFarText);
  Bmp("B003MAFitLgt_01.bmp");
  Bmp("B003MAFitLgt_01.bmp", "Skins\\", 1, SourceRemoved);  // ends the run
  Bmp("B003MAFitLgt_01.bmp", "Shared.far", 1, SourceFarText);
  // Meshes match across extensions: the archived .bmf and the loose .skn of b001 form a run.
  Skn("xskin-b001-BODY.bmf", "Shared.far", SourceFarBinary);
  Skn("xskin-b001-BODY.skn");
  Skn("xskin-b002-BODY.bmf", "Shared.far", SourceFarBinary);
  Skn("Skins\\xskin-b002-BODY.bmf", "Pack2.far", SourceFarBinary);

  ReplacementCheck(P());

  EXPECT_EQ(Problems(),
            (Texts{"0 0 B001MAFitLgt_01.bmp|Skins\\", "0 1 b001mafitlgt_01.bmp|Shared.far",
                   "0 1 B001MAFITLGT_01.BMP|Other.far", "4 0 |",
                   "0 0 B001MAFit_01.cmx|Skins\\", "0 1 B001MAFit_01.cmx|Shared.far", "4 0 |",
                   "0 2 B003MAFit_01.cmx.bcf|Shared.far", "0 6 b003mafit_01.cmx|Skins\\",
                   "4 0 |", "0 2 xskin-b001-BODY.bmf|Shared.far",
                   "0 0 xskin-b001-BODY.skn|Skins\\", "4 0 |",
                   "0 2 xskin-b002-BODY.bmf|Shared.far", "0 2 xskin-b002-BODY.bmf|Pack2.far"}));
  // Five runs give a ResultCount of 5, not the thirteen listed rows.
  EXPECT_EQ(P().St.Check.ResultCount, 5);
  EXPECT_FALSE(Os().FindControl(ProgressBar)->Desc.Shown);
  EXPECT_TRUE(Os().FindControl(ListSelector)->Desc.Shown);
}

TEST_F(ReplacementCheckTest, NoEqualNeighboursLeavesTheListEmpty) {
  Cmx("B001MAFit_01.cmx");
  Cmx("B001MAFit_02.cmx");
  Bmp("B001MAFitLgt_01.bmp");
  // The leftover row and count must be cleared even when the check finds nothing.
  P().St.Check.ProblemList.push_back({});
  P().St.Check.ResultCount = 7;

  ReplacementCheck(P());

  EXPECT_TRUE(Problems().empty());
  EXPECT_EQ(P().St.Check.ResultCount, 0);
}

}  // namespace
}  // namespace pelagrim
