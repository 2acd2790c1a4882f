#pragma once
// Searching the catalogue.

#include "app/program_state.h"

namespace pelagrim {

/// Runs one search with the settings in p.St.Search and shows its results.
void RunSearch(Program& p);
/// Searches the textures that belong to the skin description in the CmxWindow.
void ListMatchingBmps(Program& p);

}  // namespace pelagrim
