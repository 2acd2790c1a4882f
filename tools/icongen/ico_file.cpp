/*
 * Writes an .ico file. It starts with a 6-byte header, then a 16-byte directory entry per picture,
 * then the picture blocks in the same order, each entry giving its block's size and offset.
 * PictureData builds each block from a 40-byte bitmap header, the colour rows bottom-up, and a
 * 1-bit mask. All numbers are written little-endian by Put16 and Put32.
 */
#include "icongen/ico_file.h"

#include <cstdint>

namespace icongen {
namespace {

// Little-endian: low byte first, so 0x0102 writes 0x02 then 0x01.
void Put16(std::string& out, std::uint32_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void Put32(std::string& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

/// One picture as the icon format stores it: a bitmap header with doubled
/// height, the colour rows bottom-up, then the 1-bit transparency mask.
std::string PictureData(const Canvas& canvas) {
  const int size = canvas.Size();
  std::vector<std::uint8_t> bgra = canvas.Bgra();
  // Mask rows are padded to 4 bytes: a size of 16 gives (47 / 32) * 4 = 4 bytes, and 48 gives (79
  // / 32) * 4 = 8.
  const std::uint32_t maskStride = ((size + 31) / 32) * 4;
  std::string out;
  Put32(out, 40);
  Put32(out, size);
  // The height counts the colour rows and the mask rows together, hence twice the size.
  Put32(out, size * 2);
  Put16(out, 1);
  Put16(out, 32);
  Put32(out, 0);
  // Image size is colour bytes plus mask bytes: for 16 pixels, 16 * 16 * 4 + 4 * 16 = 1088.
  Put32(out, size * size * 4 + maskStride * size);
  for (int i = 0; i < 4; ++i) Put32(out, 0);
  for (int row = size - 1; row >= 0; --row)
    out.append(reinterpret_cast<const char*>(bgra.data()) + static_cast<std::size_t>(row) * size * 4,
               static_cast<std::size_t>(size) * 4);
  for (int row = size - 1; row >= 0; --row) {
    std::string mask(maskStride, '\0');
    for (int x = 0; x < size; ++x)
      if (bgra[(static_cast<std::size_t>(row) * size + x) * 4 + 3] == 0)
        mask[x / 8] = static_cast<char>(mask[x / 8] | (0x80 >> (x % 8)));
    out += mask;
  }
  return out;
}

}  // namespace

std::string EncodeIco(const std::vector<Canvas>& pictures) {
  std::vector<std::string> data;
  for (const Canvas& canvas : pictures) data.push_back(PictureData(canvas));
  std::string out;
  Put16(out, 0);
  Put16(out, 1);
  Put16(out, static_cast<std::uint32_t>(pictures.size()));
  // The first block follows the header and all entries: 3 pictures start at 6 + 48 = 54.
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(pictures.size());
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    int size = pictures[i].Size();
    // Width and height fields are single bytes, so 256 and above are written as 0.
    out.push_back(static_cast<char>(size >= 256 ? 0 : size));
    out.push_back(static_cast<char>(size >= 256 ? 0 : size));
    out.push_back(0);  // no palette
    out.push_back(0);
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, static_cast<std::uint32_t>(data[i].size()));
    Put32(out, offset);
    offset += static_cast<std::uint32_t>(data[i].size());
  }
  for (const std::string& picture : data) out += picture;
  return out;
}

}  // namespace icongen
