#pragma once
// Steam's text files (libraryfolders.vdf, appmanifest_N.acf): quoted keys
// and values, blocks in braces, "//" comments. The reader is bounded so that
// a damaged or hostile file is refused, never followed.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pelagrim {

/// One key with a text value. Depth counts the blocks around it (0 at the
/// top); Block is the key of the innermost of them ("" at the top).
struct KeyValuePair {
  int Depth = 0;
  std::string Block;
  std::string Key;
  std::string Value;
};

/// Limits past which a file is refused.
inline constexpr std::size_t kMostKeyValueBytes = 1 << 20;
inline constexpr std::size_t kMostKeyValueToken = 4096;
inline constexpr int kMostKeyValueDepth = 16;
inline constexpr std::size_t kMostKeyValuePairs = 20000;

/// Every key with a text value, in file order. False, with out empty, when
/// the text is not of that form (an unterminated string or block, a brace
/// out of place, a key without a value) or passes one of the limits.
bool ReadKeyValues(std::string_view text, std::vector<KeyValuePair>& out);

}  // namespace pelagrim
