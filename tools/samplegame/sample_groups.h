#pragma once
// The content of each part of the sample game.

#include <string>
#include <vector>

#include "samplegame/game_tree.h"

namespace samplegame {

void AddHealthy(GameTree& t);
void AddArchives(GameTree& t);
void AddSkeletons(GameTree& t);
void AddFolders(GameTree& t);
void AddBadCmx(GameTree& t);
void AddLineEnds(GameTree& t);
void AddBlankFace(GameTree& t);
void AddGreySkin(GameTree& t);
void AddBadBmp(GameTree& t);
void AddUnused(GameTree& t);
void AddConflicts(GameTree& t);
void AddReplacement(GameTree& t);
void AddReadOnly(GameTree& t);
void AddHighBytes(GameTree& t);
void AddLights(GameTree& t, bool readOnlyAmbient);
void AddHostile(GameTree& t);

/// One file of the hostile group, made on its own by Add.
struct HostileFile {
  const char* Name;  // such as "far-count-max"
  void (*Add)(GameTree&);
};
/// Every hostile file, in the order AddHostile makes them.
const std::vector<HostileFile>& HostileFiles();
/// The hostile file of that name; null for an unknown name.
const HostileFile* HostileFileByName(const std::string& name);
void AddCatalogue(GameTree& t);
void AddSearch(GameTree& t);
void AddViewer(GameTree& t);
void AddTextureRules(GameTree& t);
void AddRealData(GameTree& t);

/// Legacy Collection install layouts ("steam", "steam-hostile", "ea"): the
/// game's folder relative to the output folder ("" for an unknown kind)...
std::string LegacyGameFolder(const std::string& kind);
/// ...and the files around it, written through a tree rooted at the output folder.
void AddLegacyInstall(GameTree& outside, const std::string& kind);

}  // namespace samplegame
