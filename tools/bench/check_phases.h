#pragma once
// Phases of the benchmark for the checks that work over the whole catalogue.

#include <string>

namespace pelagrim {

/// Scans the game in the host folder gameFolder as the program does, then
/// times each check over the catalogue beside its floor (best of runs) and
/// prints the figures. False when the scan finds no texture.
bool BenchCheckPhases(const std::string& gameFolder, int runs);

}  // namespace pelagrim
