// The scan's reading: each folder listed once per pattern, each loose
// description, loose mesh and archive opened once, textures never; at the
// end the archive of the last mesh member once more, for that member whole.

#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>

#include "base/ansi_text.h"
#include "catalogue/scan.h"
#include "platform/headless/headless_platform.h"
#include "samplegame/sample_game.h"
#include "support/host_program.h"

namespace pelagrim {
namespace {

/// The headless platform, counting the files opened and the folders listed.
class CountingPlatform : public HeadlessPlatform {
 public:
  using HeadlessPlatform::HeadlessPlatform;

  int OpenRead(const std::string& path) override {
    ++Opened[UpperAnsi(path)];
    Last = UpperAnsi(path);
    return HeadlessPlatform::OpenRead(path);
  }
  std::vector<DirEntry> ListFolder(const std::string& folder, const std::string& pattern) override {
    ++Listed[UpperAnsi(folder) + pattern];
    return HeadlessPlatform::ListFolder(folder, pattern);
  }
  std::vector<std::string> ListFileNames(const std::string& folder,
                                         const std::string& pattern) override {
    ++Listed[UpperAnsi(folder) + pattern];
    return HeadlessPlatform::ListFileNames(folder, pattern);
  }

  std::map<std::string, int> Opened;
  std::string Last;  // the file opened last
  std::map<std::string, int> Listed;
};

bool EndsWithNoCase(const std::string& text, const char* ending) {
  const std::string end = ending;
  return text.size() >= end.size() && EqualNoCase(text.substr(text.size() - end.size()), end);
}

TEST(ScanTest, ReadsEachSkinFileOnceAndListsEachFolderOncePerPattern) {
  HostFolder disk;
  samplegame::Options options;
  ASSERT_TRUE(samplegame::PresetGroups("healthy", options.Groups));
  options.Size = 2000;  // loose sets and archives in every scanned folder kind
  samplegame::Manifest manifest;
  std::string error;
  ASSERT_TRUE(samplegame::BuildSampleGame(disk.Path(), options, manifest, error)) << error;

  HeadlessConfig config;
  config.Drives['G'] = disk.Path();
  std::ostringstream said;
  Transcript out(said);
  CountingPlatform os(config, out);
  Program p(os);
  p.St.GameFolder = "G:\\";
  ScanGameFolder(p);

  std::map<std::string, int> expected;
  for (const samplegame::WrittenFile& f : manifest.Files) {
    for (const char* read : {".cmx", ".skn", ".far"}) {
      if (EndsWithNoCase(f.Path, read)) expected[UpperAnsi("G:\\" + f.Path)] = 1;
    }
  }
  ASSERT_TRUE(EndsWithNoCase(os.Last, ".far"));
  ASSERT_EQ(os.Opened[os.Last], 2);
  os.Opened[os.Last] = 1;
  EXPECT_EQ(os.Opened, expected);
  EXPECT_TRUE(p.St.Buffers.MeshDataPresent);

  std::map<std::string, int> listed;
  for (const std::string& folder : p.St.Catalogue.FolderList) {
    for (const char* pattern : {"*.cmx", "*.skn", "*.bmp", "*.far"}) {
      listed[UpperAnsi(folder) + pattern] = 1;
    }
  }
  EXPECT_EQ(os.Listed, listed);
  EXPECT_GT(p.St.Catalogue.BmpList.size(), 0u);
}

}  // namespace
}  // namespace pelagrim
