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

TEST(AnsiText, PathParts) {
  EXPECT_EQ(FileNamePart("Skins\\B003FAFit_01.cmx"), "B003FAFit_01.cmx");
  EXPECT_EQ(FileNamePart("plain.bmp"), "plain.bmp");
  EXPECT_EQ(FolderPart("accessories\\x.bmp"), "accessories\\");
  EXPECT_EQ(FolderPart("x.bmp"), "");
  EXPECT_EQ(WithBackslash("D:"), "D:\\");
  EXPECT_EQ(WithBackslash("D:\\"), "D:\\");
  EXPECT_EQ(WithBackslash(""), "\\");
}

}  // namespace
}  // namespace pelagrim
