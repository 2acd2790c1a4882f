// The mesh readers that walk a buffer: text lines, length-prefixed strings,
// 32-bit values; and the chunked file line reader against a whole-buffer split.

#include <cstdint>
#include <string>

#include "base/text_lines.h"
#include "formats/mesh_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::uint8_t selector = size ? data[0] : 0;
  std::size_t pos = 0;
  std::string text;
  std::int32_t value = 0;
  while (pos < size) {
    const std::size_t before = pos;
    switch (selector % 3) {
      case 0: pelagrim::ReadMemoryLine(bytes, pos); break;
      case 1: pelagrim::ReadMemoryString(bytes, pos, text); break;
      default:
        if (!pelagrim::ReadMemoryInt32(bytes, pos, value)) pos = size;
    }
    if (pos <= before || pos > size) __builtin_trap();
  }

  pelagrim::ChunkedLines chunked(pelagrim::MemoryBytes(bytes));
  std::size_t wholePos = 0;
  std::string a, b;
  for (;;) {
    const bool gotA = chunked.Next(a);
    const bool gotB = pelagrim::NextStandardLine(bytes, wholePos, b);
    if (gotA != gotB || (gotA && a != b)) __builtin_trap();
    if (!gotA) break;
  }
  pelagrim::LeadingNumber(bytes);
  return 0;
}
