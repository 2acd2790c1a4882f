#pragma once
// A Program on a HeadlessPlatform whose drive C: is a fresh host folder,
// removed again when the test ends.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/program_state.h"
#include "platform/headless/headless_platform.h"

namespace pelagrim {

class HeadlessProgramTest : public ::testing::Test {
 protected:
  HeadlessProgramTest();
  ~HeadlessProgramTest() override;

  /// The program, built on first use (set config_ before).
  Program& P();
  HeadlessPlatform& Os();

  /// Writes a host file below drive C (relative host path with '/').
  void HostFile(const std::string& relative, const std::string& bytes);
  std::string HostRead(const std::string& relative) const;
  bool HostExists(const std::string& relative) const;
  std::string Printed() const { return printed_.str(); }

  std::filesystem::path root_;
  HeadlessConfig config_;

 private:
  std::ostringstream printed_;
  Transcript transcript_{printed_};
  std::unique_ptr<HeadlessPlatform> os_;
  std::unique_ptr<Program> program_;
};

}  // namespace pelagrim
