/*
 * Checks ParseBmpHeader against BMP files built in memory. Bmp writes the little-endian file
 * header, then either a 12-byte core header or a longer info header, then a zero-filled palette
 * and pixel area. The single table-driven test expects the parser to report width and height for
 * each known header size, and to return false with both set to 0 for each broken case.
 */
#include "platform/headless/bmp_header.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace pelagrim {
namespace {

// Stores the low 16 bits of v little-endian at byte offset at; Put32 writes the low half, then the
// high half.
void Put16(std::string& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<char>(v & 255);
  b[at + 1] = static_cast<char>((v >> 8) & 255);
}
void Put32(std::string& b, std::size_t at, std::uint32_t v) {
  Put16(b, at, v & 0xFFFF);
  Put16(b, at + 2, v >> 16);
}

/// A BMP with the given info header size, size, depth and compression; the
/// pixel rows follow the header (and a 256-colour palette for 8 bits).
std::string Bmp(std::uint32_t info, std::int32_t w, std::int32_t h, std::uint32_t bits,
                std::uint32_t compression = 0) {
  const std::uint32_t palette = bits == 8 ? 1024 : 0;
  const std::uint32_t offset = 14 + info + palette;
  // Uses the absolute value so that a negative height (top-down rows) still sizes the pixel area.
  const auto side = [](std::int32_t v) { return static_cast<std::uint32_t>(v < 0 ? -v : v); };
  // Rows are padded to a multiple of four bytes: width 10 at 24 bits gives (240 + 31) / 32 * 4 =
  // 32 bytes.
  const std::uint32_t row = (side(w) * bits + 31) / 32 * 4;
  std::string b(offset + row * side(h), '\0');
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 2, static_cast<std::uint32_t>(b.size()));
  Put32(b, 10, offset);
  Put32(b, 14, info);
  if (info == 12) {
    // The core header has 16-bit width and height fields and no compression field.
    Put16(b, 18, static_cast<std::uint32_t>(w));
    Put16(b, 20, static_cast<std::uint32_t>(h));
    Put16(b, 22, 1);
    Put16(b, 24, bits);
  } else {
    Put32(b, 18, static_cast<std::uint32_t>(w));
    Put32(b, 22, static_cast<std::uint32_t>(h));
    Put16(b, 26, 1);
    Put16(b, 28, bits);
    Put32(b, 30, compression);
  }
  return b;
}

TEST(BmpHeaderTest, AcceptsTheKnownHeadersAndRejectsBrokenOnes) {
  std::string truncated = Bmp(40, 64, 64, 8);
  // Now one byte short of the pixel data the header implies.
  truncated.resize(truncated.size() - 1);
  std::string notBm = Bmp(40, 8, 8, 24);
  notBm[1] = 'A';
  const struct {
    const char* what;
    std::string bytes;
    int width, height;  // 0 x 0: rejected
  } cases[] = {
      {"core header", Bmp(12, 32, 16, 8), 32, 16},
      {"info header", Bmp(40, 128, 64, 8), 128, 64},
      {"top-down", Bmp(40, 10, -20, 24), 10, 20},
      {"v2 header", Bmp(52, 4, 4, 16), 4, 4},
      {"v3 header", Bmp(56, 4, 4, 32, 3), 4, 4},
      {"v4 header", Bmp(108, 1, 1, 1), 1, 1},
      {"v5 header", Bmp(124, 3, 3, 4), 3, 3},
      {"odd info size", Bmp(64, 8, 8, 8), 0, 0},
      {"zero width", Bmp(40, 0, 8, 8), 0, 0},
      {"negative width", Bmp(40, -8, 8, 24), 0, 0},
      {"zero height", Bmp(40, 8, 0, 8), 0, 0},
      {"bit depth 7", Bmp(40, 8, 8, 7), 0, 0},
      {"run-length coded", Bmp(40, 8, 8, 8, 1), 0, 0},
      {"bit fields on 8 bits", Bmp(40, 8, 8, 8, 3), 0, 0},
      {"pixels cut short", truncated, 0, 0},
      {"no BM", notBm, 0, 0},
      {"too short", "BM", 0, 0},
  };
  for (const auto& c : cases) {
    int w = -1, h = -1;
    // Success is expected exactly when a nonzero width is listed, and a rejection must still
    // overwrite the -1 starting values with 0.
    EXPECT_EQ(ParseBmpHeader(c.bytes, w, h), c.width != 0) << c.what;
    EXPECT_EQ(w, c.width) << c.what;
    EXPECT_EQ(h, c.height) << c.what;
  }
}

}  // namespace
}  // namespace pelagrim
