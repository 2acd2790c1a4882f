/*
 * Tests IdConflictCheck, which compares each playable description with the next one in CmxList by
 * a key taken from its file name. The key is nine characters for bodies and six for heads, letter
 * case aside. Neighbours with equal keys form a group: the second member comes first, then the
 * first, then the rest, and each new group starts after a "4 0 |" separator.
 */
#include "checks/catalogue_check_fixture.h"
#include "checks/checks.h"

namespace pelagrim {
namespace {

class IdConflictCheckTest : public CatalogueCheckTest {
 protected:
  /// A description in folder S\ unless an archive is named.
  static CmxEntry Desc(const std::string& name, int playable = 1, int source = SourceFolder,
                       const std::string& location = "S\\") {
    // Builds an entry without adding it, so a case can assign a whole list at once.
    return Entry<CmxEntry>(name, location, playable, source);
  }
};

// "B001MAFit" is the nine-character key, so E1 to E3 form one group and F1, F2 another.
TEST_F(IdConflictCheckTest, GroupsStartWithTheSecondDescriptionAndAreSeparated) {
  for (const char* name : {"B001MAFit_E1.cmx", "B001MAFit_E2.cmx", "B001MAFit_E3.cmx",
                           "B002MAFit_F1.cmx", "B002MAFit_F2.cmx"}) {
    Cmx(name);
  }

  IdConflictCheck(P());

  EXPECT_EQ(Problems(), (Texts{"2 0 B001MAFit_E2.cmx|Skins\\", "2 0 B001MAFit_E1.cmx|Skins\\",
                               "2 0 B001MAFit_E3.cmx|Skins\\", "4 0 |",
                               "2 0 B002MAFit_F2.cmx|Skins\\", "2 0 B002MAFit_F1.cmx|Skins\\"}));
  // Five descriptions are listed; the separator between the groups is not counted.
  EXPECT_EQ(P().St.Check.ResultCount, 5);
  // The last row written, F1, is of kind 2.
  EXPECT_EQ(P().St.Check.CurrentRowKind, 2);
  EXPECT_FALSE(Os().FindControl(ProgressBar)->Desc.Shown);
}

// A head after the last body is cut to six characters, "C001FA", so the body and the first head
// are not compared as one key.
TEST_F(IdConflictCheckTest, NeighbourCases) {
  const struct {
    const char* What;
    BlockList<CmxEntry> List;
    Texts Rows;
  } cases[] = {
      {"heads right after the last body compare six characters",
       {Desc("b001fafat_01.cmx"), Desc("c001fa_01.cmx"), Desc("c001fa_02.cmx")},
       {"2 0 c001fa_02.cmx|S\\", "2 0 c001fa_01.cmx|S\\"}},
      {"the same file loose and archived is no conflict, and is not compared on",
       {Desc("B001MAFit_01.cmx"), Desc("Skins\\B001MAFit_01.cmx.bcf", 1, SourceFarBinary, "A.far"),
        Desc("B001MAFit_02.cmx")},
       {}},
      {"a description that is not playable is compared only as the second",
       {Desc("B001MAFit_01.cmx", 0), Desc("B001MAFit_02.cmx"), Desc("B001MAFit_03.cmx", 0)},
       {"2 0 B001MAFit_03.cmx|S\\", "2 0 B001MAFit_02.cmx|S\\"}},
      {"a moved description starts no comparison",
       {Desc("B001MAFit_01.cmx", 1, SourceRemoved), Desc("B001MAFit_02.cmx")},
       {}},
      {"archive members keep their Source; a folder part is not part of the key",
       {Desc("Skins\\B001MAFit_01.cmx", 1, SourceFarText, "A.far"),
        Desc("Skins\\B001MAFit_02.bcf", 1, SourceFarBinary, "A.far"),
        Desc("Skins\\B001MAFit_03.cmx", 1, SourceFarText, "A.far")},
       {"2 2 Skins\\B001MAFit_02.bcf|A.far", "2 1 Skins\\B001MAFit_01.cmx|A.far",
        "2 1 Skins\\B001MAFit_03.cmx|A.far"}},
      {"keys differing in letter case are one key",
       {Desc("b001mafit_01.cmx"), Desc("B001MAFIT_02.CMX")},
       {"2 0 B001MAFIT_02.CMX|S\\", "2 0 b001mafit_01.cmx|S\\"}},
  };
  for (const auto& c : cases) {
    // Each case replaces the list whole, and the check starts its problem list anew, so earlier
    // rows never carry over.
    P().St.Catalogue.CmxList = c.List;
    IdConflictCheck(P());
    EXPECT_EQ(Problems(), c.Rows) << c.What;
    EXPECT_EQ(P().St.Check.ResultCount, static_cast<int>(c.Rows.size())) << c.What;
  }
}

}  // namespace
}  // namespace pelagrim
