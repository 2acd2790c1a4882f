/*
 * Implements the headless fixture's temporary drive C together with its lazily built platform and
 * program. The constructor makes a fresh folder under the system temp folder and maps drive C to
 * its C subfolder. Os() and P() are built from config_ on first use, so a test must change config_
 * before calling either. The destructor drops the program before the platform it was built on,
 * then removes the whole folder.
 */
#include "support/headless_program.h"

#include <cstdlib>

namespace pelagrim {

HeadlessProgramTest::HeadlessProgramTest() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pelagrim-XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place, so pattern must be writable and must outlive the call.
  root_ = ::mkdtemp(pattern.data());
  std::filesystem::create_directories(root_ / "C");
  config_.Drives['C'] = (root_ / "C").string();
}

HeadlessProgramTest::~HeadlessProgramTest() {
  program_.reset();
  os_.reset();
  std::error_code ec;
  // Read-only files left by a test must not keep their folder alive.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root_, ec)) {
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
  }
  std::filesystem::remove_all(root_, ec);
}

HeadlessPlatform& HeadlessProgramTest::Os() {
  if (!os_) os_ = std::make_unique<HeadlessPlatform>(config_, transcript_);
  return *os_;
}

Program& HeadlessProgramTest::P() {
  if (!program_) program_ = std::make_unique<Program>(Os());
  return *program_;
}

void HeadlessProgramTest::HostFile(const std::string& relative, const std::string& bytes) {
  const auto path = root_ / "C" / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Paths are relative to drive C's host folder, and a file that can't be opened reads as an empty
// string.
std::string HeadlessProgramTest::HostRead(const std::string& relative) const {
  std::ifstream in(root_ / "C" / relative, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool HeadlessProgramTest::HostExists(const std::string& relative) const {
  return std::filesystem::exists(root_ / "C" / relative);
}

}  // namespace pelagrim
