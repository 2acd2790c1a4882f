/*
 * Tests BlockList<std::string>, a sequence kept in blocks of kBlockSize entries. The first test
 * fills it across several blocks, checks that the first entry's address stays the same, then walks
 * resize and pop_back down and up across block edges. The second test covers copy, move,
 * assignment, clear and the iterators with standard algorithms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/block_list.h"

namespace pelagrim {
namespace {

using Texts = BlockList<std::string>;
constexpr std::size_t kBlock = Texts::kBlockSize;

// Each index gives a different value, so an entry read from the wrong place fails the comparison.
std::string Text(std::size_t i) { return "entry " + std::to_string(i) + std::string(20, 'x'); }

// Entries added across several blocks keep their place, order and value;
// shortening and growing again across block edges leaves the right ones.
TEST(BlockList, GrowsWithoutMovingEntriesAndShrinksAcrossBlocks) {
  Texts list;
  list.push_back(Text(0));
  // The address is taken before 3 * kBlock + 4 more entries are added, so the equality below shows
  // that growth never moves an existing entry.
  const std::string* first = &list[0];
  for (std::size_t i = 1; i < 3 * kBlock + 5; ++i) list.emplace_back(Text(i));
  EXPECT_EQ(first, &list[0]);
  ASSERT_EQ(list.size(), 3 * kBlock + 5);
  std::size_t i = 0;
  for (const std::string& e : list) EXPECT_EQ(e, Text(i++));
  EXPECT_EQ(list.back(), Text(3 * kBlock + 4));

  // Worked through the sizes 2K, K-1, K+1, 0, 2: kept becomes 2K, K-1, K-1, 0, 0, so after growing
  // to K+1 the entries K-1 and K must be empty strings.
  std::size_t kept = list.size();  // entries before this are the first ones
  for (const std::size_t size : {2 * kBlock, kBlock - 1, kBlock + 1, std::size_t{0}, std::size_t{2}}) {
    list.resize(size);
    kept = std::min(kept, size);
    ASSERT_EQ(list.size(), size);
    for (std::size_t k = 0; k < size; ++k) {
      ASSERT_EQ(list[k], k < kept ? Text(k) : std::string()) << size << " " << k;
    }
  }
  list.resize(kBlock + 1);
  // Resizing from 2 to kBlock + 1 and popping one leaves kBlock entries, the last of them empty
  // from growth.
  list.pop_back();
  EXPECT_EQ(list.size(), kBlock);
  EXPECT_EQ(list.back(), std::string());
}

TEST(BlockList, CopiesMovesAndWorksWithAlgorithms) {
  Texts list{"c", "a", "b"};
  for (std::size_t i = 0; i < kBlock; ++i) list.push_back("z");
  Texts copy = list;
  Texts moved = std::move(list);
  EXPECT_TRUE(list.empty());  // NOLINT(bugprone-use-after-move): a moved list is empty
  ASSERT_EQ(copy.size(), moved.size());
  EXPECT_TRUE(std::equal(copy.begin(), copy.end(), moved.begin()));
  // std::sort needs random-access iterators, so begin() + 3 and sorting only the first three
  // entries exercise that.
  std::sort(moved.begin(), moved.begin() + 3);
  EXPECT_EQ(moved[0] + moved[1] + moved[2], "abc");
  // Sorting the moved list must not change copy, so the copy owns its own entries.
  EXPECT_EQ(copy[0], "c");
  const Texts& readOnly = moved;
  Texts::const_iterator found = std::find(readOnly.begin(), readOnly.end(), "b");
  EXPECT_EQ(found - readOnly.begin(), 1);
  // Copy assignment replaces the cleared-out contents with the sorted order, so "a" comes first.
  copy = moved;
  EXPECT_EQ(copy[0], "a");
  copy.clear();
  EXPECT_TRUE(copy.empty());
}

}  // namespace
}  // namespace pelagrim
