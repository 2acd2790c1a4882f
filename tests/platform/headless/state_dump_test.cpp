/*
 * Checks the headless state dump by name. Each name in the table must be a known field and print
 * the given text, or print nothing where the value is nullptr, and each name in the second list
 * must be unknown. Names are bare and case-sensitive, with a bracketed index for lists and a dot
 * for a member of a place.
 */
#include "platform/headless/state_dump.h"

#include <gtest/gtest.h>

namespace pelagrim {
namespace {

TEST(StateDumpTest, PrintsFieldsOfTheStateAndItsRecordsByBareName) {
  ProgramState s;
  s.GameFolder = "C:\\Games\\The Sims\\";
  s.VersionText = " version 2.31 \xDF";
  s.ListShown = 4;
  s.MainPlace = WindowPlace{-4, 30, 500, 410};
  s.ProgressValue = 2.5f;
  s.StartDate = LocalTime{2026, 9, 17, 8, 5, 0};
  s.Catalogue.CmxCount = 12;
  s.Catalogue.FolderList = {"GameData\\Skins\\", "ExpansionPack\\Skins\\"};
  s.Check.CheckTitle = "Bad Cmx \"Files\"";
  s.Search.WantFar = false;
  s.Search.SkinType = SkinTypeChoice::Girl;
  s.Search.SearchResults.push_back(SearchResult{"a.bmp", "x.far", 10});
  s.MonthNames[9] = "Sept";
  // Strings print quoted with QuoteText's escapes, bools as 0 or 1, enums as their number, floats
  // with six decimals and dates zero-padded. A list named without an index prints its count, so
  // FolderList gives 2 and the empty CmxList gives 0.
  const struct {
    const char* name;
    const char* value;  // nullptr: no such element
  } cases[] = {
      {"GameFolder", "\"C:\\Games\\The Sims\\\""},
      {"VersionText", "\" version 2.31 \\xDF\""},
      {"ListShown", "4"},
      {"MainPlace", "-4,30,500,410"},
      {"MainPlace.Width", "500"},
      {"ProgressValue", "2.500000"},
      {"StartDate", "2026-09-17 08:05:00"},
      {"CmxCount", "12"},
      {"CheckTitle", "\"Bad Cmx \\\"Files\\\"\""},
      {"WantFar", "0"},
      {"SkinType", "6"},
      {"FolderList", "2"},
      {"FolderList[1]", "\"ExpansionPack\\Skins\\\""},
      {"FolderList[2]", nullptr},
      {"MonthNames[9]", "\"Sept\""},
      {"SearchResults[0]", "Name=\"a.bmp\" FoundIn=\"x.far\" Icon=10"},
      {"CmxList", "0"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(KnownStateField(c.name)) << c.name;
    const auto value = StateFieldValue(s, c.name);
    // FolderList[2] is a known name past the two folders, so it yields no value rather than being
    // rejected.
    EXPECT_EQ(value.has_value(), c.value != nullptr) << c.name;
    if (value && c.value) {
      EXPECT_EQ(*value, c.value) << c.name;
    }
  }
  // Rejected here are a record-qualified name, wrong case, an index on CmxList or on a plain
  // string, a non-numeric or negative index, and the empty name.
  for (const char* unknown : {"Catalogue.CmxCount", "cmxcount", "CmxList[0]", "FolderList[x]",
                              "FolderList[-1]", "GameFolder[0]", ""}) {
    EXPECT_FALSE(KnownStateField(unknown)) << unknown;
  }
}

}  // namespace
}  // namespace pelagrim
