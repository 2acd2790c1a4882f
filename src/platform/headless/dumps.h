#pragma once
// The runner's `dump` statements: the platform's windows, controls and files
// and the program's state, printed in the transcript's fixed forms.

#include "base/program_state.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/script_parser.h"

namespace pelagrim {

/// Prints the dump of st (Word: the dump kind). program may be null before
/// the program runs; the dumps of its state then print nothing.
void RunDump(const Statement& st, HeadlessPlatform& platform, const Program* program);

}  // namespace pelagrim
