// Binary meshes converted to SKN text.

#include <cstdint>
#include <string>

#include "formats/skn_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string text;
  const bool converted = pelagrim::BmfToSkn(bytes, text);
  // A damaged mesh writes nothing at all.
  if (!converted && !text.empty()) __builtin_trap();
  // A 4-byte value takes at most 48 characters of text ("%f" of the largest
  // float and its separator); counts and header lines add a little.
  if (text.size() > 16 * size + 64) __builtin_trap();
  // A writer that refuses the first piece stops the conversion.
  if (converted && pelagrim::BmfToSkn(bytes, [](std::string_view) { return false; })) {
    __builtin_trap();
  }
  return 0;
}
