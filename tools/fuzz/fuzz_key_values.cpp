// Steam's key-value files (libraryfolders.vdf, appmanifest_N.acf): the
// bounded reader takes any bytes, keeps to its limits, and reads the same
// pairs when blanks or a comment line are added around a file it accepts.

#include <cstdint>
#include <string>
#include <vector>

#include "formats/valve_key_values.h"

namespace {

bool SamePairs(const std::vector<pelagrim::KeyValuePair>& a,
               const std::vector<pelagrim::KeyValuePair>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].Depth != b[i].Depth || a[i].Block != b[i].Block || a[i].Key != b[i].Key ||
        a[i].Value != b[i].Value) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<pelagrim::KeyValuePair> pairs;
  const bool read = pelagrim::ReadKeyValues(text, pairs);
  if (!read) {
    if (!pairs.empty()) __builtin_trap();
    return 0;
  }
  if (pairs.size() > pelagrim::kMostKeyValuePairs) __builtin_trap();
  for (const pelagrim::KeyValuePair& pair : pairs) {
    if (pair.Depth < 0 || pair.Depth > pelagrim::kMostKeyValueDepth) __builtin_trap();
    if (pair.Depth == 0 && !pair.Block.empty()) __builtin_trap();
    for (const std::string* token : {&pair.Block, &pair.Key, &pair.Value}) {
      if (token->size() > pelagrim::kMostKeyValueToken) __builtin_trap();
    }
  }
  // Blanks and comments separate tokens and carry nothing.
  std::vector<pelagrim::KeyValuePair> again;
  if (!pelagrim::ReadKeyValues("// written by hand\r\n\t" + text + "\n \n", again) ||
      !SamePairs(pairs, again)) {
    __builtin_trap();
  }
  return 0;
}
