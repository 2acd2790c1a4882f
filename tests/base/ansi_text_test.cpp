#include <gtest/gtest.h>

#include "base/ansi_text.h"

namespace pelagrim {
namespace {

TEST(AnsiText, CaseMappingCoversTheAccentedRanges) {
  struct Case { unsigned char in, upper, lower; };
  const Case cases[] = {
      {'a', 'A', 'a'}, {'Z', 'Z', 'z'}, {'0', '0', '0'}, {'_', '_', '_'},
      {224, 192, 224}, {255, 223, 255}, {192, 192, 224}, {223, 223, 255},
      {0xD7, 0xD7, 0xF7},  // the multiplication sign is in the mapped range too
      {191, 191, 191}, {128, 128, 128},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<unsigned char>(UpperAnsi(static_cast<char>(c.in))), c.upper) << int(c.in);
    EXPECT_EQ(static_cast<unsigned char>(LowerAnsi(static_cast<char>(c.in))), c.lower) << int(c.in);
  }
  EXPECT_TRUE(EqualNoCase("b003fafit_01.bmp", "B003FAFIT_01.BMP"));
  EXPECT_FALSE(EqualNoCase("abc", "abcd"));
}

// Texts are upper-cased several bytes at a time: every byte value, at every
// place of texts shorter than a word, of whole words and of words with bytes
// left over, must come out as the byte-by-byte mapping gives it.
TEST(AnsiText, TextUpperCasingMatchesTheByteMapping) {
  for (std::size_t size = 1; size <= 19; ++size) {
    for (int c = 0; c < 256; ++c) {
      for (std::size_t at = 0; at < size; ++at) {
        std::string text(size, 'q');
        text[at] = static_cast<char>(c);
        std::string expected = text;
        for (char& e : expected) e = UpperAnsi(e);
        ASSERT_EQ(UpperAnsi(text), expected) << size << ": " << c << " at " << at;
        ASSERT_EQ(UpperCopy(text).View(), expected) << size << ": " << c << " at " << at;
      }
    }
  }
  EXPECT_EQ(UpperAnsi(""), "");
  // Neighbouring bytes near every boundary of the ranges, in one word.
  const std::string edges = "`az{\x7F\x80\xDF\xE0\xFF@AZ[";
  std::string expected = edges;
  for (char& e : expected) e = UpperAnsi(e);
  EXPECT_EQ(UpperAnsi(edges), expected);
  EXPECT_EQ(UpperAnsi(edges), "`AZ{\x7F\x80\xDF\xC0\xDF@AZ[");
}

TEST(AnsiText, PathParts) {
  EXPECT_EQ(FileNamePart("Skins\\B003FAFit_01.cmx"), "B003FAFit_01.cmx");
  EXPECT_EQ(FileNamePart("plain.bmp"), "plain.bmp");
  EXPECT_EQ(FolderPart("accessories\\x.bmp"), "accessories\\");
  EXPECT_EQ(FolderPart("x.bmp"), "");
  EXPECT_EQ(WithBackslash("D:"), "D:\\");
  EXPECT_EQ(WithBackslash("D:\\"), "D:\\");
  EXPECT_EQ(WithBackslash(""), "\\");
}

// The last backslash is looked for a word at a time from the end: in texts
// shorter than a word, of whole words and with bytes left over in front,
// wherever it stands, with another before it, and among bytes one bit away
// from a backslash, it must be the one a byte-by-byte search finds.
TEST(AnsiText, LastBackslashMatchesTheByteSearch) {
  const char fillers[] = {'q', '\x5D', '\x5B', '\xDC', '\x1C', '\0'};
  for (std::size_t size = 0; size <= 27; ++size) {
    for (const char filler : fillers) {
      for (std::size_t at = 0; at <= size; ++at) {
        std::string text(size, filler);
        if (at < size) text[at] = '\\';
        if (at >= 3) text[at - 3] = '\\';
        ASSERT_EQ(LastBackslash(text), text.rfind('\\')) << size << " " << int(filler) << " " << at;
      }
    }
  }
}

}  // namespace
}  // namespace pelagrim
