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
  std::uint64_t MeshHeadBytes = 0;    // of Bytes: the heads of mesh members
  std::uint64_t MeshMemberBytes = 0;  // the mesh members whole
  /// What the scan would read if it read every mesh member whole.
  std::uint64_t BytesWithWholeMembers() const { return Bytes - MeshHeadBytes + MeshMemberBytes; }
};

/// Lists each folder the scan visits once and reads exactly the bytes the
/// scan must read below gameRoot: loose descriptions whole, loose meshes up to
/// the end of their second line, and of each archive its directory position,
/// its directory and the head of each mesh member (its first two lines or
/// strings, read in the program's steps: 512 bytes, then doubled).
FloorCount FloorReads(const std::string& gameRoot);
