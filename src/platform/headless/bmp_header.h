#pragma once
// The checks a BMP must pass before it can be shown: the file header, one of
// the known info headers, a sane size and bit depth, uncompressed pixel data
// lying inside the file.

#include <string_view>

namespace pelagrim {

/// True for a BMP that can be decoded; fills width and height (height as a
/// positive number also for top-down pictures).
bool ParseBmpHeader(std::string_view bytes, int& width, int& height);

}  // namespace pelagrim
