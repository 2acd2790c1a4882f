// FAR directory walk and member reads over arbitrary archive bytes.

#include <cstdint>
#include <string>

#include "formats/far_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string archive(reinterpret_cast<const char*>(data), size);
  const pelagrim::ByteReader in = pelagrim::MemoryBytes(archive);
  std::size_t members = 0;
  pelagrim::WalkFarDirectory(in, [&](const pelagrim::FarMember& m) {
    // Every entry takes at least 16 bytes of the archive.
    if (++members * 16 > size) __builtin_trap();
    // The name lies in the walk's buffer while the call lasts: every byte of
    // it can be read.
    const std::string name(m.Name);
    if (name.size() > size) __builtin_trap();
    std::string bytes;
    if (pelagrim::ReadFarMember(in, m.Offset, m.Size, bytes) == pelagrim::ReadStatus::Ok &&
        bytes.size() > size) {
      __builtin_trap();
    }
  });
  return 0;
}
