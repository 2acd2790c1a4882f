#pragma once
// A headless machine for the start-up and settings tests: drive C (and D)
// are fresh temporary host folders, the transcript is kept in memory.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

#include "app/settings.h"
#include "app/start_values.h"
#include "base/program_state.h"
#include "platform/headless/headless_platform.h"
#include "ui/main_layout.h"
#include "ui/main_window.h"

namespace pelagrim {

class MachineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    Root = std::filesystem::temp_directory_path() / ("pelagrim_app_" + name);
    std::filesystem::remove_all(Root);
    std::filesystem::create_directories(Root / "c" / "Pelagrim");
    std::filesystem::create_directories(Root / "d");
    Config.Drives['C'] = (Root / "c").string();
    Config.Drives['D'] = (Root / "d").string();
  }
  void TearDown() override {
    if (Os) Os->SetWindowObserver(nullptr);
    P.reset();
    Os.reset();
    std::filesystem::remove_all(Root);
  }

  /// Starts the machine with the configuration as the test left it.
  Program& Start() {
    if (Os) Os->SetWindowObserver(nullptr);
    P.reset();
    Os.reset();
    Out = std::make_unique<Transcript>(Said);
    Os = std::make_unique<HeadlessPlatform>(Config, *Out);
    P = std::make_unique<Program>(*Os);
    return *P;
  }

  /// Starts the machine and builds every window as start-up does, with the
  /// settings file as the test left it.
  Program& StartWithWindows() {
    Program& p = Start();
    SetProgramFolder(p);
    SetFixedTexts(p.St);
    ReadSystemValues(p);
    ReadSettings(p);
    Callback = std::make_unique<WindowCallback>(p.St);
    CreateWindows(p, *Callback);
    BuildWindowContents(p);
    return p;
  }

  /// Host path of a Windows path on drive C or D ("C:\x\y").
  std::filesystem::path Host(const std::string& windowsPath) const {
    std::filesystem::path host = Root / std::string(1, static_cast<char>(windowsPath[0] | 0x20));
    std::string rest = windowsPath.substr(3);
    std::size_t start = 0;
    while (start < rest.size()) {
      std::size_t end = rest.find('\\', start);
      if (end == std::string::npos) end = rest.size();
      if (end > start) host /= rest.substr(start, end - start);
      start = end + 1;
    }
    return host;
  }

  void MakeFolder(const std::string& windowsPath) {
    std::filesystem::create_directories(Host(windowsPath));
  }

  void WriteFile(const std::string& windowsPath, const std::string& bytes) {
    std::filesystem::create_directories(Host(windowsPath).parent_path());
    std::ofstream(Host(windowsPath), std::ios::binary) << bytes;
  }

  std::string ReadFile(const std::string& windowsPath) const {
    std::ifstream in(Host(windowsPath), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  std::filesystem::path Root;
  HeadlessConfig Config;
  std::ostringstream Said;
  std::unique_ptr<Transcript> Out;
  std::unique_ptr<HeadlessPlatform> Os;
  std::unique_ptr<Program> P;
  std::unique_ptr<WindowCallback> Callback;
};

}  // namespace pelagrim
