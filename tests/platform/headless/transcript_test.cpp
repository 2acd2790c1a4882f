/*
 * Checks the text quoting and colour formatting that the headless transcript prints.
 */
#include "platform/headless/transcript.h"

#include <gtest/gtest.h>

namespace pelagrim {
namespace {

// Quote, CR, LF and tab get backslash escapes, and other bytes below space or from 0x7F up become
// upper-case \xHH. Backslashes, spaces and other printable bytes stay as they are.
TEST(TranscriptTest, QuotesEveryByteThatIsNotPlainText) {
  const struct {
    std::string in;
    const char* out;
  } cases[] = {
      {"", "\"\""},
      {"C:\\Games\\The Sims\\", "\"C:\\Games\\The Sims\\\""},  // backslashes stay
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"a\r\nb\tc", "\"a\\r\\nb\\tc\""},
      {" version 2.31 \xDF", "\" version 2.31 \\xDF\""},
      {std::string("\x00\x1F\x7F\x80", 4), "\"\\x00\\x1F\\x7F\\x80\""},
      {"~ !", "\"~ !\""},
  };
  for (const auto& c : cases) EXPECT_EQ(QuoteText(c.in), c.out);
}

TEST(TranscriptTest, ColoursAreSixUpperCaseHexDigits) {
  EXPECT_EQ(HexColour(0x00C000), "00C000");
  EXPECT_EQ(HexColour(0xABCDEF), "ABCDEF");
  EXPECT_EQ(HexColour(0), "000000");
}

}  // namespace
}  // namespace pelagrim
