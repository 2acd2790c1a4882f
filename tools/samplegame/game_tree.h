#pragma once
// Writes a game folder tree on the host: loose files at once, archive
// members gathered per archive and written when the archive is flushed.
// Paths are given relative to the game folder with backslashes, as the
// program sees them.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "samplegame/game_files.h"

namespace samplegame {

struct WrittenFile {
  std::string Path;  // relative, with backslashes
  std::uint64_t Bytes = 0;
  bool ReadOnly = false;
  std::vector<std::string> Members;  // archives: member names in directory order
};

/// What the builder wrote.
struct Manifest {
  std::vector<WrittenFile> Files;
  std::uint64_t SkinFiles = 0;  // loose and member files named .cmx/.bcf/.skn/.bmf/.bmp
  std::uint64_t Archives = 0;
};

class GameTree {
 public:
  GameTree(std::string root, Manifest& manifest) : root_(std::move(root)), manifest_(manifest) {}

  /// Writes a loose file (folders created as needed). False on a host error.
  bool File(const std::string& path, const std::string& bytes, bool readOnly = false);
  /// Adds a member to the archive at path (written by Flush or Finish).
  void Member(const std::string& archive, const std::string& name, const std::string& bytes);
  /// Writes an archive whose bytes are made elsewhere (damaged directories).
  bool RawArchive(const std::string& path, const std::string& bytes,
                  const std::vector<std::string>& memberNames);
  /// Creates an empty folder.
  bool Folder(const std::string& path);
  bool Flush(const std::string& archive);
  /// Writes every pending archive, in the order they were first named.
  bool Finish();
  std::uint64_t SkinFiles() const { return manifest_.SkinFiles; }
  const std::string& Error() const { return error_; }

 private:
  std::string HostPath(const std::string& path) const;
  bool WriteHost(const std::string& path, const std::string& bytes, bool readOnly);

  std::string root_;
  Manifest& manifest_;
  std::vector<std::string> order_;
  std::map<std::string, std::vector<FarMemberBytes>> pending_;
  std::string error_;
};

/// True for the names the scan and the archive cataloguer look at.
bool IsSkinFileName(const std::string& name);

}  // namespace samplegame
