#pragma once
// The search phase of the benchmark: text and mask searches timed over the
// catalogue of the game the benchmark built.

#include <string>

/// Scans the game below hostRoot on the headless platform and prints the
/// best processor time of each search and its cost per catalogue entry.
void BenchSearches(const std::string& hostRoot, int runs);
