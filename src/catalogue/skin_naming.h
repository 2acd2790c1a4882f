#pragma once
// The naming code of skin files: which names are catalogued, which form a
// playable skin, the skin key that ties textures to descriptions, and the
// masks the search derives from a skin type and a clothing type.
//
// Every rule takes a file-name part (no folders) in any letter case and
// upper-cases it with the program's 8-bit rules first.

#include <functional>
#include <string>
#include <string_view>

#include "base/search_types.h"

namespace pelagrim {

/// Verdict of a naming rule: left out of the catalogue, or catalogued with
/// `Playable` 0 (Other) or 1 (Playable).
enum class NameVerdict { Excluded = -1, Other = 0, Playable = 1 };

/// A file-name part already upper-cased, as the scan has it: the rules take
/// it as it is instead of looking at every letter again.
struct UpperName {
  std::string_view Text;
};

/// Name of a ".cmx" or ".bcf" skin description.
NameVerdict DescriptionNaming(std::string_view name);
NameVerdict DescriptionNaming(UpperName name);
/// Name of a ".skn" or ".bmf" mesh.
NameVerdict MeshNaming(std::string_view name);
NameVerdict MeshNaming(UpperName name);
/// Name of a ".bmp" texture; never Excluded.
NameVerdict TextureNaming(std::string_view name);
NameVerdict TextureNaming(UpperName name);
/// A member name as stored in a FAR directory (folder part included).
/// False: the member is not a skin file and is passed over.
bool MemberNameFilter(std::string_view memberName);
/// The same, with fileStart where the name's file-name part begins (after its
/// last backslash, 0 when it has none).
bool MemberNameFilter(std::string_view memberName, std::size_t fileStart);

/// Key of a playable description: its first 6 characters for a head (a name
/// beginning with "C"), else its first 9, upper-cased.
std::string SkinKey(std::string_view name);
std::string SkinKey(UpperName name);

/// The key under which a texture looks for its description.
struct TextureUsageKey {
  std::string Key;     // the texture's SkinKey
  bool Child = false;  // a child body texture: "CHD" at or after position 5
};
TextureUsageKey TextureKey(std::string_view textureName);
/// The unisex child key tried when a child texture's own key finds nothing:
/// the first 4 characters followed by "UCCHD".
std::string UnisexChildKey(std::string_view key);
/// True when hasKey accepts the texture's key, or, for a child texture, its
/// unisex child key.
bool TextureKeyUsed(std::string_view textureName,
                    const std::function<bool(std::string_view key)>& hasKey);

/// A body or head mesh (its upper-cased name holds BODY or HEAD-HEAD): the
/// game paints it with the skin's own textures, not with one it names.
bool PaintedBySkin(std::string_view upperMesh);
/// The texture name "x" (any case) that hand meshes and others carry: the
/// game picks their texture elsewhere (by skin tone), so none is missing.
bool PlaceholderTexture(std::string_view textureName);

/// Which entries a search with masks takes.
enum class EntryKinds { Both, PlayableOnly, OtherOnly };

/// The masks a skin type and clothing type give the search.
struct SearchMasks {
  std::string Mask1;  // age and gender
  std::string Mask2;  // matched against names with "xskin-" removed
  std::string Mask3;  // matched against whole names
  EntryKinds Entries = EntryKinds::Both;
  ClothingChoice Clothing = ClothingChoice::Any;  // after the fall-backs
};
SearchMasks SearchMasksFor(SkinTypeChoice skinType, ClothingChoice clothing);

}  // namespace pelagrim
