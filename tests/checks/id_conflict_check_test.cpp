#include "checks/catalogue_check_fixture.h"
#include "checks/checks.h"

namespace pelagrim {
namespace {

class IdConflictCheckTest : public CatalogueCheckTest {};

TEST_F(IdConflictCheckTest, GroupsStartWithTheSecondDescriptionAndAreSeparated) {
  for (const char* name : {"B001MAFit_E1.cmx", "B001MAFit_E2.cmx", "B001MAFit_E3.cmx",
                           "B002MAFit_F1.cmx", "B002MAFit_F2.cmx"}) {
    Cmx(name);
  }

  IdConflictCheck(P());

  EXPECT_EQ(Problems(), (Texts{"2 0 B001MAFit_E2.cmx|Skins\\", "2 0 B001MAFit_E1.cmx|Skins\\",
                               "2 0 B001MAFit_E3.cmx|Skins\\", "4 0 |",
                               "2 0 B002MAFit_F2.cmx|Skins\\", "2 0 B002MAFit_F1.cmx|Skins\\"}));
  EXPECT_EQ(P().St.Check.ResultCount, 5);
  EXPECT_EQ(P().St.Check.CurrentRowKind, 2);
  EXPECT_FALSE(Os().FindControl(ProgressBar)->Desc.Shown);
}

TEST_F(IdConflictCheckTest, NeighbourCases) {
  const struct {
    const char* What;
    std::vector<CmxEntry> List;
    Texts Rows;
  } cases[] = {
      {"heads right after the last body compare six characters",
       {Entry<CmxEntry>("b001fafat_01.cmx", "S\\", 1, 0), Entry<CmxEntry>("c001fa_01.cmx", "S\\", 1, 0),
        Entry<CmxEntry>("c001fa_02.cmx", "S\\", 1, 0)},
       {"2 0 c001fa_02.cmx|S\\", "2 0 c001fa_01.cmx|S\\"}},
      {"the same file loose and archived is no conflict, and is not compared on",
       {Entry<CmxEntry>("B001MAFit_01.cmx", "S\\", 1, 0),
        Entry<CmxEntry>("Skins\\B001MAFit_01.cmx.bcf", "A.far", 1, 2),
        Entry<CmxEntry>("B001MAFit_02.cmx", "S\\", 1, 0)},
       {}},
      {"a description that is not playable is compared only as the second",
       {Entry<CmxEntry>("B001MAFit_01.cmx", "S\\", 0, 0), Entry<CmxEntry>("B001MAFit_02.cmx", "S\\", 1, 0),
        Entry<CmxEntry>("B001MAFit_03.cmx", "S\\", 0, 0)},
       {"2 0 B001MAFit_03.cmx|S\\", "2 0 B001MAFit_02.cmx|S\\"}},
      {"a moved description starts no comparison",
       {Entry<CmxEntry>("B001MAFit_01.cmx", "S\\", 1, 6), Entry<CmxEntry>("B001MAFit_02.cmx", "S\\", 1, 0)},
       {}},
      {"archive members keep their Source; a folder part is not part of the key",
       {Entry<CmxEntry>("Skins\\B001MAFit_01.cmx", "A.far", 1, 1),
        Entry<CmxEntry>("Skins\\B001MAFit_02.bcf", "A.far", 1, 2),
        Entry<CmxEntry>("Skins\\B001MAFit_03.cmx", "A.far", 1, 1)},
       {"2 2 Skins\\B001MAFit_02.bcf|A.far", "2 1 Skins\\B001MAFit_01.cmx|A.far",
        "2 1 Skins\\B001MAFit_03.cmx|A.far"}},
      {"keys differing in letter case are one key",
       {Entry<CmxEntry>("b001mafit_01.cmx", "S\\", 1, 0), Entry<CmxEntry>("B001MAFIT_02.CMX", "S\\", 1, 0)},
       {"2 0 B001MAFIT_02.CMX|S\\", "2 0 b001mafit_01.cmx|S\\"}},
  };
  for (const auto& c : cases) {
    P().St.Catalogue.CmxList = c.List;
    IdConflictCheck(P());
    EXPECT_EQ(Problems(), c.Rows) << c.What;
    EXPECT_EQ(P().St.Check.ResultCount, static_cast<int>(c.Rows.size())) << c.What;
  }
}

}  // namespace
}  // namespace pelagrim
