#pragma once
// Writing a mesh out of the game as SKN text; binary meshes are converted.

#include <string>
#include <string_view>

#include "app/program_state.h"

namespace pelagrim {

/// A float as the SKN text holds it: six decimals, as "%f" writes it.
std::string SknFloat(float value);

/// The body of a binary mesh from bodyStart, as SKN text lines each ending in
/// CR LF: faces, bone bindings, texture vertices, blends (each pair written
/// in reverse order) and vertices. False when the data ends before the counts
/// it holds are satisfied; out then holds the rows read so far.
bool BmfBodyToSkn(std::string_view data, std::size_t bodyStart, std::string& out);
/// A whole binary mesh as SKN text: the header lines, then the body.
bool BmfToSkn(std::string_view data, std::string& out);

/// Writes the mesh of the entry (whose header was just loaded) to destination:
/// a copy of a loose file, the bytes of a text member, or a binary member
/// converted to text. True when the file was written; false when it was not,
/// including a member that is not loaded and a damaged binary member (nothing
/// is written then) and a removed entry.
bool SknWriter(Program& p, const SknEntry& entry, const std::string& destination);

}  // namespace pelagrim
