#pragma once
// Searching the catalogue.

#include <string>
#include <string_view>

#include "base/program_state.h"

namespace pelagrim {

/// Turns the chosen skin type and clothing type into Mask1 to Mask3,
/// WantPlayable and WantOther (Formal and Fashion fall back to Any for
/// children). Called when the search dialog ends with "Search".
void TakeSkinChoices(SearchState& search);
/// The ListSelector caption that describes a search with these settings
/// (taken before the search turns a mask into its search text).
std::string SearchCaption(const SearchState& search);

/// Runs one search with the settings in p.St.Search and shows its results.
void RunSearch(Program& p);

/// The search text for the textures of a skin description with this suit
/// name; otherSkinsShown when the description was opened from the list of
/// other skins.
std::string MatchingBmpText(std::string_view suitName, bool otherSkinsShown);
/// Searches the textures that belong to the skin description in the CmxWindow.
void ListMatchingBmps(Program& p);

}  // namespace pelagrim
