#pragma once
// Meshes: the two readers that walk a mesh held in memory, and the header
// loader that fills MeshHeaderLines (mesh name, texture name, bone count,
// bone names) for the viewer.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_reader.h"

namespace pelagrim {

/// One text line of a mesh member from pos: bytes 14 to 127 are kept, every
/// other byte (CR, tab, 128 and above) is dropped; the line ends after an LF
/// or with the data.
std::string ReadMemoryLine(std::string_view data, std::size_t& pos);
/// The same line as a view: into data when no byte is dropped, else into
/// scratch. Valid while both are.
std::string_view ReadMemoryLineView(std::string_view data, std::size_t& pos,
                                    std::string& scratch);
/// One length-prefixed string from pos: a signed length byte, then up to that
/// many bytes (a zero byte ends the string early); pos moves past them. False
/// when the length byte is missing or 128 or more (pos moves past it) or the
/// bytes run past the end of the data (pos stops at the end).
bool ReadMemoryString(std::string_view data, std::size_t& pos, std::string& out);
/// The same string as a view into data (empty on failure).
bool ReadMemoryStringView(std::string_view data, std::size_t& pos, std::string_view& out);
/// A little-endian 32-bit value from pos; false when fewer than 4 bytes remain.
bool ReadMemoryInt32(std::string_view data, std::size_t& pos, std::int32_t& out);

/// A bone count above this marks a mesh header as damaged: the game's
/// skeletons have a few dozen bones, and every name read is held as a line of
/// its own however short it is (a name of one byte costs some 200 bytes once
/// shown), so a small file of empty names must not be read in the thousands.
constexpr std::int32_t MaxMeshBones = 1024;

/// Three header lines, then as many bone names as line 3 says, each taken
/// through next; as ReadTextMeshHeader, for lines read elsewhere.
ReadStatus ReadMeshHeaderLines(std::vector<std::string>& lines,
                               const std::function<bool(std::string&)>& next);
/// Header of a text mesh: three lines, then as many bone names as line 3
/// says. Lines stop with the data, or after MaxMeshBones names; Damaged when
/// fewer than promised are there.
ReadStatus ReadTextMeshHeader(std::string_view data, std::vector<std::string>& lines);
/// Header of a binary mesh: two strings, the bone count (written in decimal)
/// and the bone names. bodyStart is the position right after them.
ReadStatus ReadBinaryMeshHeader(std::string_view data, std::vector<std::string>& lines,
                                std::size_t& bodyStart);

}  // namespace pelagrim
