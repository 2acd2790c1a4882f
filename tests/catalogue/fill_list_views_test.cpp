#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>

#include "base/ansi_text.h"
#include "catalogue/list_views.h"
#include "support/headless_program.h"

namespace pelagrim {
namespace {

class CatalogueListsTest : public HeadlessProgramTest {
 protected:
  CmxEntry& Cmx(const std::string& name, std::int8_t source = SourceFolder,
                const std::string& location = "GameData\\Skins\\") {
    CmxEntry e;
    e.FileName = name;
    e.Source = source;
    e.Location = location;
    P().St.Catalogue.CmxList.push_back(e);
    return P().St.Catalogue.CmxList.back();
  }
  std::vector<std::string> CmxLocations() {
    std::vector<std::string> out;
    for (const CmxEntry& e : P().St.Catalogue.CmxList) out.push_back(e.FileName + "@" + e.Location);
    return out;
  }
};

TEST_F(CatalogueListsTest, SortsByUpperCasedFileNamePartKeepingEqualKeysInOrder) {
  Cmx("b.cmx", SourceFolder, "1");
  Cmx("Skins\\A.cmx", SourceFarText, "2");
  Cmx("\xE9x.cmx", SourceFolder, "3");  // accented letters sort after Z as upper-case codes
  Cmx("Z.cmx", SourceFolder, "4");
  Cmx("a.cmx", SourceFolder, "5");
  Cmx("B.CMX", SourceFolder, "6");
  SortCatalogue(P());
  EXPECT_EQ(CmxLocations(),
            (std::vector<std::string>{"Skins\\A.cmx@2", "a.cmx@5", "b.cmx@1", "B.CMX@6", "Z.cmx@4",
                                      "\xE9x.cmx@3"}));
}

TEST_F(CatalogueListsTest, SortMatchesAStableSortOfUpperCasedNames) {
  // Names that share their first eight letters or more, that are prefixes of
  // one another, that differ only in case or only past a folder part; each
  // several times, shuffled, so that equal keys must keep their order.
  const char* names[] = {"B001MAFit_01.cmx",    "b001mafit_01.CMX", "B001MAFit_01.cmx2",
                         "B001MAFit_0",         "B001MAFi",         "B001MAF",
                         "Skins\\B001MAFit_02.cmx", "B001MAFIT_02.cmx", "\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9x",
                         "\xC9\xC9\xC9\xC9\xC9\xC9\xC9\xC9",    "",                 "a"};
  std::vector<std::pair<std::string, std::string>> expected;  // key, FileName@Location
  unsigned seed = 7;
  for (int i = 0; i < 120; ++i) {
    seed = seed * 1103515245u + 12345u;
    const std::string name = names[(seed >> 16) % std::size(names)];
    Cmx(name, SourceFolder, std::to_string(i));
    expected.emplace_back(UpperAnsi(FileNamePart(name)), name + "@" + std::to_string(i));
  }
  std::stable_sort(expected.begin(), expected.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  SortCatalogue(P());
  std::vector<std::string> want;
  for (const auto& e : expected) want.push_back(e.second);
  EXPECT_EQ(CmxLocations(), want);
}

TEST_F(CatalogueListsTest, RepeatedArchiveMembersAreDropped) {
  const struct {
    const char* Name;
    std::int8_t Source;
    const char* Location;
    bool Kept;
  } cases[] = {
      {"B001MAFit_01.cmx", SourceFarText, "A.far", true},
      {"B001MAFit_01.cmx", SourceFarText, "B.far", false},   // second member of the key
      {"B002MAFit_01.cmx", SourceFolder, "Skins\\", true},   // a loose file first
      {"B002MAFit_01.cmx", SourceFarText, "A.far", true},    // then the first member
      {"B002MAFit_01.cmx", SourceFolder, "Pack\\", true},    // loose files always stay
      {"B002MAFit_01.cmx", SourceFarText, "B.far", false},   // a member after a member
      {"B003MAFit_01.bcf", SourceFarBinary, "A.far", true},
      {"B003MAFit_01.cmx", SourceFarText, "B.far", false},   // same key without extension
      {"B004MAFit_01.cmx", SourceFarText, "B.far", true},
  };
  std::vector<std::string> want;
  for (const auto& c : cases) {
    Cmx(c.Name, c.Source, c.Location);
    if (c.Kept) want.push_back(std::string(c.Name) + "@" + c.Location);
  }
  SortCatalogue(P());
  FillListViews(P());
  EXPECT_EQ(CmxLocations(), want);
  EXPECT_EQ(P().St.Catalogue.CmxCount, static_cast<std::int32_t>(want.size()));
}

TEST_F(CatalogueListsTest, HeadIndexes) {
  const struct {
    int Bodies, Heads, After;
    std::int32_t First, AfterHeads, Count;
  } cases[] = {
      {50, 30, 120, 50, 80, 30},
      {3, 4, 0, 3, 7, 4},  // heads run to the end of the list
      {5, 0, 5, 0, 0, 0},  // no head at all
  };
  for (const auto& c : cases) {
    P().St.Catalogue = SkinCatalogue{};
    for (int i = 0; i < c.Bodies; ++i) Cmx("B" + std::to_string(100 + i) + "MAFit_01.cmx");
    // A head without an age code still opens the run of heads.
    for (int i = 0; i < c.Heads; ++i) Cmx((i ? "C" : "c") + std::to_string(100 + i) + "XX_x.cmx");
    for (int i = 0; i < c.After; ++i) Cmx("F" + std::to_string(100 + i) + "MAFit_01.cmx");
    FillListViews(P());
    const SkinCatalogue& cat = P().St.Catalogue;
    EXPECT_EQ(cat.FirstHeadIndex, c.First) << c.Bodies << "/" << c.Heads << "/" << c.After;
    EXPECT_EQ(cat.AfterHeadsIndex, c.AfterHeads);
    EXPECT_EQ(cat.HeadCount, c.Count);
  }
}

}  // namespace
}  // namespace pelagrim
