/*
 * Asks the user for an export folder, repeating the request with a warning until the choice lies
 * outside the game or the user cancels.
 */
#include "ui/save_folder.h"

#include "base/ansi_text.h"
#include "base/ui_helpers.h"

namespace pelagrim {

namespace {

/// The game's own folders are refused whatever the game folder is called.
bool InsideGameFolder(const ProgramState& st, const std::string& folder) {
  if (st.GameFolder.empty()) return false;
  // Both sides are uppercased and end in a backslash, so C:\Game matches C:\GAME\Skins but not
  // C:\Games.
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
