#pragma once
// Fields of the program-wide state by name, for `dump state NAME`: bare field
// names also for the sub-records (CmxCount, CheckTitle, SearchText, ...).
// Texts are quoted, numbers and flags decimal, floats with six decimals,
// window places as X,Y,Width,Height; a list gives its length, and NAME[i]
// one element of a list of texts or of SearchResults.

#include <optional>
#include <string>
#include <string_view>

#include "base/program_state.h"

namespace pelagrim {

bool KnownStateField(std::string_view name);

/// The value as printed after "NAME="; nothing for an element past the end.
std::optional<std::string> StateFieldValue(const ProgramState& state, std::string_view name);

}  // namespace pelagrim
