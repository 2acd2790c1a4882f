#include "app/legacy_install.h"

#include <string_view>
#include <vector>

#include "base/ansi_text.h"
#include "base/file_bytes.h"
#include "formats/valve_key_values.h"

namespace pelagrim {

namespace {

constexpr char kAppManifest[] = "steamapps\\appmanifest_3314060.acf";
constexpr char kDefaultInstallDir[] = "The Sims Legacy Collection";
constexpr char kEaAppFolder[] = "EA Games\\The Sims Legacy\\";
/// Libraries looked into per Steam folder; a real machine has a handful.
constexpr std::size_t kMostLibraries = 64;

bool HoldsSkins(Program& p, const std::string& folder) {
  return p.Os.PathKind(folder + "GameData\\Skins") == FileKind::Folder;
}

/// A full path on a drive ("D:\..."), without control bytes, with Steam's
/// forward slashes turned into backslashes and a backslash at the end; ""
/// for anything else, so that nothing is looked for relative to the
/// current folder or on another machine.
std::string DriveFolder(std::string_view text) {
  std::string folder(text);
  for (char& c : folder) {
    if (c == '/') c = '\\';
    if (static_cast<unsigned char>(c) < 32) return {};
  }
  const bool onDrive = folder.size() >= 3 && UpperAnsi(folder[0]) >= 'A' &&
                       UpperAnsi(folder[0]) <= 'Z' && folder[1] == ':' && folder[2] == '\\';
  return onDrive ? WithBackslash(folder) : std::string();
}

/// A single folder name: no path separators, drive or climbing.
bool PlainFolderName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (const char c : name) {
    if (c == '\\' || c == '/' || c == ':' || static_cast<unsigned char>(c) < 32) return false;
  }
  return true;
}

/// The pairs of a Steam text file; none when it is missing, too large or damaged.
std::vector<KeyValuePair> SteamFile(Program& p, const std::string& path) {
  std::vector<KeyValuePair> pairs;
  std::string text;
  if (p.Os.PathKind(path) != FileKind::File ||
      ReadWholeFile(p.Os, path, text, kMostKeyValueBytes) != ReadStatus::Ok ||
      !ReadKeyValues(text, pairs)) {
    pairs.clear();
  }
  return pairs;
}

/// Steam's folder as its own key (forward slashes, any case) or the
/// machine key names it.
std::vector<std::string> SteamFolders(Program& p) {
  struct Source {
    RegistryHive Hive;
    const char* Key;
    const char* Name;
  };
  constexpr Source kSources[] = {
      {RegistryHive::CurrentUser, "Software\\Valve\\Steam", "SteamPath"},
      {RegistryHive::LocalMachine, "SOFTWARE\\Valve\\Steam", "InstallPath"},
  };
  std::vector<std::string> folders;
  for (const Source& s : kSources) {
    std::string value;
    if (p.Os.ReadRegistryText(s.Hive, s.Key, s.Name, value) != RegistryResult::Ok) continue;
    const std::string folder = DriveFolder(value);
    if (folder.empty()) continue;
    bool known = false;
    for (const std::string& f : folders) known = known || EqualNoCase(f, folder);
    if (!known) folders.push_back(folder);
  }
  return folders;
}

/// The Steam folder, then the libraries its libraryfolders.vdf lists: "path"
/// entries of numbered blocks, or the numbered paths of the older layout.
std::vector<std::string> SteamLibraries(Program& p, const std::string& steam) {
  std::vector<std::string> libraries{steam};
  for (const KeyValuePair& pair : SteamFile(p, steam + "steamapps\\libraryfolders.vdf")) {
    const bool numbered = !pair.Key.empty() &&
                          pair.Key.find_first_not_of("0123456789") == std::string::npos;
    const bool path = (pair.Depth == 2 && EqualNoCase(pair.Key, "path")) ||
                      (pair.Depth == 1 && numbered);
    if (!path) continue;
    const std::string folder = DriveFolder(pair.Value);
    if (folder.empty()) continue;
    bool known = false;
    for (const std::string& l : libraries) known = known || EqualNoCase(l, folder);
    if (!known) libraries.push_back(folder);
    if (libraries.size() == kMostLibraries) break;
  }
  return libraries;
}

/// The game's folder in a library: the one its app manifest names, or the
/// usual one when there is no manifest (or none that can be read).
std::string LibraryGameFolder(Program& p, const std::string& library) {
  std::string name = kDefaultInstallDir;
  for (const KeyValuePair& pair : SteamFile(p, library + kAppManifest)) {
    if (pair.Depth == 1 && EqualNoCase(pair.Key, "installdir") && PlainFolderName(pair.Value)) {
      name = pair.Value;
      break;
    }
  }
  return library + "steamapps\\common\\" + name + "\\";
}

std::string FindInSteam(Program& p) {
  for (const std::string& steam : SteamFolders(p)) {
    for (const std::string& library : SteamLibraries(p, steam)) {
      const std::string folder = LibraryGameFolder(p, library);
      if (HoldsSkins(p, folder)) return folder;
    }
  }
  return {};
}

std::string FindInEaApp(Program& p) {
  for (const SystemFolder which : {SystemFolder::ProgramFiles, SystemFolder::ProgramFilesX86}) {
    const std::string folder = WithBackslash(p.Os.SystemFolderPath(which)) + kEaAppFolder;
    if (HoldsSkins(p, folder)) return folder;
  }
  return {};
}

}  // namespace

std::string FindLegacyInstall(Program& p) {
  std::string folder = FindInSteam(p);
  if (folder.empty()) folder = FindInEaApp(p);
  return folder;
}

}  // namespace pelagrim
