// Files shaped like the players' real game data, and the folder layouts of
// Legacy Collection installs.

#include <string>
#include <vector>

#include "samplegame/sample_groups.h"
#include "samplegame/skin_sets.h"

namespace samplegame {

namespace {

std::string JoinLines(const std::vector<std::string>& lines, const std::string& lineEnd,
                      const std::string& lastLineEnd) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    text += lines[i];
    text += i + 1 < lines.size() ? lineEnd : lastLineEnd;
  }
  return text;
}

/// A text skeleton description: one skeleton, its bones, no suits.
std::string SkeletonText(const std::string& name, const std::string& lineEnd,
                         const std::string& lastLineEnd) {
  std::vector<std::string> lines = {"// skeleton", "version 300", "1", name, "4"};
  const char* bones[][2] = {{"ROOT", "NULL"}, {"PELVIS", "ROOT"}, {"SPINE", "PELVIS"},
                            {"HEAD", "SPINE"}};
  for (const auto& bone : bones) {
    lines.insert(lines.end(), {bone[0], bone[1], "0", "0.000000 0.000000 0.000000"});
  }
  lines.insert(lines.end(), {"0", "0"});
  return JoinLines(lines, lineEnd, lastLineEnd);
}

/// A text animation description: no skeletons, no suits, then one skill.
std::string AnimationText(const std::string& skill) {
  const std::vector<std::string> lines = {
      "// animation", "version 300", "0", "0", "1", skill, skill, "0.000000", "33.333332",
      "1",           "PELVIS",      "1", "0", "0", "0"};
  return JoinLines(lines, "\r\n", "\r\n");
}

/// A loose or archived set: the description, a mesh per skin (hand meshes
/// textured "x" or "X", the rest with the suit's Lgt texture) and textures.
void PutSet(GameTree& t, const Place& at, const std::string& base, const Suit& suit,
            const std::vector<std::string>& textures) {
  PutDescription(t, at, base, suit);
  int seed = 40;
  for (const SuitSkin& skin : suit.Skins) {
    std::string texture = base.substr(0, 9) + "Lgt_01";
    if (skin.Bone.find("HAND") != std::string::npos) texture = seed % 2 == 0 ? "x" : "X";
    PutMesh(t, at, skin.Mesh, texture, {skin.Bone}, seed++);
  }
  for (const std::string& texture : textures) PutTexture(t, at, texture, seed++);
}

}  // namespace

void AddRealData(GameTree& t) {
  const Place skins = Loose(kSkins);
  // Skeleton and animation descriptions share the skins' extension.
  t.File(kSkins + "child-skeleton.cmx", SkeletonText("child", "\r\n", "\r\n"));
  t.File(kAnimation + "adult-skeleton.cmx", SkeletonText("adult", "\n", ""));
  t.File(kAnimation + "c2o-dance.cmx", AnimationText("c2o-dance"));

  // Hands textured "x": the game picks their texture by skin tone.
  const std::string hands = "B220MAHnd_01";
  PutSet(t, skins, hands,
         Suit{Lower(hands), 0, 0,
              {{"PELVIS", MeshName(hands, "PELVIS-BODY"), 0, 0},
               {"L_HAND", MeshName(hands, "L_HAND-HAND"), 0, 0},
               {"R_HAND", MeshName(hands, "R_HAND-HAND"), 0, 0}}},
         {"B220MAHndLgt_01.bmp"});

  // The unisex child body: a body, though its name has no "-BODY".
  const std::string child = "B221UCCHD_01";
  PutSet(t, skins, child,
         Suit{Lower(child), 0, 0, {{"PELVIS", MeshName(child, "PELVIS-KBODYNAKED"), 0, 0}}},
         {"B221FCCHDLgt_01.bmp", "b221mcchdlgt_01.bmp"});

  // LF-only line ends and no break after the final "0".
  const std::string lf = "B222FALfz_01";
  const Suit lfSuit{Lower(lf), 0, 0, {{"PELVIS", MeshName(lf, "PELVIS-BODY"), 0, 0}}};
  t.File(kSkins + lf + ".cmx", CmxText(lfSuit, "// LF only", "\n", ""));
  PutMesh(t, skins, MeshName(lf, "PELVIS-BODY"), "B222FALfzLgt_01", {"PELVIS"}, 44);
  PutTexture(t, skins, "B222FALfzLgt_01.bmp", 44);

  // A swimsuit in an archive: a suit type and censor flags, some beyond
  // their first byte. The same description as text, outside the scanned
  // folders, shows what decoding it must give back.
  const std::string swim = "B223FASwm_01";
  const Suit swimSuit{Lower(swim), 2, 1,
                      {{"PELVIS", MeshName(swim, "PELVIS-BODY"), 0x300, 0},
                       {"L_HAND", MeshName(swim, "L_HAND-HAND"), 0, 3}}};
  PutSet(t, InArchive(kSkins + "RealData.far", "", true), swim, swimSuit,
         {"B223FASwmLgt_01.bmp"});
  t.File("Originals\\" + swim + ".cmx", CmxText(swimSuit, "// original"));
}

void AddLegacyInstall(GameTree& outside, const std::string& kind) {
  if (kind == "steam") {
    outside.File("SteamLibrary\\steamapps\\appmanifest_3314060.acf",
                 "\"AppState\"\n{\n\t\"appid\"\t\t\"3314060\"\n"
                 "\t\"name\"\t\t\"The Sims Legacy Collection\"\n"
                 "\t\"installdir\"\t\t\"The Sims Legacy\"\n}\n");
  } else if (kind == "steam-hostile") {
    // Refused by the reader: a string of a million bytes, then one left open.
    outside.File("Steam\\steamapps\\libraryfolders.vdf",
                 "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" +
                     std::string(1000000, 'D') + "\"\n\t\t\"label\"\t\t\"D:\\\\SteamLibrary\n");
    std::string nested = "\"libraryfolders\"\n";
    for (int depth = 0; depth < 100000; ++depth) nested += "{\"a\"";
    outside.File("Steam2\\steamapps\\libraryfolders.vdf", nested);
  }
}

std::string LegacyGameFolder(const std::string& kind) {
  if (kind == "steam") return "SteamLibrary\\steamapps\\common\\The Sims Legacy";
  if (kind == "steam-hostile") return "Steam\\steamapps\\common\\The Sims Legacy Collection";
  if (kind == "ea") return "Program Files\\EA Games\\The Sims Legacy";
  return {};
}

}  // namespace samplegame
