#pragma once
// The names the neighbour walks of the skin ID and replacement checks
// compare: file-name parts, upper-cased, with the binary extensions folded
// so that a binary file and its text twin can compare equal.

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_types.h"

namespace pelagrim {

/// A texture: its file-name part, upper-cased.
std::string NormalisedBmpName(std::string_view fileName);
/// A description: upper-cased, every ".BCF" removed (".CMX" stays).
std::string NormalisedCmxName(std::string_view fileName);
/// A mesh: upper-cased, every ".BMF" removed, ".SKN" appended unless it ends so.
std::string NormalisedSknName(std::string_view fileName);

/// The normalised names of a whole list, in list order.
std::vector<std::string> NormalisedNames(const std::vector<BmpEntry>& list);
std::vector<std::string> NormalisedNames(const std::vector<CmxEntry>& list);
std::vector<std::string> NormalisedNames(const std::vector<SknEntry>& list);

/// The skin key a description's normalised name gives: its first 6
/// characters for a head (a name beginning with "C"), else its first 9.
std::string_view ConflictKey(std::string_view normalisedName);

}  // namespace pelagrim
