#pragma once
// What the two texture checks share: the header rules a texture must meet,
// the archives they pass over, and the move of an offending loose texture.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/program_state.h"

namespace pelagrim {

/// Header bytes the texture rules look at.
constexpr std::size_t TextureHeaderSize = 30;

/// The rules a texture header breaks, in order; empty for a good texture.
/// Bytes beyond the end of header read as 0.
std::vector<std::string> TextureReasons(std::string_view header);

/// True when the archive's own file name (Location after its last
/// backslash), upper-cased, contains one of the words.
bool ArchiveNameContains(std::string_view location,
                         std::initializer_list<std::string_view> words);

/// ArchiveNameContains over the textures of a whole check: the members of a
/// few hundred archives lie scattered over the sorted list, so each archive
/// is judged once and then found by its Location.
class ArchiveFilter {
 public:
  explicit ArchiveFilter(std::initializer_list<std::string_view> words) : words_(words) {}
  bool Contains(std::string_view location);

 private:
  std::vector<std::string_view> words_;
  /// Looked up by the entries' locations without a copy of each.
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  std::unordered_map<std::string, bool, Hash, std::equal_to<>> judged_;
};

/// The frame of a texture check: BmpProblemCount from 0, then every texture
/// in list order, counted and shown on the ProgressBar and the texture
/// counters before visit examines it; ResultCount = BmpProblemCount at the end.
void VisitTextures(Program& p, const std::function<void(BmpEntry&)>& visit);

/// Moves an offending texture into BadFolder + folderName, which becomes
/// CheckFolder; only a loose file can be moved. On success the entry's
/// Source becomes SourceRemoved. True when moved.
bool MoveTextureOut(Program& p, BmpEntry& entry, const std::string& folderName);

}  // namespace pelagrim
