#pragma once
// The visual end-to-end checks: the driver opens every window a player
// meets, in the states of one table, and checks from outside the process
// what a person would see (visual_checks.cpp); and it watches the
// LoadingWindow during a long scan (loading_checks.cpp).

#include <string>

namespace winedriver {

/// Runs the table against the running program; screenshots go to folder
/// (a Windows path ending in a backslash). Returns the exit status: 0 when
/// every check passed.
int RunVisualChecks(const std::string& folder);

/// Starts program, watches its LoadingWindow until the main window shows,
/// then closes it. Returns 0 when every check passed.
int RunLoadingChecks(const std::string& program, const std::string& folder);

}  // namespace winedriver
