// Headless images: BMP headers are checked and the picture's size kept; the
// pixels themselves are never needed without a display.

#include "platform/headless/bmp_header.h"
#include "platform/headless/headless_platform.h"

namespace pelagrim {

Image HeadlessPlatform::LoadImageMemory(const std::string& bytes) {
  Image image;
  if (!ParseBmpHeader(bytes, image.Width, image.Height)) return Image{};
  image.Handle = nextImage_++;
  images_[image.Handle] = image;
  return image;
}

Image HeadlessPlatform::LoadImageFile(const std::string& path) {
  const int handle = OpenRead(path);
  if (handle == 0) return Image{};
  std::string bytes(static_cast<std::size_t>(FileSize(handle)), '\0');
  const std::int64_t got = ReadAt(handle, 0, bytes.data(), static_cast<std::int64_t>(bytes.size()));
  Close(handle);
  bytes.resize(static_cast<std::size_t>(got));
  return LoadImageMemory(bytes);
}

void HeadlessPlatform::FreeImage(const Image& image) { images_.erase(image.Handle); }

}  // namespace pelagrim
