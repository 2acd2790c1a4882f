// BMP pictures: loaded from a file or decoded from memory into DIB
// sections, which picture controls and the clipboard take.

#include "platform/win32/win32_platform.h"

#include <cstring>

namespace pelagrim {
namespace {

// Bounds for width and height, plus a cap on their product of 64 × 1024 × 1024 = 67,108,864
// pixels, all checked before any memory is allocated.
constexpr int kMaxSide = 32767;
constexpr std::int64_t kMaxPixels = 64LL * 1024 * 1024;

// Reads a little-endian 32-bit value; the caller must have checked that four bytes exist at that
// position. The top byte is widened to 32 bits unsigned before the shift, so shifting by 24 stays
// out of the sign bit of int.
std::uint32_t U32(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint8_t>(bytes[at + 2]) << 16 |
         static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 3])) << 24;
}

// Reads a little-endian 16-bit value; two bytes must exist at that position.
std::uint16_t U16(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                    static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

/// A BITMAPINFO with room for a full colour table or three bit masks.
struct InfoBuffer {
  // Header comes first, so the object's address can serve as a BITMAPINFO. Colours holds up to 256
  // palette entries, or for BI_BITFIELDS the three masks copied as 12 raw bytes.
  BITMAPINFOHEADER Header{};
  RGBQUAD Colours[256]{};
  BITMAPINFO* Info() { return reinterpret_cast<BITMAPINFO*>(this); }
};

/// What the header of a BMP held in memory says, checked against its length.
struct ParsedBmp {
  InfoBuffer Source;  // as stored (compression included)
  // Position of the first pixel byte within the whole byte string.
  std::size_t BitsOffset = 0;
  // Bytes of pixel data used: for RLE the packed length, otherwise stride × height.
  std::size_t BitsSize = 0;
};

// Copies count table entries of entrySize bytes: 3 for the 12-byte core header, 4 otherwise. Each
// is taken as blue, green, red with the fourth byte set to 0. The call fails for more than 256
// entries or for a table that runs past the data.
bool ReadColourTable(const std::string& bytes, std::size_t at, std::size_t count,
                     std::size_t entrySize, InfoBuffer& info) {
  if (count > 256 || at + count * entrySize > bytes.size()) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const char* entry = bytes.data() + at + i * entrySize;
    info.Colours[i] = RGBQUAD{static_cast<BYTE>(entry[0]), static_cast<BYTE>(entry[1]),
                              static_cast<BYTE>(entry[2]), 0};
  }
  return true;
}

// Accepts the 12-byte core header or any header of 40 bytes or more, and always fills a 40-byte
// BITMAPINFOHEADER with the result. Fields a core header lacks stay 0.
bool ParseBmp(const std::string& bytes, ParsedBmp& bmp) {
  // Needs the 14-byte file header plus 12 header bytes, enough for the core fields. Longer headers
  // are covered by the 14 + headerSize check below, which reaches offset 54.
  if (bytes.size() < 14 + 12 || bytes[0] != 'B' || bytes[1] != 'M') return false;
  std::uint32_t headerSize = U32(bytes, 14);
  // Summed in 64 bits: a 32-bit size_t would wrap for a size near 4 GB.
  if (headerSize != 12 && (headerSize < 40 || 14 + std::uint64_t{headerSize} > bytes.size()))
    return false;
  BITMAPINFOHEADER& h = bmp.Source.Header;
  h.biSize = sizeof(BITMAPINFOHEADER);
  h.biPlanes = 1;
  std::size_t entrySize = 4;
  if (headerSize == 12) {
    h.biWidth = U16(bytes, 18);
    // The core header's height is a signed 16-bit value, so 0xFFFF reads as -1, a top-down
    // picture.
    h.biHeight = static_cast<std::int16_t>(U16(bytes, 20));
    h.biBitCount = U16(bytes, 24);
    h.biCompression = BI_RGB;
    entrySize = 3;
  } else {
    h.biWidth = static_cast<LONG>(U32(bytes, 18));
    h.biHeight = static_cast<LONG>(U32(bytes, 22));
    h.biBitCount = U16(bytes, 28);
    h.biCompression = U32(bytes, 30);
    h.biSizeImage = U32(bytes, 34);
    h.biClrUsed = U32(bytes, 46);
  }
  int bits = h.biBitCount;
  bool knownDepth = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
  bool rle = h.biCompression == BI_RLE8 || h.biCompression == BI_RLE4;
  bool knownCompression = h.biCompression == BI_RGB ||
                          (h.biCompression == BI_RLE8 && bits == 8) ||
                          (h.biCompression == BI_RLE4 && bits == 4) ||
                          (h.biCompression == BI_BITFIELDS && (bits == 16 || bits == 32));
  // Negated in 64 bits, as the lowest 32-bit height has no positive twin.
  std::int64_t height = h.biHeight < 0 ? -std::int64_t{h.biHeight} : h.biHeight;
  // A negative height means rows are stored top-down, which RLE data may not be. Width and height
  // are each limited to kMaxSide, and their product to kMaxPixels.
  if (!knownDepth || !knownCompression || h.biWidth <= 0 || h.biWidth > kMaxSide ||
      height == 0 || height > kMaxSide || std::int64_t{h.biWidth} * height > kMaxPixels ||
      (rle && h.biHeight < 0))
    return false;

  std::size_t tableAt = 14 + headerSize;
  std::size_t tableEnd = tableAt;
  if (bits <= 8) {
    // biClrUsed of 0 means a full table of 1 << bits entries: 2 for 1 bit, 256 for 8 bits.
    std::size_t count = h.biClrUsed ? h.biClrUsed : (1u << bits);
    if (!ReadColourTable(bytes, tableAt, count, entrySize, bmp.Source)) return false;
    h.biClrUsed = static_cast<DWORD>(count);
    tableEnd += count * entrySize;
  } else if (h.biCompression == BI_BITFIELDS) {
    // The three masks follow a plain 40-byte header; larger headers hold them.
    std::size_t masksAt = headerSize == 40 ? tableAt : 14 + 40;
    if (masksAt + 12 > bytes.size()) return false;
    std::memcpy(bmp.Source.Colours, bytes.data() + masksAt, 12);
    if (headerSize == 40) tableEnd += 12;
    h.biClrUsed = 0;
  } else {
    h.biClrUsed = 0;
  }

  std::uint32_t offset = U32(bytes, 10);
  // The stored pixel offset is used only if it lies past the table and inside the data; otherwise
  // the pixels are taken to start right after the table.
  bmp.BitsOffset = (offset >= tableEnd && offset < bytes.size()) ? offset : tableEnd;
  if (bmp.BitsOffset >= bytes.size()) return false;
  std::size_t available = bytes.size() - bmp.BitsOffset;
  if (rle) {
    // Uses the stored packed size when it is nonzero and smaller than what remains; otherwise all
    // remaining bytes are used.
    bmp.BitsSize = (h.biSizeImage && h.biSizeImage < available) ? h.biSizeImage : available;
    h.biSizeImage = static_cast<DWORD>(bmp.BitsSize);
    return true;
  }
  // Each row is padded to a multiple of 4 bytes. At width 3 and 24 bits, (72 + 31) / 32 = 3 words,
  // so 12 bytes per row: 9 used and 3 padding.
  std::int64_t stride = ((std::int64_t{h.biWidth} * bits + 31) / 32) * 4;
  std::int64_t needed = stride * height;
  if (needed > static_cast<std::int64_t>(available)) return false;
  bmp.BitsSize = static_cast<std::size_t>(needed);
  h.biSizeImage = static_cast<DWORD>(needed);
  return true;
}

// Uncompressed pictures get a section in the same format, and their bytes are copied straight in.
// RLE pictures get an uncompressed section (biSizeImage 0 lets the system work out its size), and
// SetDIBits unpacks into it using the original header.
HBITMAP DecodeBmp(const std::string& bytes) {
  ParsedBmp bmp;
  if (!ParseBmp(bytes, bmp)) return nullptr;
  InfoBuffer target = bmp.Source;
  bool rle = target.Header.biCompression == BI_RLE8 || target.Header.biCompression == BI_RLE4;
  if (rle) {
    target.Header.biCompression = BI_RGB;
    target.Header.biSizeImage = 0;
  }
  void* pixels = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, target.Info(), DIB_RGB_COLORS, &pixels, nullptr, 0);
  if (!bitmap || !pixels) {
    if (bitmap) DeleteObject(bitmap);
    return nullptr;
  }
  const char* data = bytes.data() + bmp.BitsOffset;
  if (!rle) {
    std::memcpy(pixels, data, bmp.BitsSize);
    GdiFlush();
    return bitmap;
  }
  // Run-length packed pictures are unpacked by the system into the section.
  HDC screen = GetDC(nullptr);
  // The height is positive here, because ParseBmp refuses top-down RLE. SetDIBits returns the
  // number of lines it set, and 0 means failure.
  int lines = SetDIBits(screen, bitmap, 0, static_cast<UINT>(target.Header.biHeight), data,
                        bmp.Source.Info(), DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  if (lines == 0) {
    DeleteObject(bitmap);
    return nullptr;
  }
  return bitmap;
}

}  // namespace

// Takes ownership of bitmap. On null or a failed GetObjectA it deletes the bitmap and returns an
// empty Image; otherwise it stores the bitmap under a new key from nextImage_, together with its
// size.
Image Win32Platform::Remember(HBITMAP bitmap) {
  BITMAP info{};
  if (!bitmap || !GetObjectA(bitmap, sizeof info, &info)) {
    if (bitmap) DeleteObject(bitmap);
    return Image{};
  }
  int handle = nextImage_++;
  images_[handle] = ImageRecord{bitmap, info.bmWidth, info.bmHeight};
  return Image{handle, info.bmWidth, info.bmHeight};
}

// LR_CREATEDIBSECTION makes a file-loaded picture a DIB section, like the ones DecodeBmp makes.
Image Win32Platform::LoadImageFile(const std::string& path) {
  return Remember(static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0,
                                                  LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
}

Image Win32Platform::LoadImageMemory(const std::string& bytes) {
  return Remember(DecodeBmp(bytes));
}

// Unknown handles are ignored, so freeing the same image twice does nothing the second time.
void Win32Platform::FreeImage(const Image& image) {
  auto found = images_.find(image.Handle);
  if (found == images_.end()) return;
  DeleteObject(found->second.Bitmap);
  images_.erase(found);
}

}  // namespace pelagrim
