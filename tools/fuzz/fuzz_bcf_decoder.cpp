// Binary skin descriptions decoded into CMX text.

#include <cstdint>
#include <string>

#include "formats/bcf_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string member(reinterpret_cast<const char*>(data), size);
  const auto lines = pelagrim::DecodeBcf(member, "fuzz.far");
  // A decode is the header, four lines per skin and the final count, or the
  // two-line read error.
  if (lines.size() != 2 && (lines.size() < 9 || (lines.size() - 9) % 4 != 0)) __builtin_trap();
  if (lines.back() != "0") __builtin_trap();
  return 0;
}
