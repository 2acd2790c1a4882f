#pragma once
// Binary skin descriptions (".bcf" archive members) decoded into CMX text.

#include <string>
#include <string_view>
#include <vector>

namespace pelagrim {

/// The CMX text lines of a ".bcf" member. archiveName is the archive's file
/// name, quoted in the first line. Member bytes that break the layout (a
/// length byte of 128 or more, a negative skin count, data that ends before
/// the layout does) decode to the two lines "READ ERROR!" and "0".
std::vector<std::string> DecodeBcf(std::string_view member, std::string_view archiveName);

}  // namespace pelagrim
