/*
 * Holds the search's settings and its results. SearchState keeps the search text, three masks, the
 * Want flags (every one true by default), and the skin type and clothing choices (All and Any by
 * default). It also keeps the found rows and FoundCount.
 */
#pragma once
// Search settings and results.

#include <cstdint>
#include <string>
#include <vector>

namespace pelagrim {

enum class SkinTypeChoice { All, Playable, Other, Male, Female, Boy, Girl, Cat, Dog };
enum class ClothingChoice { Any, Head, Normal, Swimsuit, Pajama, Winter, Formal, Fashion, Nude, Hands };

struct SearchResult {
  std::string Name;
  std::string FoundIn;
  int Icon = 0;
};

struct SearchState {
  std::string SearchText;
  bool WantBmp = true, WantCmx = true, WantSkn = true;
  bool WantFar = true, WantFolders = true;
  bool WantPlayable = true, WantOther = true;
  SkinTypeChoice SkinType = SkinTypeChoice::All;
  ClothingChoice Clothing = ClothingChoice::Any;
  std::string Mask1, Mask2, Mask3;
  std::vector<SearchResult> SearchResults;
  std::int32_t FoundCount = 0;
};

}  // namespace pelagrim
