#pragma once
// Catalogued meshes read through the platform into MeshData and
// MeshHeaderLines, and written out of the game as SKN text.

#include <string>

#include "base/byte_reader.h"
#include "base/program_state.h"
#include "formats/mesh_reader.h"

namespace pelagrim {

void ReleaseMeshData(FormatBuffers& buffers);

/// Reads a mesh member into MeshData (the previous one released first). On
/// failure MeshData is absent, so nothing stale is shown or saved under the
/// new name.
ReadStatus LoadMeshBytes(Program& p, const ByteReader& archive, std::int32_t offset,
                         std::int32_t size);

/// Sets MeshData to the bytes of a mesh member read elsewhere.
void KeepMeshBytes(Program& p, std::string_view bytes);

/// Opens GameFolder + the entry's Location and loads the entry's member.
ReadStatus LoadMeshMember(Program& p, const SknEntry& entry);

/// Fills MeshHeaderLines for the entry: a loose file from GameFolder +
/// Location + FileName, an archive member through MeshData. CannotOpen leaves
/// MeshHeaderLines as it was; Damaged fills in what could be read.
ReadStatus LoadMeshHeader(Program& p, const SknEntry& entry);

/// Writes the mesh of the entry (whose header was just loaded) to destination:
/// a copy of a loose file, the bytes of a text member, or a binary member
/// converted to text. True when the file was written; false when it was not,
/// including a member that is not loaded, a damaged binary member (nothing
/// is written then) and a removed entry.
bool SknWriter(Program& p, const SknEntry& entry, const std::string& destination);

}  // namespace pelagrim
