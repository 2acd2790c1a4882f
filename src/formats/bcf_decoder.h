#pragma once
// Binary skin descriptions (".bcf" archive members) decoded into CMX text.

#include <string>
#include <string_view>
#include <vector>

#include "app/program_state.h"

namespace pelagrim {

/// The CMX text lines of a ".bcf" member. archiveName is the archive's file
/// name, quoted in the first line. Member bytes that break the layout (a
/// length byte of 128 or more, a negative skin count, data that ends before
/// the layout does) decode to the two lines "READ ERROR!" and "0".
std::vector<std::string> DecodeBcf(std::string_view member, std::string_view archiveName);

/// Reads the member of entry from GameFolder + Location and puts its decoded
/// lines in CmxLines. False, with CmxLines unchanged, when the archive cannot
/// be opened or the member does not lie inside it. The caller keeps "Remove
/// File" disabled for a decoded member: it cannot be removed from its archive.
bool BcfDecoder(Program& p, const CmxEntry& entry);

}  // namespace pelagrim
