#pragma once
// The runner's transcript: what a user would have seen, one line at a time.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace pelagrim {

/// The text in double quotes: `"` as \", LF \n, CR \r, TAB \t, every other
/// byte below 32 or above 126 as \xHH; a backslash stays as it is.
std::string QuoteText(std::string_view text);

/// Upper-case hex of a colour as RRGGBB.
std::string HexColour(std::uint32_t colour);

class Transcript {
 public:
  explicit Transcript(std::ostream& out) : out_(out) {}
  /// Writes one line and flushes it, so a crash loses nothing already said.
  void Line(std::string_view line);

 private:
  std::ostream& out_;
};

}  // namespace pelagrim
