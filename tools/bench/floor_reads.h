#pragma once
// The floor of the start-up benchmark: the reading the scan cannot do
// without, done with plain POSIX calls and nothing else.

#include <cstdint>
#include <string>

/// What the floor did.
struct FloorCount {
  std::uint64_t Folders = 0;  // folders listed (once each)
  std::uint64_t Files = 0;    // files opened
  std::uint64_t Reads = 0;    // read calls
  std::uint64_t Bytes = 0;    // bytes read
};

/// Lists each folder the scan visits once and reads exactly the bytes the
/// scan must read below gameRoot: loose descriptions whole, loose meshes up to
/// the end of their second line, and of each archive its directory position,
/// its directory and its mesh members.
FloorCount FloorReads(const std::string& gameRoot);
