#pragma once
// The sample game builder: a synthetic installation of the game in a host
// folder, with healthy skin sets and, on request, every fault the program
// looks for and files meant to break careless readers.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "samplegame/game_tree.h"

namespace samplegame {

/// Parts of the sample game; a preset is a set of them.
enum class Group {
  Healthy,      // complete skin sets of every age and clothing type, loose and archived
  Archives,     // member varieties: folder parts, upper-case extensions, skipped members
  Skeletons,    // skeleton descriptions and descriptions with non-zero spare values
  Folders,      // every optional folder with Skins\ and SkinsBuy\, packs 1 and 8
  BadCmx,       // missing meshes, missing accessory textures, too few lines, 13 skins
  LineEnds,     // CR-only, unterminated and unreadable line ends
  BlankFace,    // head descriptions without a "HEAD" bone
  GreySkin,     // lower-case mesh suffixes
  BadBmp,       // 24-bit, non-power-of-two, top-down, OS/2 textures
  Unused,       // textures whose key matches no description
  Conflicts,    // descriptions sharing a skin key
  Replacement,  // the same file loose and in an archive, or in two archives
  ReadOnly,     // read-only files that repairs and removals must handle
  HighBytes,    // names with bytes 224 to 255
  Lights,       // "ambient.txt" and "stdlight.lgt" in GameData\Lights
  Hostile,      // damaged archives and members (directory counts, offsets, lengths)
  Catalogue,    // one file per cataloguing rule: names, line counts, members, duplicates
  Search,       // nude, hands and pet names for the clothing masks; suits of every texture family
  Viewer,       // namesakes, picture sizes, skin sets to export, files to remove
  TextureRules, // OS/2 markers with and without Planes 1; archive names the texture checks skip
  RealData,     // skeleton and animation descriptions, LF-only lines, suit types, "x" textures
};

struct Options {
  std::set<Group> Groups;
  /// Single files of the hostile group, by name, made besides the groups.
  std::vector<std::string> HostileFiles;
  /// Healthy filler sets are added, mostly in archives, until the tree holds
  /// at least this many skin files (loose and members together).
  std::uint64_t Size = 0;
  int MembersPerArchive = 300;
  /// Filler sets of the sizes the game's own skins have instead of small ones.
  bool FullSizeFiller = false;
  /// A Legacy Collection layout ("steam", "steam-hostile", "ea"): the game
  /// goes into its folder below the output folder, with Steam's files
  /// around it. Empty: the game is the output folder.
  std::string Install;
};

/// The groups of a named preset; false for an unknown name.
bool PresetGroups(const std::string& preset, std::set<Group>& groups);
/// Names of the presets, for the usage text.
std::vector<std::string> PresetNames();
/// Group by its name ("badbmp", "lights", ...); false for an unknown name.
bool GroupByName(const std::string& name, Group& group);
std::vector<std::string> GroupNames();

/// Reads the command-line options after OUTDIR, from the standard preset on,
/// left to right. False for a bad argument; error says why when it can
/// (an unknown group), and is empty when the usage text is the answer.
bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error);

/// Writes the tree into outDir (created when missing; existing files with the
/// same names are replaced). False with error set on a host failure.
bool BuildSampleGame(const std::string& outDir, const Options& options, Manifest& manifest,
                     std::string& error);

}  // namespace samplegame
