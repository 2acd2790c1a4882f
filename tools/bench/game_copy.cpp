/*
 * Rebuilds a writable copy of a game folder. The old copy is removed and the folders are
 * recreated; archives are hard-linked and every other file is copied. The first host error stops
 * the copy.
 */
#include "game_copy.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace bench {

namespace {

bool IsArchive(const fs::path& file) {
  std::string extension = file.extension().string();
  // Lower-cases ASCII letters only, so ".FAR" and ".Far" both count as archives.
  for (char& c : extension) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return extension == ".far";
}

}  // namespace

bool FreshGameCopy(const std::string& pristine, const std::string& dest) {
  std::error_code ec;
  fs::remove_all(dest, ec);
  if (!fs::create_directories(dest, ec)) return false;
  for (auto it = fs::recursive_directory_iterator(pristine, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    const fs::path target = dest / fs::relative(it->path(), pristine);
    if (it->is_directory()) {
      fs::create_directories(target, ec);
    } else if (IsArchive(it->path())) {
      // A hard link shares its data with the file below pristine rather than holding a copy of it.
      fs::create_hard_link(it->path(), target, ec);
    } else {
      fs::copy_file(it->path(), target, ec);
    }
    if (ec) return false;
  }
  return !ec;
}

}  // namespace bench
