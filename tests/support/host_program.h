#pragma once
// A program on the headless platform whose drive C: is a fresh host folder,
// removed again with everything in it.

#include <sstream>
#include <string>

#include "base/program_state.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/transcript.h"

namespace pelagrim {

/// A temporary host folder, removed (read-only files included) at the end.
class HostFolder {
 public:
  HostFolder();
  ~HostFolder();
  HostFolder(const HostFolder&) = delete;
  HostFolder& operator=(const HostFolder&) = delete;
  const std::string& Path() const { return path_; }
  /// Writes a host file at a path relative to the folder, with backslashes.
  void Write(const std::string& relative, const std::string& bytes) const;
  std::string Read(const std::string& relative) const;
  bool Exists(const std::string& relative) const;

 private:
  std::string path_;
};

/// Drive C: is the host folder; GameFolder is "C:\".
struct HostProgram {
  HostProgram();
  HostFolder Disk;
  std::ostringstream Said;
  Transcript Out{Said};
  HeadlessPlatform Os;
  Program P{Os};
};

}  // namespace pelagrim
