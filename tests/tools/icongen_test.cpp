// The icon generator: every icon the program loads exists, its first
// picture has the size the program relies on, and the files are well formed.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "icongen/ico_file.h"
#include "icongen/pictures.h"

namespace {

// Reads a little-endian 32-bit value. The top byte is widened to uint32 before its shift, so a
// byte of 0x80 or more doesn't shift into an int's sign bit.
std::uint32_t Read32(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint8_t>(bytes[at + 2]) << 16 |
         static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 3])) << 24;
}

std::uint16_t Read16(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                    static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

// Draws the icon once for each entry of Sizes, in that order, and encodes all the pictures into
// one ICO file.
std::string Encode(const icongen::IconPicture& icon) {
  std::vector<icongen::Canvas> pictures;
  for (int size : icon.Sizes) {
    icongen::Canvas canvas(size);
    icon.Draw(canvas);
    pictures.push_back(canvas);
  }
  return icongen::EncodeIco(pictures);
}

/// Opaque pixels of picture `index` of an encoded icon.
int OpaquePixels(const std::string& ico, int index) {
  // Each directory entry is 16 bytes and follows the 6-byte header. Its first byte is the width,
  // and its 4 bytes at 12 hold the picture's offset. Pixels follow the 40-byte bitmap header at 4
  // bytes each, and a pixel counts as opaque when its fourth byte, the alpha, is nonzero.
  std::size_t entry = 6 + 16 * index;
  int size = static_cast<std::uint8_t>(ico[entry]);
  std::size_t data = Read32(ico, entry + 12);
  int opaque = 0;
  for (int i = 0; i < size * size; ++i)
    if (static_cast<std::uint8_t>(ico[data + 40 + i * 4 + 3]) != 0) ++opaque;
  return opaque;
}

}  // namespace

TEST(IconGenerator, EveryProgramIconHasItsSize) {
  // Comparing whole maps means that an icon missing from ProgramIcons fails, and so does an extra
  // one. The application icon is left out.
  const std::map<int, int> firstSize = {
      {10, 16}, {11, 32}, {12, 16}, {13, 16}, {14, 16}, {15, 16}, {16, 48}, {17, 16},
      {18, 32}, {19, 48}, {20, 48}, {21, 16}, {22, 32}, {23, 32}, {24, 32}, {25, 16},
      {26, 16}, {27, 16}, {28, 32}, {29, 32}, {30, 32}, {31, 16}, {32, 32}};
  std::map<int, int> found;
  for (const icongen::IconPicture& icon : icongen::ProgramIcons())
    if (icon.Id != icongen::kApplicationIconId) found[icon.Id] = icon.Sizes.front();
  EXPECT_EQ(found, firstSize);
}

TEST(IconGenerator, FilesAreWellFormed) {
  for (const icongen::IconPicture& icon : icongen::ProgramIcons()) {
    SCOPED_TRACE(icon.Id);
    std::string ico = Encode(icon);
    ASSERT_GE(ico.size(), 6u);
    EXPECT_EQ(Read16(ico, 0), 0);
    EXPECT_EQ(Read16(ico, 2), 1);  // icon, not cursor
    ASSERT_EQ(Read16(ico, 4), icon.Sizes.size());
    std::size_t end = 6 + 16 * icon.Sizes.size();
    for (std::size_t i = 0; i < icon.Sizes.size(); ++i) {
      std::size_t entry = 6 + 16 * i;
      int size = icon.Sizes[i];
      EXPECT_EQ(static_cast<std::uint8_t>(ico[entry]), size);
      std::size_t length = Read32(ico, entry + 8), offset = Read32(ico, entry + 12);
      EXPECT_EQ(offset, end) << "pictures follow each other";
      ASSERT_LE(offset + length, ico.size());
      EXPECT_EQ(Read32(ico, offset + 4), static_cast<std::uint32_t>(size));
      EXPECT_EQ(Read32(ico, offset + 8), static_cast<std::uint32_t>(2 * size))
          << "colour and mask halves";
      // Mask rows hold one bit per pixel, padded to 4 bytes. A 16-pixel picture therefore takes 4
      // bytes a row, giving a length of 40 + 1024 + 64 = 1128.
      std::size_t maskRow = (size + 31) / 32 * 4;
      EXPECT_EQ(length, 40 + 4u * size * size + maskRow * size);
      end = offset + length;
    }
    // Nothing may follow the last picture.
    EXPECT_EQ(end, ico.size());
  }
}

TEST(IconGenerator, OnlyTheEmptyPictureIsEmpty) {
  for (const icongen::IconPicture& icon : icongen::ProgramIcons()) {
    std::string ico = Encode(icon);
    for (std::size_t i = 0; i < icon.Sizes.size(); ++i) {
      // Icon 27 must be fully transparent. Every other picture needs more opaque pixels than its
      // side length, for example over 16 for a 16-pixel picture.
      if (icon.Id == 27)
        EXPECT_EQ(OpaquePixels(ico, static_cast<int>(i)), 0);
      else
        EXPECT_GT(OpaquePixels(ico, static_cast<int>(i)), icon.Sizes[i]) << icon.Id;
    }
  }
}
