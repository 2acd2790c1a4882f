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

TEST(CmxText, WritesEveryLineWithCrLf) {
  EXPECT_EQ(JoinCmxText({"//CMX", "", "0"}), "//CMX\r\n\r\n0\r\n");
  EXPECT_EQ(JoinCmxText({}), "");
}

}  // namespace
}  // namespace pelagrim
