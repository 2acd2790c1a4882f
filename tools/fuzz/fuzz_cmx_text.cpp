// Skin description text: line-end mode, line count, splitting, and writing
// back.

#include <cstdint>
#include <string>

#include "formats/cmx_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (std::int32_t mode :
       {pelagrim::LineEndStandard, pelagrim::LineEndNone, pelagrim::LineEndCr}) {
    const auto lines = pelagrim::SplitCmxText(bytes, mode);
    // The count taken before reading decides whether a file is read at all.
    if (pelagrim::CmxLineCount(bytes, mode) != lines.size()) __builtin_trap();
    const std::string text = pelagrim::JoinCmxText(lines);
    // Lines lose their terminators only: written back they take at most the
    // bytes they came from plus one CR LF each.
    if (text.size() > size + 2 * lines.size()) __builtin_trap();
    // Lines hold no CR or LF, so their text splits back into them.
    if (!lines.empty() && pelagrim::SplitCmxText(text, pelagrim::LineEndModeOf(text)) != lines) {
      __builtin_trap();
    }
  }
  return 0;
}
