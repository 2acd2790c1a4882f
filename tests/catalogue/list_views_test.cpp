/*
 * Checks that ProgressPercent truncates Value / Total × 100 to a whole percent within 0 to 100: 2
 * / 3 gives 66, not 67, 12 / 10 is held at 100, and a zero total, a negative value or NaN all give
 * 0.
 */
#include "catalogue/list_views.h"

#include <gtest/gtest.h>

#include <limits>

namespace pelagrim {
namespace {

TEST(ProgressPercentTest, TruncatesAndStaysWithinTheBar) {
  const struct {
    float Value, Total;
    int Want;
  } cases[] = {
      {0, 10, 0},    {1, 3, 33},   {2, 3, 66},  {57, 100, 57}, {10, 10, 100},
      {12, 10, 100}, {0, 0, 0},    {5, 0, 0},   {-1, 10, 0},
      {std::numeric_limits<float>::quiet_NaN(), 10, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProgressPercent(c.Value, c.Total), c.Want) << c.Value << " / " << c.Total;
  }
}

}  // namespace
}  // namespace pelagrim
