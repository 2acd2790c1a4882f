#pragma once
// A fresh host folder mapped as drive C: of a HeadlessPlatform, with helpers
// to lay out host files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/headless/headless_platform.h"

namespace pelagrim {

class HeadlessTest : public ::testing::Test {
 protected:
  HeadlessTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pelagrim-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    std::filesystem::create_directories(root_ / "C");
    config_.Drives['C'] = (root_ / "C").string();
  }
  ~HeadlessTest() override {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  /// The platform, built on first use from config_.
  HeadlessPlatform& Os() {
    if (!os_) os_ = std::make_unique<HeadlessPlatform>(config_, transcript_);
    return *os_;
  }

  /// Writes a host file below drive C (relative host path with '/').
  void HostFile(const std::string& relative, const std::string& bytes = "") {
    const auto path = root_ / "C" / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  void HostFolder(const std::string& relative) {
    std::filesystem::create_directories(root_ / "C" / relative);
  }
  std::string HostRead(const std::string& relative) {
    std::ifstream in(root_ / "C" / relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  bool HostExists(const std::string& relative) {
    return std::filesystem::exists(root_ / "C" / relative);
  }
  std::string Printed() const { return printed_.str(); }

  std::filesystem::path root_;
  HeadlessConfig config_;
  std::ostringstream printed_;
  Transcript transcript_{printed_};
  std::unique_ptr<HeadlessPlatform> os_;
};

}  // namespace pelagrim
