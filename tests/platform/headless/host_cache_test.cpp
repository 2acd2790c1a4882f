#include "platform/headless/host_cache.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/headless/headless_fixture.h"

namespace pelagrim {
namespace {

namespace fs = std::filesystem;

class HostCacheTest : public HeadlessTest {
 protected:
  std::string Dir() const { return (root_ / "C" / "G").string(); }
  void Make(const std::string& name) { std::ofstream(root_ / "C" / "G" / name) << "x"; }
  HostCache cache_;
};

// Changes come from outside the cache, one right after the other, so a
// listing checked by the folder's time alone would have to read the folder
// again and again; one kept by notices must stay exact reading it once.
TEST_F(HostCacheTest, ListingStaysExactThroughEveryKindOfChange) {
  HostFolder("G");
  HostFolder("Other");
  for (const char* name : {"b.bmp", "A.cmx", "c.skn"}) Make(name);
  EXPECT_EQ(cache_.Names(Dir()), HostNames(Dir()));
  const std::vector<std::function<void()>> changes = {
      [&] { Make("a.CMX"); },
      [&] { Make("B.BMP"); },
      [&] { fs::remove(root_ / "C" / "G" / "b.bmp"); },
      [&] { fs::rename(root_ / "C" / "G" / "c.skn", root_ / "C" / "G" / "C.SKN"); },
      [&] { fs::rename(root_ / "C" / "G" / "A.cmx", root_ / "C" / "Other" / "A.cmx"); },
      [&] { fs::rename(root_ / "C" / "Other" / "A.cmx", root_ / "C" / "G" / "z.cmx"); },
      [&] { fs::create_directory(root_ / "C" / "G" / "Sub"); },
      [&] { Make("bad:name.bmp"); },  // no Windows name: never listed
      [&] { Make("b.bmp"); },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    changes[i]();
    cache_.Changed(Dir());
    EXPECT_EQ(cache_.Names(Dir()), HostNames(Dir())) << "after change " << i;
  }
  if (cache_.Notified()) {
    EXPECT_EQ(cache_.Reads(), 1u);
  }
}

// Names alike for their first eight or sixteen bytes, equal but for case,
// or a start of one another, with letters above 127 and signs between the
// letters' cases: upper-cased keys first, then the exact bytes.
TEST_F(HostCacheTest, ListsNamesByUpperCasedKeyThenByBytes) {
  HostFolder("G");
  std::vector<std::string> names = {
      "SkinPackForTheLongNames_a.bmp", "skinpackforthelongnames_A.bmp",
      "SKINPACKFORTHELONGNAMES_b.bmp", "abcdefgh", "ABCDEFGH1", "abcdefghijklmnop",
      "abcdefghijklmnopq", "abcdefghijklmnoP", "abcdefgH", "a_b", "aZb", "a[b",
      "\xE9t\xE9.bmp", "\xC9T\xC9.bmp", "zz", "Z"};
  for (const std::string& name : names) Make(name);
  std::sort(names.begin(), names.end(), HostNameBefore);
  EXPECT_EQ(HostNames(Dir()), names);
  const std::vector<std::string> signs = {"aZb", "a[b", "a_b"};
  EXPECT_NE(std::search(names.begin(), names.end(), signs.begin(), signs.end()), names.end());
}

TEST_F(HostCacheTest, AFolderReplacedIsReadAnew) {
  HostFolder("G");
  Make("old.bmp");
  EXPECT_EQ(cache_.Names(Dir()), std::vector<std::string>{"old.bmp"});
  fs::remove_all(root_ / "C" / "G");
  EXPECT_TRUE(cache_.Names(Dir()).empty());
  HostFolder("G");
  Make("new.bmp");
  EXPECT_EQ(cache_.Names(Dir()), std::vector<std::string>{"new.bmp"});
}

TEST_F(HostCacheTest, FindPrefersTheExactSpellingThenTheFirstInListingOrder) {
  HostFolder("G");
  for (const char* name : {"skin.BMP", "Skin.bmp", "SKIN.bmp"}) Make(name);
  HostKind kind = HostKind::Missing;
  bool exact = false;
  EXPECT_EQ(cache_.Find(Dir(), "Skin.bmp", kind, exact), "Skin.bmp");
  EXPECT_TRUE(exact);
  EXPECT_EQ(cache_.Find(Dir(), "skin.bmp", kind, exact), "SKIN.bmp");
  EXPECT_FALSE(exact);
  EXPECT_EQ(kind, HostKind::File);
  EXPECT_EQ(cache_.Find(Dir(), "skins.bmp", kind, exact), "");
  EXPECT_EQ(kind, HostKind::Missing);
}

}  // namespace
}  // namespace pelagrim
