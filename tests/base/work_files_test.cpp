/*
 * Tests CopyIntoWorkFolder, which copies a game file into a work folder under its own name. If a
 * namesake with other bytes is already there, it uses the first free NumberedName instead. It
 * reports the name it chose and a FileResult. An identical namesake, even a read-only one, is
 * replaced rather than numbered. NumberedName is tested on its own.
 */
#include "base/work_files.h"
#include "support/headless_program.h"

namespace pelagrim {
namespace {

class CopyIntoWorkFolderTest : public HeadlessProgramTest {
 protected:
  WorkCopy Copy(const std::string& bytes) {
    // The host path Game/Skins/... is what the program sees as C:\Game\Skins\..., and every copy
    // goes to C:\Work\Backup\.
    HostFile("Game/Skins/B001MAFit_01.cmx", bytes);
    return CopyIntoWorkFolder(P(), "C:\\Game\\Skins\\B001MAFit_01.cmx", "C:\\Work\\Backup\\",
                              "B001MAFit_01.cmx");
  }
};

TEST_F(CopyIntoWorkFolderTest, CreatesTheFolderAndKeepsTheName) {
  // Work/Backup does not exist beforehand, so the copy must create the folder.
  const WorkCopy copy = Copy("first");
  EXPECT_EQ(copy.Result, FileResult::Ok);
  EXPECT_EQ(copy.Name, "B001MAFit_01.cmx");
  EXPECT_EQ(HostRead("Work/Backup/B001MAFit_01.cmx"), "first");
}

TEST_F(CopyIntoWorkFolderTest, IdenticalNamesakeIsReplaced) {
  HostFile("Work/Backup/B001MAFit_01.cmx", "same");
  // Equal bytes keep the plain name, and no "(2)" file is made.
  const WorkCopy copy = Copy("same");
  EXPECT_EQ(copy.Name, "B001MAFit_01.cmx");
  EXPECT_FALSE(HostExists("Work/Backup/B001MAFit_01 (2).cmx"));
}

TEST_F(CopyIntoWorkFolderTest, DifferentNamesakesAreKept) {
  HostFile("Work/Backup/B001MAFit_01.cmx", "one");
  HostFile("Work/Backup/B001MAFit_01 (2).cmx", "two");
  HostFile("Work/Backup/B001MAFit_01 (3).cmx", "three");
  // The plain name, (2) and (3) all hold other bytes, so (4) is the first free name and the three
  // older files are left as they were.
  const WorkCopy copy = Copy("four");
  EXPECT_EQ(copy.Result, FileResult::Ok);
  EXPECT_EQ(copy.Name, "B001MAFit_01 (4).cmx");
  EXPECT_EQ(HostRead("Work/Backup/B001MAFit_01.cmx"), "one");
  EXPECT_EQ(HostRead("Work/Backup/B001MAFit_01 (2).cmx"), "two");
  EXPECT_EQ(HostRead("Work/Backup/B001MAFit_01 (3).cmx"), "three");
  EXPECT_EQ(HostRead("Work/Backup/B001MAFit_01 (4).cmx"), "four");
}

TEST_F(CopyIntoWorkFolderTest, ReadOnlyNamesakes) {
  // A different read-only namesake is kept; an identical one is replaced.
  HostFile("Work/Backup/B001MAFit_01.cmx", "old");
  HostFile("Work/Backup/B001MAFit_01 (2).cmx", "new");
  ASSERT_TRUE(Os().SetReadOnly("C:\\Work\\Backup\\B001MAFit_01.cmx"));
  ASSERT_TRUE(Os().SetReadOnly("C:\\Work\\Backup\\B001MAFit_01 (2).cmx"));
  // Worked: the plain name holds "old", which differs from the source, so it is kept. "(2)" holds
  // "new", equal to the source, so it is reused despite being read-only, and no "(3)" is created.
  const WorkCopy copy = Copy("new");
  EXPECT_EQ(copy.Result, FileResult::Ok);
  EXPECT_EQ(copy.Name, "B001MAFit_01 (2).cmx");
  EXPECT_EQ(HostRead("Work/Backup/B001MAFit_01.cmx"), "old");
  EXPECT_FALSE(HostExists("Work/Backup/B001MAFit_01 (3).cmx"));
}

TEST_F(CopyIntoWorkFolderTest, MissingSourceFails) {
  const WorkCopy copy =
      CopyIntoWorkFolder(P(), "C:\\Game\\nothing.cmx", "C:\\Work\\", "nothing.cmx");
  // Only the failure is checked here, not which FileResult it is.
  EXPECT_NE(copy.Result, FileResult::Ok);
}

TEST(NumberedNameTest, InsertsBeforeTheExtension) {
  // The number goes before the last dot only, and a name without a dot gets it appended.
  EXPECT_EQ(NumberedName("a.cmx", 2), "a (2).cmx");
  EXPECT_EQ(NumberedName("a.b.bmp", 3), "a.b (3).bmp");
  EXPECT_EQ(NumberedName("readme", 2), "readme (2)");
}

}  // namespace
}  // namespace pelagrim
