#include "app/game_folder.h"

#include "app/legacy_install.h"
#include "base/ansi_text.h"
#include "base/ui_helpers.h"

namespace pelagrim {

namespace {

bool IsFolder(Program& p, const std::string& path) {
  return !path.empty() && p.Os.PathKind(path) == FileKind::Folder;
}

std::string RegistryCandidate(Program& p) {
  std::string value;
  switch (p.Os.ReadRegistryText(RegistryHive::LocalMachine, "Software\\Maxis\\The Sims",
                                "InstallPath", value)) {
    case RegistryResult::NoKey: value = "Openkey-Error"; break;
    case RegistryResult::NoValue: value = "Readkey-Error"; break;
    case RegistryResult::Ok: break;
  }
  return WithBackslash(value);
}

/// Asks the user for the game folder. No leaves the candidate as it is, so
/// that a remembered folder (a game on a drive not plugged in today) is
/// written back; a cancelled requester leaves none. Both mean quit.
void AskForGameFolder(Program& p, std::string& candidate) {
  const int answer = AskMessage(p, "ERROR!",
                                "I can't find your Sims game folder\n"
                                "Click Yes if you have the Sims installed\n"
                                "Or No to Quit",
                                IconExclamation);
  std::string chosen;
  if (answer == AnswerYes) {
    if (!p.Os.ChooseFolder("Show me your The Sims\\ folder", "", chosen)) chosen.clear();
    candidate = chosen.empty() ? chosen : WithBackslash(chosen);
  }
  if (answer != AnswerYes || candidate.empty()) p.St.QuitRequested = 1;
}

}  // namespace

void LocateGameFolder(Program& p) {
  std::string candidate = RegistryCandidate(p);
  if (!IsFolder(p, candidate)) {
    const std::string& saved = p.St.SettingsGameFolder;
    candidate = saved.empty() ? saved : WithBackslash(saved);
  }
  // The Legacy Collection writes no game key; its installs are looked for
  // before the user is asked. Without one the candidate stays, so that No
  // at the question writes the remembered folder back.
  if (!IsFolder(p, candidate)) {
    const std::string legacy = FindLegacyInstall(p);
    if (IsFolder(p, legacy)) candidate = legacy;
  }
  if (!IsFolder(p, candidate)) AskForGameFolder(p, candidate);
  p.St.GameFolder = candidate;
}

}  // namespace pelagrim
