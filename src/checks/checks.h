#pragma once
// The problem checks. Each clears ProblemList and fills it with its findings;
// CheckRun shows them and adds the follow-up (lists saved, message boxes).

#include "base/program_state.h"

namespace pelagrim {

/// Crashing, all-white and invisible skins: descriptions with missing meshes,
/// missing textures or bad internal information.
void BadCmxCheck(Program& p);
/// Head descriptions that give a blank face icon.
void BlankFaceCheck(Program& p);
/// Descriptions that give all-grey skins.
void GreySkinCheck(Program& p);
/// The game's two light files (all-black skins).
void LightFileCheck(Program& p);
/// Textures the game cannot show (all-white skins).
void BadBmpCheck(Program& p);
/// Textures no mesh of their skin type uses.
void UnusedBmpCheck(Program& p);
/// Skin descriptions sharing one skin key (repeating and distorted skins).
void IdConflictCheck(Program& p);
/// Files found in more than one place (skins that replace the defaults).
void ReplacementCheck(Program& p);

}  // namespace pelagrim
