#pragma once
// The content of each part of the sample game.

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
void AddCatalogue(GameTree& t);
void AddSearch(GameTree& t);
void AddViewer(GameTree& t);
void AddTextureRules(GameTree& t);

}  // namespace samplegame
