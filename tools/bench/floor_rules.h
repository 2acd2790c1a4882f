#pragma once
// What the floors of the start-up (tools/bench natively and tools/winefloor
// under Wine) have in common, without any file calls: the folders they list
// and how they tell what to read.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace floor_rules {

/// True when text equals lower (written in lower case), ignoring the case
/// of ASCII letters.
inline bool LowerEquals(std::string_view text, std::string_view lower) {
  return text.size() == lower.size() &&
         std::equal(text.begin(), text.end(), lower.begin(),
                    [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a + 32 : a) == b; });
}

inline bool LowerStarts(std::string_view text, std::string_view lower) {
  return LowerEquals(text.substr(0, lower.size()), lower);
}

/// extension with its dot, in lower case.
inline bool HasExtension(std::string_view name, std::string_view extension) {
  return name.size() > extension.size() &&
         LowerEquals(name.substr(name.size() - extension.size()), extension);
}

inline std::int32_t Int32At(const char* bytes) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[i]);
  return static_cast<std::int32_t>(v);
}

/// True when head, the first bytes of a mesh, holds its first two lines
/// (text) or its first two length-prefixed strings (binary).
inline bool HeadIn(std::string_view head, bool text) {
  if (text) {
    const std::size_t first = head.find('\n');
    return first != std::string_view::npos && head.find('\n', first + 1) != std::string_view::npos;
  }
  std::size_t at = 0;
  for (int i = 0; i < 2; ++i) {
    if (at >= head.size()) return false;
    const int length = static_cast<signed char>(head[at++]);
    if (length > 0) at += static_cast<std::size_t>(length);
  }
  return at <= head.size();
}

/// The folders the scan visits below root, in its order, each ending with
/// separator; missing ones are passed over when they are listed.
inline std::vector<std::string> ScannedFolders(std::string root, char separator) {
  if (root.empty() || root.back() != separator) root += separator;
  std::vector<std::string> folders;
  auto add = [&](const std::string& folder) { folders.push_back(root + folder + separator); };
  auto tree = [&](const std::string& folder) {
    add(folder);
    add(folder + separator + "Skins");
    add(folder + separator + "SkinsBuy");
  };
  tree("Deluxe");
  add(std::string("GameData") + separator + "Skins");
  tree("ExpansionShared");
  for (int n = 7; n >= 2; --n) tree("ExpansionPack" + std::to_string(n));
  tree("ExpansionPack");
  add(std::string("GameData") + separator + "Animation");
  add(std::string("GameData") + separator + "Textures");
  return folders;
}

}  // namespace floor_rules
