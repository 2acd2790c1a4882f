/*
 * Picks the game folder in three steps: the machine registry's install path, then the folder saved
 * in the settings, then the user's own choice. Each candidate is accepted only when the system
 * reports it as a folder. An empty final answer sets QuitRequested.
 */
#include "app/game_folder.h"

#include "base/ansi_text.h"
#include "base/ui_helpers.h"

namespace pelagrim {

namespace {

bool IsFolder(Program& p, const std::string& path) {
  return !path.empty() && p.Os.PathKind(path) == FileKind::Folder;
}

std::string RegistryCandidate(Program& p) {
  std::string value;
  switch (p.Os.ReadMachineText("Software\\Maxis\\The Sims", "InstallPath", value)) {
    case RegistryResult::NoKey: value = "Openkey-Error"; break;
    case RegistryResult::NoValue: value = "Readkey-Error"; break;
    case RegistryResult::Ok: break;
  }
  // Registry failures give marker texts instead of a path; these also get a backslash and are then
  // checked like any other candidate.
  return WithBackslash(value);
}

/// The user's answer to the question and the folder requester; "" means quit.
std::string AskForGameFolder(Program& p) {
  const int answer = AskMessage(p, "ERROR!",
                                "I can't find your Sims game folder\n"
                                "Click Yes if you have the Sims installed\n"
                                "Or No to Quit",
                                IconExclamation);
  if (answer != AnswerYes) return {};
  std::string chosen;
  if (!p.Os.ChooseFolder("Show me your The Sims\\ folder", "", chosen)) return {};
  // A cancelled or empty choice stays "", which the caller treats as quitting.
  return chosen.empty() ? chosen : WithBackslash(chosen);
}

}  // namespace

void LocateGameFolder(Program& p) {
  std::string candidate = RegistryCandidate(p);
  if (!IsFolder(p, candidate)) {
    const std::string& saved = p.St.SettingsGameFolder;
    // An empty saved folder stays "", which IsFolder rejects without asking the system.
    candidate = saved.empty() ? saved : WithBackslash(saved);
  }
  if (!IsFolder(p, candidate)) {
    candidate = AskForGameFolder(p);
    if (candidate.empty()) p.St.QuitRequested = 1;
  }
  // This is "" when the user declined, alongside QuitRequested.
  p.St.GameFolder = candidate;
}

}  // namespace pelagrim
