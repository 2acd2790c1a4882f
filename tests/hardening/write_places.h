#pragma once
// The places a whole-program run may write to: a folder the scan reads, a
// work folder, the settings file, the two light files (and their
// temporaries), or a file or folder the user chose in a requester.

#include <algorithm>
#include <string>
#include <vector>

#include "base/ansi_text.h"
#include "app/settings.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/script_parser.h"

namespace pelagrim {

inline bool StartsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

inline std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('\\') + 1); }

/// The places a run may write to, upper-cased, every folder ending in a backslash.
struct WritePlaces {
  std::vector<std::string> SkinFolders;  // files directly inside
  std::vector<std::string> Trees;        // anything below
  std::vector<std::string> Files;        // exactly these
  std::vector<std::string> SavedFiles;   // these, or with an extension added
  std::string LightFolder;

  bool Allows(const FileChange& change) const {
    const std::string path = UpperAnsi(change.Path);
    if (change.Kind == "mkdir" && MadeOnTheWay(path)) return true;
    const std::string folder = FolderOf(path);
    const std::string name = path.substr(folder.size());
    const auto under = [&](const std::string& tree) { return StartsWith(path, tree); };
    return std::find(SkinFolders.begin(), SkinFolders.end(), folder) != SkinFolders.end() ||
           std::any_of(Trees.begin(), Trees.end(), under) ||
           std::any_of(Files.begin(), Files.end(),
                       [&](const std::string& f) { return path == f || TemporaryOf(f, path); }) ||
           std::any_of(SavedFiles.begin(), SavedFiles.end(),
                       [&](const std::string& s) { return SavedAs(s, path); }) ||
           (folder == LightFolder && LightFileName(name));
  }

 private:
  /// A folder made so that a place below it can exist.
  bool MadeOnTheWay(const std::string& path) const {
    const std::string folder = path + "\\";
    const auto below = [&](const std::string& place) { return StartsWith(place, folder); };
    return std::any_of(Trees.begin(), Trees.end(), below) ||
           std::any_of(SkinFolders.begin(), SkinFolders.end(), below) || below(LightFolder);
  }

  /// The file chosen, or it with an extension the program added.
  static bool SavedAs(const std::string& chosen, const std::string& path) {
    if (path == chosen) return true;
    return StartsWith(path, chosen) && path[chosen.size()] == '.' &&
           path.find('\\', chosen.size()) == std::string::npos;
  }

  /// A temporary file beside file that its rewrite uses ("FILE.NEW",
  /// "FILE (2).NEW", ...).
  static bool TemporaryOf(const std::string& file, const std::string& path) {
    return StartsWith(path, file) && path.size() >= file.size() + 4 &&
           path.compare(path.size() - 4, 4, ".NEW") == 0;
  }

  /// A light file, or a temporary beside it that its rewrite uses.
  static bool LightFileName(const std::string& name) {
    for (const std::string light : {"AMBIENT.TXT", "STDLIGHT.LGT"}) {
      if (name == light || TemporaryOf(light, name)) return true;
    }
    return false;
  }
};

/// The places of a run that has ended, from the program's own folders and
/// the answers the script gave to the requesters.
inline WritePlaces PlacesOf(HeadlessPlatform& os, const Program& p,
                     const std::vector<Statement>& script) {
  const ProgramState& st = p.St;
  WritePlaces places;
  for (const std::string& folder : st.Catalogue.FolderList) {
    places.SkinFolders.push_back(UpperAnsi(WithBackslash(folder)));
  }
  for (const std::string* folder : {&st.RemovedFolder, &st.BadFolder, &st.BackupFolder}) {
    if (!folder->empty()) places.Trees.push_back(UpperAnsi(WithBackslash(*folder)));
  }
  places.Files.push_back(UpperAnsi(st.ProgramFolder + SettingsFileName));
  if (!st.GameFolder.empty()) {
    places.LightFolder = UpperAnsi(WithBackslash(st.GameFolder) + "GAMEDATA\\LIGHTS\\");
  }
  for (const Statement& statement : script) {
    WinPath chosen;
    if (statement.Kind != Verb::Save && statement.Kind != Verb::Folder) continue;
    if (!os.Absolute(statement.Text, chosen)) continue;
    const std::string path = UpperAnsi(chosen.Text());
    if (statement.Kind == Verb::Save) places.SavedFiles.push_back(path);
    if (statement.Kind == Verb::Folder) places.Trees.push_back(WithBackslash(path));
  }
  return places;
}

}  // namespace pelagrim
