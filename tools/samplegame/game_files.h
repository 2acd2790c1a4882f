#pragma once
// Writers for the game's file formats, used to build synthetic game folders
// and test fixtures. Every byte is made here; nothing comes from the game.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace samplegame {

/// A 32-bit value, little-endian, as every binary format of the game stores it.
void AppendLittle32(std::string& out, std::int32_t value);

// ---------------------------------------------------------------- FAR

struct FarMemberBytes {
  std::string Name;  // may carry a folder part ("Skins\...")
  std::string Bytes;
};

/// A FAR archive: signature, version, directory offset, the members' data
/// back to back, then the directory (count, then size, size, offset, name
/// length and name per member).
std::string FarArchive(const std::vector<FarMemberBytes>& members);

/// One directory entry written as given, for archives with damaged
/// directories.
struct RawFarEntry {
  std::int32_t Size = 0;
  std::int32_t SecondSize = 0;
  std::int32_t Offset = 0;
  std::int32_t NameLength = 0;
  std::string Name;
};
/// An archive of data bytes followed by a directory whose count and entries
/// are written as given; without directoryOffset the real offset is written.
std::string RawFarArchive(const std::string& data, std::int32_t count,
                          const std::vector<RawFarEntry>& entries,
                          std::optional<std::int32_t> directoryOffset = std::nullopt);

// ---------------------------------------------------------------- descriptions

struct SuitSkin {
  std::string Bone;
  std::string Mesh;
  std::int32_t Value1 = 0;  // censor flags and the like; the decoder skips them
  std::int32_t Value2 = 0;
};

struct Suit {
  std::string Name;
  std::int32_t Type = 0;  // suit values, written "0" by the decoder
  std::int32_t Unknown = 0;
  std::vector<SuitSkin> Skins;
};

/// CMX text of one suit: 13 lines for one skin, 4 more per further skin.
/// Lines are joined with lineEnd and the last one gets lastLineEnd.
std::string CmxText(const Suit& suit, const std::string& comment,
                    const std::string& lineEnd = "\r\n", const std::string& lastLineEnd = "\r\n");
/// The lines of the CMX text, without terminators.
std::vector<std::string> CmxLinesOf(const Suit& suit, const std::string& comment);

/// Binary description: skeleton count 0, suit count 1, the suit, anim count 0.
std::string BcfSuit(const Suit& suit);

struct SkeletonBone {
  std::string Name;
  std::string Parent;
};
/// Binary skeleton description (skeleton count 1, no suits), as found in
/// animation archives: none of it is a suit.
std::string BcfSkeleton(const std::string& name, const std::vector<SkeletonBone>& bones);

// ---------------------------------------------------------------- meshes

struct Mesh {
  std::string Name;
  std::string Texture;  // without extension
  std::vector<std::string> Bones;
  std::vector<std::array<std::int32_t, 3>> Faces;
  std::vector<std::array<std::int32_t, 5>> Bindings;
  std::vector<std::array<float, 2>> TextureVertices;
  std::vector<std::array<std::int32_t, 2>> Blends;  // stored order
  std::vector<std::array<float, 6>> Vertices;
};

/// A mesh with one binding per bone, blends, and a strip of faces over its
/// vertices: a few of them when vertices is 0, else that many (the game's own
/// meshes hold a few hundred).
Mesh SampleMesh(const std::string& name, const std::string& texture,
                const std::vector<std::string>& bones, int seed, int vertices = 0);
/// Binary mesh (".bmf").
std::string BmfMesh(const Mesh& mesh);
/// Text mesh (".skn") with CR LF lines: blends written second value first,
/// floats with six decimals.
std::string SknText(const Mesh& mesh);

// ---------------------------------------------------------------- textures

enum class BitmapKind {
  Windows,  // BITMAPINFOHEADER
  Os2,      // 12-byte OS/2 1.x core header, file-size field holding 26
};

struct Bitmap {
  std::int32_t Width = 32;
  std::int32_t Height = 32;  // negative: rows stored top-down
  int BitsPerPixel = 8;      // 8 or 24
  BitmapKind Kind = BitmapKind::Windows;
  int Colours = 16;  // palette entries of an 8-bit picture
  int Seed = 0;      // pattern
};
std::string BmpImage(const Bitmap& bitmap);

// ---------------------------------------------------------------- lights

std::string AmbientLightText(int level);
/// An 84-byte light description of this builder's own making.
std::string StandardLightBytes();

}  // namespace samplegame
