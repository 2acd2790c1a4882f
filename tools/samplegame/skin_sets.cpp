/*
 * Places sample game files into a GameTree, either loose in a folder or as members of an archive,
 * depending on the Place passed in. Put makes that choice from whether the Place names an archive,
 * and PutDescription and PutMesh then pick a binary or text format from Place.Binary. PutBodySet
 * and PutHeadSet build whole skin sets from a key, deriving the description, mesh and texture
 * names and their seeds. At Full size they also use fixed vertex counts and texture dimensions.
 */
#include "samplegame/skin_sets.h"

#include <algorithm>

namespace samplegame {

std::string PackFolder(int n) { return "ExpansionPack" + std::to_string(n) + "\\"; }

Place Loose(const std::string& folder) { return Place{folder, "", "", false}; }

// Folder is everything up to the last backslash: "a\\b\\c.far" gives "a\\b\\". A name with no
// backslash makes rfind return npos, and npos + 1 wraps to 0, giving an empty folder.
Place InArchive(const std::string& archive, const std::string& memberFolder, bool binary) {
  const auto slash = archive.rfind('\\');
  return Place{archive.substr(0, slash + 1), archive, memberFolder, binary};
}

void Put(GameTree& t, const Place& at, const std::string& name, const std::string& bytes,
         bool readOnly) {
  // readOnly only reaches loose files; archive members are stored without it.
  if (at.Archive.empty()) {
    t.File(at.Folder + name, bytes, readOnly);
  } else {
    t.Member(at.Archive, at.MemberFolder + name, bytes);
  }
}

// ASCII letters only: names with high bytes keep them as written.
std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return text;
}

std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return text;
}

// Only the suit is lowered and the part is kept as given: ("B001MAFit_01", "PELVIS-BODY") gives
// "xskin-b001mafit_01-PELVIS-BODY".
std::string MeshName(const std::string& suit, const std::string& part) {
  return "xskin-" + Lower(suit) + "-" + part;
}

void PutDescription(GameTree& t, const Place& at, const std::string& fileBase, const Suit& suit,
                    bool readOnly) {
  // Binary descriptions get ".cmx.bcf" and ignore readOnly. Text ones get ".cmx" with a first
  // comment line naming the file base.
  if (at.Binary) {
    Put(t, at, fileBase + ".cmx.bcf", BcfSuit(suit));
  } else {
    Put(t, at, fileBase + ".cmx", CmxText(suit, "// " + fileBase + " sample description"),
        readOnly);
  }
}

void PutMesh(GameTree& t, const Place& at, const std::string& mesh, const std::string& texture,
             const std::vector<std::string>& bones, int seed, int vertices) {
  const Mesh m = SampleMesh(mesh, texture, bones, seed, vertices);
  if (at.Binary) {
    Put(t, at, mesh + ".bmf", BmfMesh(m));
  } else {
    Put(t, at, mesh + ".skn", SknText(m));
  }
}

void PutTexture(GameTree& t, const Place& at, const std::string& name, int seed, bool readOnly,
                TextureSize size) {
  Bitmap b;
  // The side is 16, 32 or 64 chosen by seed % 3: seed 7 gives 32x32 and seed 44 gives 64x64. A
  // nonzero size.Width overrides this and also sets 256 colours.
  b.Width = b.Height = 16 << (seed % 3);
  if (size.Width > 0) {
    b.Width = size.Width;
    b.Height = size.Height;
    b.Colours = 256;
  }
  b.Seed = seed;
  Put(t, at, name, BmpImage(b), readOnly);
}

namespace {

constexpr int kFullBodyVertices = 420;
constexpr int kFullHeadVertices = 260;
constexpr int kFullAccessoryVertices = 120;
constexpr TextureSize kFullBodyTexture = {128, 256};
constexpr TextureSize kFullHeadTexture = {128, 128};

int Vertices(SetSize size, int full) { return size == SetSize::Full ? full : 0; }

TextureSize Texture(SetSize size, TextureSize full) {
  return size == SetSize::Full ? full : TextureSize{};
}

}  // namespace

void PutBodySet(GameTree& t, const Place& at, const BodySet& set) {
  // Texture names put the tone between the key and the suffix: key "B001MAFit", tone "Lgt" and
  // suffix "01" give "B001MAFitLgt_01.bmp". The body mesh points at the first tone, so Tones must
  // hold at least one entry.
  const std::string base = set.Key + "_" + set.Suffix;
  const std::string bodyMesh = MeshName(base, "PELVIS-BODY");
  Suit suit{Lower(base), 0, 0, {{"PELVIS", bodyMesh, 0, 0}}};
  const std::string accessoryMesh = MeshName(set.Accessory, "HEAD-HAT");
  if (!set.Accessory.empty()) suit.Skins.push_back({"HEAD", accessoryMesh, 0, 0});
  PutDescription(t, at, base, suit);
  PutMesh(t, at, bodyMesh, set.Key + set.Tones.front() + "_" + set.Suffix,
          {"PELVIS", "SPINE", "L_THIGH", "R_THIGH"}, set.Seed,
          Vertices(set.Size, kFullBodyVertices));
  // Each tone i gets seed Seed + i, while the accessory mesh and its texture take Seed + 1 and
  // Seed + 2.
  for (std::size_t i = 0; i < set.Tones.size(); ++i) {
    PutTexture(t, at, set.Key + set.Tones[i] + "_" + set.Suffix + ".bmp",
               set.Seed + static_cast<int>(i), false, Texture(set.Size, kFullBodyTexture));
  }
  if (!set.Accessory.empty()) {
    PutMesh(t, at, accessoryMesh, Lower(set.Accessory), {"HEAD"}, set.Seed + 1,
            Vertices(set.Size, kFullAccessoryVertices));
    if (set.AccessoryTexture) {
      PutTexture(t, at, Lower(set.Accessory) + ".bmp", set.Seed + 2, false,
                 Texture(set.Size, kFullHeadTexture));
    }
  }
}

// The mesh and its texture share set.Seed, and the texture always uses the "Lgt" tone.
void PutHeadSet(GameTree& t, const Place& at, const HeadSet& set) {
  const std::string base = set.Key + "_" + set.Name;
  const std::string mesh = MeshName(base, "HEAD-HEAD");
  PutDescription(t, at, base, Suit{Lower(base), 0, 0, {{"HEAD", mesh, 0, 0}}});
  PutMesh(t, at, mesh, set.Key + "Lgt_" + set.Name, {"HEAD"}, set.Seed,
          Vertices(set.Size, kFullHeadVertices));
  PutTexture(t, at, set.Key + "Lgt_" + set.Name + ".bmp", set.Seed, false,
             Texture(set.Size, kFullHeadTexture));
}

}  // namespace samplegame
