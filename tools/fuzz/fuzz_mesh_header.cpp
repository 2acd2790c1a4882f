// Mesh headers of text and binary members.

#include <cstdint>
#include <string>

#include "formats/mesh_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines;
  pelagrim::ReadTextMeshHeader(bytes, lines);
  std::size_t textBytes = 0;
  for (const auto& l : lines) textBytes += l.size();
  if (textBytes > size || lines.size() > size + 3) __builtin_trap();

  std::size_t body = 0;
  const auto status = pelagrim::ReadBinaryMeshHeader(bytes, lines, body);
  if (body > size) __builtin_trap();
  if (status == pelagrim::ReadStatus::Ok && lines.size() < 3) __builtin_trap();
  // Each bone name takes at least its length byte.
  if (lines.size() > size + 3) __builtin_trap();
  return 0;
}
