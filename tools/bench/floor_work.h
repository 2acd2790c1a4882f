#pragma once
// The floors of the phases after the start-up: the bytes a phase must read,
// read with plain POSIX calls from a plan made before any timing, or one
// pass over the catalogue lists for the phases that work in memory.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/catalogue_types.h"

namespace bench {

/// Host paths of the game's files and folders by their path relative to the
/// game folder, upper-cased with backslashes, as the program names them.
class HostPaths {
 public:
  explicit HostPaths(const std::string& gameRoot);
  /// The host path, or "" when there is no such file.
  std::string Find(std::string_view relative) const;

 private:
  std::unordered_map<std::string, std::string> paths_;
};

/// The header reads of the bad texture check: every loose texture opened
/// and read, every archive opened once and read at each member examined.
struct TexturePlan {
  struct Read {
    int Archive = -1;   // index into Archives; -1 for a loose file
    std::string Loose;  // host path of a loose file
    std::int64_t Offset = 0;
    std::size_t Bytes = 0;
  };
  std::vector<std::string> Archives;
  std::vector<Read> Reads;
};

TexturePlan PlanTextureHeaders(const pelagrim::SkinCatalogue& c, const HostPaths& hosts);
/// Carries the plan out; the bytes read.
std::uint64_t ReadTextureHeaders(const TexturePlan& plan);

enum ListSet : unsigned { CmxLists = 1, SknLists = 2, BmpLists = 4, AllLists = 7 };

/// One pass over the chosen lists, upper-casing every file name; the bytes
/// looked at.
std::size_t PassOverLists(const pelagrim::SkinCatalogue& c, unsigned lists);

/// One line per entry of the chosen playable flag, as a saved list has them
/// for the game on drive G, written to host with plain calls; the bytes
/// written.
std::size_t WriteListLines(const pelagrim::SkinCatalogue& c, std::int8_t playable,
                           const std::string& host);

/// Writes bytes to host with plain calls. False on failure.
bool PlainWrite(const std::string& host, const std::string& bytes);

}  // namespace bench
