#pragma once
// Loose skin descriptions read into CmxLines and written back.

#include <string>

#include "base/program_state.h"
#include "formats/cmx_text.h"

namespace pelagrim {

/// Reads the file into CmxLines and sets LineEndMode. When it cannot be read,
/// is larger than MaxDescriptionBytes or holds more than MaxDescriptionLines
/// lines, shows "can't read " + path and leaves both as they were; returns
/// false.
bool CmxTextReader(Program& p, const std::string& path);

/// Creates (or replaces) the file with CmxLines as text. True when written.
bool CmxTextWriter(Program& p, const std::string& path);

}  // namespace pelagrim
