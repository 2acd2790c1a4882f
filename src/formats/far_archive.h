#pragma once
// FAR archives: the directory walk and the read of one member's bytes.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/byte_reader.h"

namespace pelagrim {

/// One directory entry as stored, as the walk hands it over: its name lies
/// in the walk's own buffer and is valid only during the call (an archive's
/// hundreds of member names are looked at, not copied).
struct FarMember {
  std::int32_t Size = 0;    // becomes FarSize
  std::int32_t Offset = 0;  // becomes FarOffset
  std::string_view Name;    // may carry a folder part such as "Skins\"
};

/// Hands every directory entry of the archive to onMember, in stored order.
/// The walk never reads outside the archive: it stops at the first entry that
/// does not lie wholly inside it (Damaged), and an archive too short for its
/// directory offset, or whose directory lies outside it, yields nothing
/// (Damaged). Entries are passed on as stored; whether a member's data lies
/// inside the archive is checked when it is read.
ReadStatus WalkFarDirectory(const ByteReader& archive,
                            const std::function<void(const FarMember&)>& onMember);

/// The size bytes at offset; Damaged (out empty) when they do not lie wholly
/// inside the archive, so nothing is allocated for a size the file cannot hold.
ReadStatus ReadFarMember(const ByteReader& archive, std::int32_t offset, std::int32_t size,
                         std::string& out);

}  // namespace pelagrim
