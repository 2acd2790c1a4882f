#include "formats/cmx_text.h"

#include <gtest/gtest.h>

namespace pelagrim {
namespace {

using Lines = std::vector<std::string>;

TEST(CmxText, SplitsLinesByTheFilesLastByte) {
  const struct {
    const char* what;
    std::string bytes;
    std::int32_t mode;
    Lines lines;
  } cases[] = {
      {"CR LF, terminated", "a\r\nb\r\n", LineEndStandard, {"a", "b"}},
      {"LF only, terminated", "//c\n\nb\n", LineEndStandard, {"//c", "", "b"}},
      {"mixed breaks", "a\rb\r\nc\nd\n", LineEndStandard, {"a", "b", "c", "d"}},
      {"CR LF, ends in 0", "a\r\nb\r\n0", LineEndCr, {"a", "b", "0"}},
      {"LF only, ends in 0", "a\nb\n0", LineEndCr, {"a", "b", "0"}},
      {"CR only", "a\rb\r\r", LineEndCr, {"a", "b", ""}},
      {"ends in a blank", "a\r\nb\r\n0 ", LineEndNone, {}},
      {"ends in a letter", "a\r\nb", LineEndNone, {}},
      {"empty", "", LineEndNone, {}},
      {"LF CR pairs", "a\n\rb\n\r\n", LineEndStandard, {"a", "", "b", ""}},
      {"CR only, ends in 0", "\r\r0", LineEndCr, {"", "", "0"}},
  };
  // Splitting into lines that held another file leaves nothing of it.
  Lines reused = {"left", "over", "from", "a longer file than any of these"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(LineEndModeOf(c.bytes), c.mode);
    EXPECT_EQ(SplitCmxText(c.bytes, LineEndModeOf(c.bytes)), c.lines);
    EXPECT_EQ(CmxLineCount(c.bytes, c.mode), c.lines.size());
    SplitCmxTextInto(c.bytes, c.mode, reused);
    EXPECT_EQ(reused, c.lines);
  }
}

// Lines are counted several bytes at a time: every text of up to ten CR, LF
// and "0" bytes, and texts of up to 24 bytes with two line ends at any two
// places (a CR LF across every word edge among them), count as many lines as
// splitting them makes.
TEST(CmxText, CountsTheLinesTheSplitMakes) {
  auto check = [](const std::string& text) {
    const std::int32_t mode = LineEndModeOf(text);
    ASSERT_EQ(CmxLineCount(text, mode), SplitCmxText(text, mode).size())
        << testing::PrintToString(text);
  };
  std::string text;
  for (std::size_t size = 0, combinations = 1; size <= 10; ++size, combinations *= 3) {
    text.resize(size);
    for (std::size_t n = 0; n < combinations; ++n) {
      for (std::size_t k = 0, rest = n; k < size; ++k, rest /= 3) text[k] = "0\r\n"[rest % 3];
      check(text);
    }
  }
  for (std::size_t size = 0; size <= 24; ++size) {
    for (std::size_t first = 0; first <= size; ++first) {
      for (std::size_t second = first; second <= size; ++second) {
        for (const char* ends : {"\r\r", "\r\n", "\n\r", "\n\n"}) {
          text.assign(size, '0');
          if (first < size) text[first] = ends[0];
          if (second < size && second != first) text[second] = ends[1];
          check(text);
        }
      }
    }
  }
}

TEST(CmxText, WritesEveryLineWithCrLf) {
  EXPECT_EQ(JoinCmxText({"//CMX", "", "0"}), "//CMX\r\n\r\n0\r\n");
  EXPECT_EQ(JoinCmxText({}), "");
}

}  // namespace
}  // namespace pelagrim
