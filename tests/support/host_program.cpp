/*
 * Implements a temporary host folder and a program whose drive C is that folder. Relative paths
 * are written with backslashes and are turned into host paths below the folder.
 */
#include "support/host_program.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace pelagrim {

namespace fs = std::filesystem;

namespace {

// Each backslash becomes a slash, so GameData\Lights\a.txt under /tmp/x gives
// /tmp/x/GameData/Lights/a.txt.
std::string HostPath(const std::string& root, std::string relative) {
  for (char& c : relative) {
    if (c == '\\') c = '/';
  }
  return root + "/" + relative;
}

HeadlessConfig ConfigFor(const std::string& drive) {
  HeadlessConfig c;
  c.Drives['C'] = drive;
  return c;
}

}  // namespace

HostFolder::HostFolder() {
  std::string pattern = (fs::temp_directory_path() / "pelagrim-XXXXXX").string();
  path_ = mkdtemp(pattern.data());
}

HostFolder::~HostFolder() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path_, ec);
}

void HostFolder::Write(const std::string& relative, const std::string& bytes) const {
  const fs::path host = HostPath(path_, relative);
  fs::create_directories(host.parent_path());
  std::ofstream(host, std::ios::binary) << bytes;
}

std::string HostFolder::Read(const std::string& relative) const {
  std::ifstream in(HostPath(path_, relative), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool HostFolder::Exists(const std::string& relative) const {
  return fs::exists(HostPath(path_, relative));
}

// Disk is declared before Os, so its folder already exists when the drive map is built from its
// path.
HostProgram::HostProgram() : Os(ConfigFor(Disk.Path()), Out) { P.St.GameFolder = "C:\\"; }

}  // namespace pelagrim
