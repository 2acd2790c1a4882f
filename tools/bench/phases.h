#pragma once
// The phases after the start-up: each check alone, all checks in turn, the
// searches and the save of the longest list, each timed beside its floor.

#include <functional>
#include <string>
#include <vector>

#include "timing.h"

namespace bench {

struct PhaseFigures {
  std::string Name;
  Figure Time;
  Figure Floor;
  bool Ok = false;
};

/// Times every phase on copies of the game below pristine, made in work.
/// Phases that only read run runs times on one program; phases that move or
/// rewrite files run actingRuns times, each on a fresh copy of the game and
/// a freshly started program (neither of them timed).
/// Only the phases wanted tells true for are run and returned.
std::vector<PhaseFigures> BenchPhases(const std::string& pristine, const std::string& work,
                                      int runs, int actingRuns,
                                      const std::function<bool(const std::string&)>& wanted);

/// Runs the phase whose name begins with name once on a copy of the game
/// below gameRoot made in work, for a profiler: ProfiledPhase is the
/// function to follow.
/// False for an unknown name or a run that did not complete.
bool ProfilePhase(const std::string& name, const std::string& gameRoot, const std::string& work);

}  // namespace bench
