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

TEST_F(CatalogueListsTest, ViewsShowTheirEntriesAndKeepAMovedFilesRowUntilItIsMarked) {
  NewShownMainWindow();
  for (int view : ListViewOf) {
    Os().NewControl(MainWindow, ControlSpec{.Id = view, .Kind = ControlKind::ListView});
  }
  SkinCatalogue& cat = P().St.Catalogue;
  BmpEntry bmp;
  bmp.FileName = "B001MAFitLgt_01.bmp";
  bmp.Location = "GameData\\Skins\\";
  bmp.Playable = 1;
  cat.BmpList.push_back(bmp);
  Cmx("Skins\\odd.cmx", SourceFarText, "Packs\\A.far");
  SknEntry skn;
  skn.FileName = "xskin-b001mafit_01-PELVIS-BODY.skn";
  skn.Source = SourceFarBinary;
  skn.Location = "Packs\\B.far";
  skn.Playable = 1;
  cat.SknList.push_back(skn);
  FillListViews(P());

  auto rows = [&](int view) {
    std::vector<std::string> out;
    for (int i = 0; i < Os().RowCount(view); ++i) {
      const ListRow r = Os().Row(view, i);
      out.push_back(std::to_string(r.IconId) + " " + r.Column1 + " @ " + r.Column2);
    }
    return out;
  };
  const std::string bmpRow = "10 B001MAFitLgt_01.bmp @ GameData\\Skins\\";
  const std::string sknRow = "11 xskin-b001mafit_01-PELVIS-BODY.skn @ B.far";
  EXPECT_EQ(rows(PlayableSkinsView), (std::vector<std::string>{bmpRow, sknRow}));
  EXPECT_EQ(rows(PlayableBmpView), (std::vector<std::string>{bmpRow}));
  EXPECT_EQ(rows(PlayableSknView), (std::vector<std::string>{sknRow}));
  EXPECT_EQ(rows(PlayableCmxView), (std::vector<std::string>{}));
  EXPECT_EQ(rows(OtherSkinsView), (std::vector<std::string>{"11 odd.cmx @ A.far"}));

  // The file is moved away: its rows stay as they were until the program
  // marks them, and a marked row is kept as marked.
  cat.BmpList[0].Source = SourceRemoved;
  EXPECT_EQ(rows(PlayableBmpView), (std::vector<std::string>{bmpRow}));
  Os().SetRow(PlayableBmpView, 0, ListRow{IconLooseFile, "B001MAFitLgt_01.bmp", "REMOVED", true});
  EXPECT_EQ(rows(PlayableBmpView),
            (std::vector<std::string>{"10 B001MAFitLgt_01.bmp @ REMOVED"}));
  EXPECT_TRUE(Os().Row(PlayableBmpView, 0).Red);
  EXPECT_EQ(rows(PlayableSkinsView), (std::vector<std::string>{bmpRow, sknRow}));
}

}  // namespace
}  // namespace pelagrim
