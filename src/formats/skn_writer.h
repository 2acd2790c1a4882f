#pragma once
// Writing a mesh out of the game as SKN text; binary meshes are converted.

#include <functional>
#include <string>
#include <string_view>

namespace pelagrim {

/// A float as the SKN text holds it: six decimals, as "%f" writes it.
std::string SknFloat(float value);

/// True when the body of a binary mesh from bodyStart holds every row its
/// counts announce.
bool BmfBodyComplete(std::string_view data, std::size_t bodyStart);

/// A whole binary mesh as SKN text, each line ending in CR LF: the header
/// lines, then faces, bone bindings, texture vertices, blends (each pair
/// written second value first) and vertices. The text goes to write in
/// pieces of about 64 KB, so a large mesh is never held twice over; false as
/// soon as write fails. A mesh whose data ends before its counts are
/// satisfied gives false before anything is written.
bool BmfToSkn(std::string_view data, const std::function<bool(std::string_view)>& write);
/// The same, collected in out.
bool BmfToSkn(std::string_view data, std::string& out);

}  // namespace pelagrim
