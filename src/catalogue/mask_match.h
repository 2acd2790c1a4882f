#pragma once
// File-name masks of the search. "*" stands for any run of characters. A run
// of "?" right after literal text fixes how far after that text the next
// literal text must stand; "?" after a "*" or at the very start counts for
// nothing, and "?" at the end of the mask drop as many characters from the
// end of the name before it is tested. A mask without wildcards matches every
// name that contains it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pelagrim {

struct MaskToken {
  std::string Text;
  /// Head token: 1 for a mask without wildcards, else minus the number of
  /// trailing "?". Literal runs: the "?" that followed the previous run.
  std::int32_t Count = 0;
};

/// The prepared form of one mask: the head token ("*" when the mask begins
/// with "*", else empty), then one token per literal run.
using MaskTokens = std::vector<MaskToken>;

/// Prepares the upper-cased mask. 1 when at least two tokens were made (the
/// mask has literal text), else 0; a mask without literal text matches nothing.
int CompileMask(MaskTokens& tokens, std::string_view mask);
/// 1 when the upper-cased name matches the prepared mask, else 0.
int MatchMask(const MaskTokens& tokens, std::string_view name);

}  // namespace pelagrim
