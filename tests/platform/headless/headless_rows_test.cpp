/*
 * Checks that HeadlessRows hands back list rows exactly as they were stored, whether pushed,
 * replaced in place with Set, or made on demand by a RowSource given through SetSource. Replacing
 * one row must not disturb its neighbour, and ReadInto must overwrite every field of a row the
 * caller reuses. SetSource drops the rows held before it and yields as many source rows as asked.
 * Rows changed with Set win over the source, and push_back adds rows behind the source rows. A
 * second SetSource forgets those changes and the added rows.
 */
#include "platform/headless/headless_rows.h"

#include <gtest/gtest.h>

namespace pelagrim {
namespace {

ListRow MakeRow(int icon, const std::string& a, const std::string& b, bool red) {
  ListRow row;
  row.IconId = icon;
  row.Column1 = a;
  row.Column2 = b;
  row.Red = red;
  return row;
}

void ExpectRow(const ListRow& got, const ListRow& want) {
  EXPECT_EQ(got.IconId, want.IconId);
  EXPECT_EQ(got.Column1, want.Column1);
  EXPECT_EQ(got.Column2, want.Column2);
  EXPECT_EQ(got.Red, want.Red);
}

TEST(HeadlessRowsTest, GivesBackEachRowAsStored) {
  HeadlessRows rows;
  const ListRow first = MakeRow(1, "B001FAFITLGT_A_LONG_TEXTURE_NAME.bmp", "skins01.far", false);
  const ListRow second = MakeRow(2, "", "GameData\\Skins\\", true);
  rows.push_back(first);
  rows.push_back(second);
  ASSERT_EQ(rows.size(), 2u);
  ExpectRow(rows[0], first);
  ExpectRow(rows[1], second);
}

TEST(HeadlessRowsTest, ReplacedRowsLeaveTheirNeighboursAlone) {
  HeadlessRows rows;
  rows.push_back(MakeRow(1, "ABCDEFGH.bmp", "a.far", false));
  rows.push_back(MakeRow(1, "NEXT.bmp", "b.far", false));
  // Shorter texts than before, then longer ones.
  const ListRow shorter = MakeRow(3, "AB.bmp", "REMOVED", true);
  rows.Set(0, shorter);
  ExpectRow(rows[0], shorter);
  const ListRow longer = MakeRow(4, "A_MUCH_LONGER_NAME_THAN_BEFORE.bmp", "GameData\\Skins\\", false);
  rows.Set(0, longer);
  ExpectRow(rows[0], longer);
  ExpectRow(rows[1], MakeRow(1, "NEXT.bmp", "b.far", false));
  ListRow reused = MakeRow(9, "old text", "old text", true);
  // reused starts with every field different from row 1, so any field ReadInto failed to write
  // would show.
  rows.ReadInto(1, reused);
  ExpectRow(reused, MakeRow(1, "NEXT.bmp", "b.far", false));
  rows.clear();
  EXPECT_EQ(rows.size(), 0u);
}

/// Numbered rows, made when they are asked for.
class NumberedRows : public RowSource {
 public:
  void RowAt(int index, ListRow& row) const override {
    // Only row 1 is red, which lets a test tell a row as the source gives it from a copy changed
    // with Set.
    row = MakeRow(index, "given" + std::to_string(index), "Skins\\", index == 1);
  }
};

TEST(HeadlessRowsTest, TakesRowsFromASourceKeepsTheChangedOnesAndAddsItsOwnBehind) {
  const NumberedRows source;
  HeadlessRows rows;
  rows.push_back(MakeRow(9, "dropped", "", false));
  rows.SetSource(&source, 3);
  rows.push_back(MakeRow(9, "own", "", false));
  ASSERT_EQ(rows.size(), 4u);
  ExpectRow(rows[1], MakeRow(1, "given1", "Skins\\", true));
  ExpectRow(rows[3], MakeRow(9, "own", "", false));
  const ListRow marked = MakeRow(2, "given2", "REMOVED", true);
  rows.Set(2, marked);
  rows.Set(3, MakeRow(8, "own again", "", false));
  ExpectRow(rows[2], marked);
  ExpectRow(rows[1], MakeRow(1, "given1", "Skins\\", true));
  ExpectRow(rows[3], MakeRow(8, "own again", "", false));
  // A new source comes without the rows changed over the old one.
  rows.SetSource(&source, 3);
  ASSERT_EQ(rows.size(), 3u);
  ExpectRow(rows[2], MakeRow(2, "given2", "Skins\\", false));
  rows.clear();
  EXPECT_EQ(rows.size(), 0u);
}

}  // namespace
}  // namespace pelagrim
