// Windows paths on host folders: letter case, enumeration, path forms.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "platform/headless/headless_fixture.h"
#include "platform/headless/win_path.h"

namespace pelagrim {
namespace {

// Paths resolve against a current folder. Drive-relative "C:x" and plain relative paths join that
// folder, and "\top" keeps only its drive. ".." stops at the root, "/" counts as a separator,
// repeated separators and "." parts drop out, the drive letter is upper-cased, and a trailing
// backslash is dropped except at a root. Empty text, server shares and non-letter drives fail.
TEST(WinPathTest, MakesPathsAbsoluteTheWindowsWay) {
  WinPath cwd;
  // The base passed here is an empty WinPath, which absolute text does not need.
  ASSERT_TRUE(ParseWinPath("C:\\Pelagrim", WinPath{}, cwd));
  const struct {
    const char* in;
    const char* out;  // nullptr: not a path
  } cases[] = {
      {"C:\\Games\\The Sims\\", "C:\\Games\\The Sims"},
      {"c:\\a\\\\b\\.\\c", "C:\\a\\b\\c"},
      {"C:\\a\\..\\..\\b", "C:\\b"},
      {"C:/a/b", "C:\\a\\b"},
      {"D:\\", "D:\\"},
      {"D:", "D:\\"},
      {"C:x", "C:\\Pelagrim\\x"},
      {"Removed\\y", "C:\\Pelagrim\\Removed\\y"},
      {"\\top", "C:\\top"},
      {"", nullptr},
      {"\\\\server\\share", nullptr},
      {"1:\\x", nullptr},
      {"c:\\Games\\Sims", "C:\\Games\\Sims"},
      {"C:\\", "C:\\"},
      {"C:\\a\\..", "C:\\"},
      {"C:\\a\\..\\b.far", "C:\\b.far"},
      {"C:\\a\\.", "C:\\a"},
      {"C:\\.x\\..y\\z..", "C:\\.x\\..y\\z.."},
      {"C:\\a\\b/c", "C:\\a\\b\\c"},
      {"..\\..\\up", "C:\\up"},
  };
  for (const auto& c : cases) {
    WinPath p;
    const bool ok = ParseWinPath(c.in, cwd, p);
    EXPECT_EQ(ok, c.out != nullptr) << c.in;
    if (ok && c.out) {
      EXPECT_EQ(p.Text(), c.out) << c.in;
      // The last component and its folder split the text at its last backslash.
      if (!p.IsRoot()) {
        EXPECT_EQ(std::string(p.ParentText()) + "\\" + std::string(p.Name()), p.Text()) << c.in;
      }
    }
  }
}

// WildcardMatch and ListingMatch agree on every row except "*.*": a listing matches it to a name
// without a dot, while WildcardMatch needs a dot. "*" may match across backslashes and matches
// empty text, and case folding covers ANSI letters above 127.
TEST(WinPathTest, WildcardsIgnoreLetterCase) {
  const struct {
    const char* pattern;
    const char* text;
    bool match;
  } cases[] = {
      {"*.cmx", "B001FAFitlgt_01.CMX", true},
      {"*.cmx", "a.cmx.bak", false},
      {"*.*", "NoDot", false},
      {"b?01*.skn", "B101Fat.SKN", true},
      {"b?01*.skn", "B01.skn", false},
      {"*\\bad skin files\\*", "C:\\Work\\Bad Skin Files\\x.cmx", true},
      {"\xE9t\xE9.bmp", "\xC9T\xC9.BMP", true},  // ANSI letters above 127
      {"*", "", true},
      {"*.cmx", ".CMX", true},
      {"*.cmx", "cmx", false},
      {"*.c?x", "a.CMX", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WildcardMatch(c.pattern, c.text), c.match) << c.pattern << " / " << c.text;
    if (std::string_view(c.pattern) != "*.*") {
      EXPECT_EQ(ListingMatch(c.pattern, c.text), c.match) << c.pattern << " / " << c.text;
    }
  }
  EXPECT_TRUE(ListingMatch("*.*", "NoDot"));
}

class HeadlessPathsTest : public HeadlessTest {};

// Each component is looked up without regard to case. A trailing backslash after a file still
// names the file, a component below a file is Missing, wildcards are not expanded, and an unmapped
// drive is Missing, with OpenRead returning 0.
TEST_F(HeadlessPathsTest, FindsEachComponentWithoutRegardToCase) {
  HostFile("Games/The Sims/GameData/Skins/B001.cmx", "x");
  EXPECT_EQ(Os().PathKind("C:\\GAMES\\the sims\\gamedata\\SKINS\\b001.CMX"), FileKind::File);
  EXPECT_EQ(Os().PathKind("c:\\games\\THE SIMS\\"), FileKind::Folder);
  EXPECT_EQ(Os().PathKind("C:\\games\\the sims\\gamedata\\skins\\b001.cmx\\"), FileKind::File);
  EXPECT_EQ(Os().PathKind("C:\\"), FileKind::Folder);
  EXPECT_EQ(Os().PathKind("C:\\Games\\Nothing"), FileKind::Missing);
  EXPECT_EQ(Os().PathKind("C:\\Games\\The Sims\\GameData\\Skins\\B001.cmx\\more"), FileKind::Missing);
  EXPECT_EQ(Os().PathKind("C:\\Games\\*"), FileKind::Missing);
  EXPECT_EQ(Os().PathKind("D:\\"), FileKind::Missing);  // no such drive
  EXPECT_EQ(Os().OpenRead("D:\\x"), 0);
}

// An exact spelling is preferred over any other one that matches.
TEST_F(HeadlessPathsTest, AnExactMatchWinsOverOtherSpellings) {
  HostFile("Skins/abc.bmp", "lower");
  HostFile("Skins/ABC.bmp", "upper");
  std::string bytes;
  ASSERT_EQ(Os().ReadWholeFile("C:\\skins\\ABC.bmp", bytes), FileKind::File);
  EXPECT_EQ(bytes, "upper");
  ASSERT_EQ(Os().ReadWholeFile("C:\\skins\\abc.bmp", bytes), FileKind::File);
  EXPECT_EQ(bytes, "lower");
  // Neither spelled exactly: the first in listing order (byte order for a tie).
  ASSERT_EQ(Os().ReadWholeFile("C:\\skins\\Abc.bmp", bytes), FileKind::File);
  // In byte order "ABC" comes before "abc", so the upper-case file wins.
  EXPECT_EQ(bytes, "upper");
}

// Writes and MakeFolders reuse the host spelling of each existing component, so no second file or
// folder appears in the new case.
TEST_F(HeadlessPathsTest, WritingANameInOtherCaseOpensTheExistingFile) {
  HostFile("Pelagrim/Pelagrim.ini", "old");
  ASSERT_EQ(Os().WriteNewFile("C:\\PELAGRIM\\pelagrim.INI", "new"), FileResult::Ok);
  EXPECT_EQ(HostRead("Pelagrim/Pelagrim.ini"), "new");
  EXPECT_FALSE(HostExists("Pelagrim/pelagrim.INI"));
  ASSERT_EQ(Os().MakeFolders("C:\\pelagrim\\Removed Skin Files\\"), FileResult::Ok);
  EXPECT_TRUE(HostExists("Pelagrim/Removed Skin Files"));
  EXPECT_FALSE(HostExists("pelagrim"));
}

// Entries are sorted by folded name (A.cmx, a2.CmX, b.CMX, Zed.cmx) and include matching folders;
// "?" needs exactly one character, which is why a2.CmX is left out. Listing a file or a missing
// folder yields nothing.
TEST_F(HeadlessPathsTest, ListsFoldersSortedWithoutRegardToCase) {
  HostFile("S/b.CMX", "12");
  HostFile("S/A.cmx", "1");
  HostFile("S/c.skn");
  HostFile("S/a2.CmX");
  HostFolder("S/Zed.cmx");
  HostFolder("S/sub");
  struct {
    const char* pattern;
    const char* names;
  } cases[] = {
      {"*.cmx", "A.cmx a2.CmX b.CMX Zed.cmx"},
      {"*", "A.cmx a2.CmX b.CMX c.skn sub Zed.cmx"},
      {"*.*", "A.cmx a2.CmX b.CMX c.skn sub Zed.cmx"},
      {"?.cmx", "A.cmx b.CMX"},
      {"*.bmp", ""},
  };
  for (const auto& c : cases) {
    std::string names;
    for (const DirEntry& e : Os().ListFolder("c:\\s\\", c.pattern)) {
      names += (names.empty() ? "" : " ") + e.Name;
    }
    EXPECT_EQ(names, c.names) << c.pattern;
  }
  const auto entries = Os().ListFolder("C:\\S", "b*");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].Size, 2);
  EXPECT_FALSE(entries[0].IsFolder);
  EXPECT_TRUE(Os().ListFolder("C:\\S\\b.cmx", "*").empty());
  EXPECT_TRUE(Os().ListFolder("C:\\Missing", "*").empty());
}

// ListFileNames keeps regular files and links to files, and drops folders, links to folders,
// dangling links and the FIFO. Each pattern also checks that the non-folder entries of ListFolder
// are the same names.
TEST_F(HeadlessPathsTest, ListsFileNamesOfFilesAndLinksToFilesOnly) {
  HostFile("S/b.CMX", "12");
  HostFile("S/A.cmx", "1");
  HostFile("S/c.skn");
  HostFolder("S/Zed.cmx");
  const auto s = root_ / "C" / "S";
  std::filesystem::create_symlink(s / "A.cmx", s / "link.cmx");
  std::filesystem::create_symlink(s / "Zed.cmx", s / "folderlink.cmx");
  std::filesystem::create_symlink(s / "gone.cmx", s / "dangling.cmx");
  ASSERT_EQ(::mkfifo((s / "pipe.cmx").c_str(), 0600), 0);
  struct {
    const char* pattern;
    const char* names;
  } cases[] = {
      {"*.cmx", "A.cmx b.CMX link.cmx"},
      {"*", "A.cmx b.CMX c.skn link.cmx"},
      {"?.CMX", "A.cmx b.CMX"},
      {"*.bmp", ""},
  };
  for (const auto& c : cases) {
    std::string names, listed;
    for (const std::string& name : Os().ListFileNames("c:\\s\\", c.pattern)) {
      names += (names.empty() ? "" : " ") + name;
    }
    for (const DirEntry& e : Os().ListFolder("C:\\S", c.pattern)) {
      if (!e.IsFolder) listed += (listed.empty() ? "" : " ") + e.Name;
    }
    EXPECT_EQ(names, c.names) << c.pattern;
    EXPECT_EQ(names, listed) << c.pattern;
  }
  EXPECT_TRUE(Os().ListFileNames("C:\\S\\b.cmx", "*").empty());
  EXPECT_TRUE(Os().ListFileNames("C:\\Missing", "*").empty());

  // Entries made after the folder was listed, a dangling link moved over a
  // listed file among them, are told apart as well.
  HostFile("S/new.cmx");
  HostFolder("S/newdir.cmx");
  std::filesystem::create_symlink(s / "gone.cmx", s / "tmp");
  // The rename puts a dangling link in place of the listed file b.CMX. The expected result drops
  // it and the new folder, and keeps the new file.
  std::filesystem::rename(s / "tmp", s / "b.CMX");
  std::string names;
  for (const std::string& name : Os().ListFileNames("C:\\S", "*.cmx")) names += name + " ";
  EXPECT_EQ(names, "A.cmx link.cmx new.cmx ");
}

/// Names of a listing, blank-separated, folders marked with a trailing "\\".
std::string Names(HeadlessPlatform& os, const std::string& folder, const std::string& pattern) {
  std::string names;
  for (const DirEntry& e : os.ListFolder(folder, pattern)) {
    names += (names.empty() ? "" : " ") + e.Name + (e.IsFolder ? "\\" : "");
  }
  return names;
}

TEST_F(HeadlessPathsTest, ListingsFollowEveryChange) {
  HostFile("S/a.cmx", "a");
  HostFile("S/x.bmp");
  // A folder last changed long ago: its listing is kept between calls.
  const auto folder = root_ / "C" / "S";
  // Setting the folder's time back an hour, and again after each change below, means the folder's
  // time alone cannot reveal those changes.
  const auto old = std::filesystem::last_write_time(folder) - std::chrono::hours(1);
  std::filesystem::last_write_time(folder, old);
  EXPECT_EQ(Names(Os(), "C:\\S", "*.cmx"), "a.cmx");
  EXPECT_EQ(Names(Os(), "C:\\S", "*.bmp"), "x.bmp");

  // Changes through the platform show even when the folder's time is put back.
  const struct {
    const char* what;
    std::function<void(HeadlessPlatform&)> change;
    const char* names;
  } cases[] = {
      {"create", [](HeadlessPlatform& os) { os.WriteNewFile("C:\\S\\b.cmx", "b"); },
       "a.cmx b.cmx"},
      {"copy", [](HeadlessPlatform& os) { os.FileCopy("C:\\S\\b.cmx", "C:\\S\\c.cmx", false); },
       "a.cmx b.cmx c.cmx"},
      {"delete", [](HeadlessPlatform& os) { os.FileDelete("C:\\s\\A.CMX"); }, "b.cmx c.cmx"},
      {"mkdir", [](HeadlessPlatform& os) { os.MakeFolders("C:\\S\\d.cmx\\"); },
       "b.cmx c.cmx d.cmx\\"},
  };
  for (const auto& c : cases) {
    c.change(Os());
    std::filesystem::last_write_time(folder, old);
    // The folder is named here with a trailing backslash and elsewhere without one, so both
    // spellings must reach the same listing.
    EXPECT_EQ(Names(Os(), "C:\\S\\", "*.cmx"), c.names) << c.what;
  }
  // So do changes made on the host behind the program's back.
  HostFile("S/e.cmx");
  EXPECT_EQ(Names(Os(), "C:\\S", "*.cmx"), "b.cmx c.cmx d.cmx\\ e.cmx");
  std::filesystem::remove(folder / "b.cmx");
  EXPECT_EQ(Names(Os(), "C:\\S", "*.cmx"), "c.cmx d.cmx\\ e.cmx");
}

// After the host renames Skins to SKINS, the old spelling still finds the file and writes land in
// the renamed host folder. Once the folder is removed, lookups and opens fail.
TEST_F(HeadlessPathsTest, AFolderRenamedOnTheHostIsFoundUnderItsNewSpelling) {
  HostFile("Game/Skins/a.cmx", "a");
  EXPECT_EQ(Os().PathKind("C:\\Game\\Skins\\a.cmx"), FileKind::File);
  std::filesystem::rename(root_ / "C" / "Game" / "Skins", root_ / "C" / "Game" / "SKINS");
  EXPECT_EQ(Os().PathKind("C:\\Game\\Skins\\a.cmx"), FileKind::File);
  EXPECT_EQ(Names(Os(), "C:\\Game\\Skins", "*"), "a.cmx");
  ASSERT_EQ(Os().WriteNewFile("C:\\Game\\Skins\\b.cmx", "b"), FileResult::Ok);
  EXPECT_EQ(HostRead("Game/SKINS/b.cmx"), "b");
  std::filesystem::remove_all(root_ / "C" / "Game" / "SKINS");
  EXPECT_EQ(Os().PathKind("C:\\Game\\Skins\\a.cmx"), FileKind::Missing);
  EXPECT_EQ(Os().OpenRead("C:\\Game\\Skins\\a.cmx"), 0);
}

TEST_F(HeadlessPathsTest, ReadsAtOffsetsThroughHandles) {
  HostFile("f.far", "0123456789");
  const int h = Os().OpenRead("C:\\F.FAR");
  ASSERT_GT(h, 0);
  EXPECT_EQ(Os().FileSize(h), 10);
  char buffer[8] = {};
  // ReadAt returns the bytes actually read: 3 from offset 7 of a 10-byte file, and 0 from beyond
  // the end.
  EXPECT_EQ(Os().ReadAt(h, 7, buffer, 8), 3);
  EXPECT_EQ(std::string(buffer, 3), "789");
  EXPECT_EQ(Os().ReadAt(h, 12, buffer, 8), 0);
  // The program's own changes to a file it holds open show in its size.
  ASSERT_EQ(Os().AppendToFile("C:\\f.far", "ab"), FileResult::Ok);
  EXPECT_EQ(Os().FileSize(h), 12);
  // Handles closed out of order leave the others reading their own files.
  HostFile("g.far", "abc");
  const int g = Os().OpenRead("C:\\a\\..\\g.far");
  // Handles are numbered upward, so the second open gets the larger handle.
  ASSERT_GT(g, h);
  Os().Close(h);
  // A closed handle reads nothing, closing it twice is harmless, and FileSize on a closed handle
  // gives 0.
  EXPECT_EQ(Os().ReadAt(h, 0, buffer, 1), 0);
  Os().Close(h);
  EXPECT_EQ(Os().ReadAt(g, 1, buffer, 8), 2);
  EXPECT_EQ(std::string(buffer, 2), "bc");
  Os().Close(g);
  EXPECT_EQ(Os().FileSize(g), 0);
  EXPECT_EQ(Os().OpenRead("C:\\"), 0);  // a folder cannot be opened
}

TEST_F(HeadlessPathsTest, CurrentFolderAndRelativePaths) {
  // Set before the first Os() call, because the platform is built from config_ on first use; the
  // trailing backslash is dropped in CurrentFolder.
  config_.CurrentFolder = "C:\\Work\\";
  HostFile("Work/x.txt", "x");
  EXPECT_EQ(Os().CurrentFolder(), "C:\\Work");
  EXPECT_EQ(Os().PathKind("x.txt"), FileKind::File);
}

}  // namespace
}  // namespace pelagrim
