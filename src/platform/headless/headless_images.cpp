// Headless images: BMP headers are checked and the picture's size kept; the
// pixels themselves are never needed without a display.

#include <cstdint>

#include "platform/headless/bmp_header.h"
#include "platform/headless/headless_platform.h"

namespace pelagrim {

namespace {

// The file header comes first and the info header starts right after it, at byte 14, so every
// offset read below counts from the start of the file.
constexpr std::int64_t kFileHeaderSize = 14;
// Widths and heights above this are refused, as are zero widths and heights.
constexpr std::int64_t kMaxSide = 32767;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kBitFields = 3;

// Reads little-endian. Each byte goes through unsigned char first, so bytes above 0x7F are not
// sign-extended into the high bits. The caller must make sure at + 1 is inside b.
std::uint32_t Read16(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8;
}

std::uint32_t Read32(std::string_view b, std::size_t at) { return Read16(b, at) | Read16(b, at + 2) << 16; }

// Size 12 is the core header, read with its own 16-bit layout. The other sizes share the fields
// read at offsets 18 to 33.
bool KnownInfoSize(std::uint32_t size) {
  return size == 12 || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

bool KnownDepth(std::uint32_t bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

}  // namespace

bool ParseBmpHeader(std::string_view bytes, int& width, int& height) {
  width = height = 0;
  // Both sizes are zeroed first, so a caller sees 0 by 0 on any failure. The 26-byte minimum
  // covers the file header plus a 12-byte core header, so the info size and the core fields can be
  // read before the info size is known.
  if (bytes.size() < kFileHeaderSize + 12 || bytes[0] != 'B' || bytes[1] != 'M') return false;
  const std::uint32_t infoSize = Read32(bytes, 14);
  if (!KnownInfoSize(infoSize) || static_cast<std::int64_t>(bytes.size()) < kFileHeaderSize + infoSize) {
    return false;
  }
  std::int64_t w = 0, h = 0;
  std::uint32_t bits = 0, compression = kUncompressed;
  if (infoSize == 12) {  // the OS/2 1.x core header: 16-bit sizes, no compression
    w = Read16(bytes, 18);
    h = Read16(bytes, 20);
    bits = Read16(bytes, 24);
  } else {
    // Going through int32 keeps a negative height negative, so the top-down case below can see it.
    w = static_cast<std::int32_t>(Read32(bytes, 18));
    h = static_cast<std::int32_t>(Read32(bytes, 22));
    bits = Read16(bytes, 28);
    compression = Read32(bytes, 30);
  }
  if (h < 0) h = -h;  // top-down rows
  if (w <= 0 || w > kMaxSide || h == 0 || h > kMaxSide || !KnownDepth(bits)) return false;
  const bool fieldsAllowed = bits == 16 || bits == 32;
  if (compression != kUncompressed && !(compression == kBitFields && fieldsAllowed)) return false;
  const std::int64_t pixelOffset = Read32(bytes, 10);
  // Each row is padded to a multiple of 4 bytes. For example, w=3 at 24 bits gives (72+31)/32*4 =
  // 12 bytes, which is 9 of pixels and 3 of padding. Using int64 keeps rowBytes * h from
  // overflowing, even at 32767 by 32767 and 32 bits.
  const std::int64_t rowBytes = (w * bits + 31) / 32 * 4;
  if (pixelOffset < kFileHeaderSize + infoSize) return false;
  if (pixelOffset + rowBytes * h > static_cast<std::int64_t>(bytes.size())) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}


Image HeadlessPlatform::LoadImageMemory(const std::string& bytes) {
  Image image;
  // On failure no handle is taken and the caller gets a default Image.
  if (!ParseBmpHeader(bytes, image.Width, image.Height)) return Image{};
  image.Handle = nextImage_++;
  images_[image.Handle] = image;
  return image;
}

Image HeadlessPlatform::LoadImageFile(const std::string& path) {
  const int handle = OpenRead(path);
  if (handle == 0) return Image{};
  // The buffer is sized from FileSize, then cut down to what ReadAt returned, so the header checks
  // see only the bytes actually read.
  std::string bytes(static_cast<std::size_t>(FileSize(handle)), '\0');
  const std::int64_t got = ReadAt(handle, 0, bytes.data(), static_cast<std::int64_t>(bytes.size()));
  Close(handle);
  bytes.resize(static_cast<std::size_t>(got));
  return LoadImageMemory(bytes);
}

// Erasing a handle that is not held changes nothing.
void HeadlessPlatform::FreeImage(const Image& image) { images_.erase(image.Handle); }

}  // namespace pelagrim
