#pragma once
// Skin sets (description, meshes, textures) placed loose or in archives.

#include <cstdint>
#include <string>
#include <vector>

#include "samplegame/game_tree.h"

namespace samplegame {

inline const std::string kSkins = "GameData\\Skins\\";
inline const std::string kTextures = "GameData\\Textures\\";
inline const std::string kAnimation = "GameData\\Animation\\";
inline const std::string kLights = "GameData\\Lights\\";
inline const std::string kShared = "ExpansionShared\\";
inline const std::string kDeluxe = "Deluxe\\";
inline const std::string kPack = "ExpansionPack\\";
std::string PackFolder(int n);

/// Where files go: a folder (loose files), or an archive with an optional
/// folder part in front of each member name.
struct Place {
  std::string Folder;
  std::string Archive;       // empty: loose files in Folder
  std::string MemberFolder;  // e.g. "Skins\"
  bool Binary = false;       // archived descriptions as ".cmx.bcf", meshes as ".bmf"
};
Place Loose(const std::string& folder);
Place InArchive(const std::string& archive, const std::string& memberFolder = "",
                bool binary = false);

void Put(GameTree& t, const Place& at, const std::string& name, const std::string& bytes,
         bool readOnly = false);

std::string Lower(std::string text);
std::string Upper(std::string text);

/// "xskin-" + the lower-cased suit name + "-" + part.
std::string MeshName(const std::string& suit, const std::string& part);

/// Writes a description (text or binary by place) named suit + ".cmx".
void PutDescription(GameTree& t, const Place& at, const std::string& fileBase, const Suit& suit,
                    bool readOnly = false);
/// Writes a mesh (text or binary by place); vertices as for SampleMesh.
void PutMesh(GameTree& t, const Place& at, const std::string& mesh, const std::string& texture,
             const std::vector<std::string>& bones, int seed, int vertices = 0);
/// A small 16-colour texture, or with size a 256-colour one of that size.
struct TextureSize {
  std::int32_t Width = 0;  // 0: 16, 32 or 64 square by seed
  std::int32_t Height = 0;
};
void PutTexture(GameTree& t, const Place& at, const std::string& name, int seed,
                bool readOnly = false, TextureSize size = {});

/// Sets as small as a test wants them, or of the sizes the game's own skins
/// have (meshes of a few hundred vertices, 256-colour textures of 128 by 256
/// pixels for bodies and 128 by 128 for heads).
enum class SetSize { Small, Full };

/// A body set: description Key_Suffix, body mesh on PELVIS, one texture per
/// tone (Key + tone + "_" + Suffix), and optionally an accessory mesh on the
/// HEAD bone with its texture.
struct BodySet {
  std::string Key;     // 9 characters, such as "B001MAFit"
  std::string Suffix;  // such as "01"
  std::vector<std::string> Tones = {"Lgt"};
  std::string Accessory;  // accessory base name; empty for none
  bool AccessoryTexture = true;
  int Seed = 0;
  SetSize Size = SetSize::Small;
};
void PutBodySet(GameTree& t, const Place& at, const BodySet& set);

/// A head set: description Key_Name on the HEAD bone, its HEAD-HEAD mesh and
/// the texture Key + "Lgt_" + Name.
struct HeadSet {
  std::string Key;   // 6 characters, such as "C001MA"
  std::string Name;  // such as "casual"
  int Seed = 0;
  SetSize Size = SetSize::Small;
};
void PutHeadSet(GameTree& t, const Place& at, const HeadSet& set);

}  // namespace samplegame
