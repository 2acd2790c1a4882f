#include "app/game_folder.h"

#include "app/ansi_text.h"
#include "app/legacy_install.h"
#include "ui/ui_helpers.h"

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
  return chosen.empty() ? chosen : WithBackslash(chosen);
}

}  // namespace

void LocateGameFolder(Program& p) {
  std::string candidate = RegistryCandidate(p);
  if (!IsFolder(p, candidate)) {
    const std::string& saved = p.St.SettingsGameFolder;
    candidate = saved.empty() ? saved : WithBackslash(saved);
  }
  // The Legacy Collection writes no game key; its installs are looked for
  // before the user is asked.
  if (!IsFolder(p, candidate)) candidate = FindLegacyInstall(p);
  if (!IsFolder(p, candidate)) {
    candidate = AskForGameFolder(p);
    if (candidate.empty()) p.St.QuitRequested = 1;
  }
  p.St.GameFolder = candidate;
}

namespace {

/// The game's own folders are refused whatever the game folder is called.
bool InsideGameFolder(const ProgramState& st, const std::string& folder) {
  if (st.GameFolder.empty()) return false;
  const std::string game = UpperAnsi(WithBackslash(st.GameFolder));
  return UpperAnsi(WithBackslash(folder)).starts_with(game);
}

}  // namespace

std::string ChooseSaveFolder(Program& p, const std::string& name, const std::string& initialFolder) {
  for (;;) {
    std::string chosen;
    if (!p.Os.ChooseFolder("Save " + name + " in:", initialFolder, chosen)) return {};
    if (chosen.find("The Sims") == std::string::npos && !InsideGameFolder(p.St, chosen)) {
      return chosen;
    }
    InfoMessage(p, "Files can't be saved inside your Sims game\nPlease choose another folder",
                IconExclamation);
  }
}

}  // namespace pelagrim
