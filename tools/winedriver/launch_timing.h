#pragma once
// The timing run of the driver: starts the program itself and measures how
// long a user waits for the main window and for the largest list.

namespace winedriver {

/// Starts PROGRAM, prints "launch to main window: X s" and
/// "switch to largest list (NAME, N rows): Y s", closes the program and
/// prints "exit N". Returns 0, or 1 after a FAILED line when the program
/// did not get that far.
int RunLaunchTiming(const char* program);

}  // namespace winedriver
