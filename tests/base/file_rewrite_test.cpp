/*
 * Tests RewriteFile and RemoveLeftoverTemporaries on the simulated file system of CheckTest. Each
 * rewrite case starts from a read-only a.cmx holding "old" in its own folder, and injects faults
 * through Os(): a failing copy into the path, a failing delete of the .new file, or the file
 * vanishing at a given look. The case then checks the FileResult, the folder listing with
 * read-only marks, and that a surviving file still holds "old". The leftover test checks that only
 * a .new file identical to a file beside it is removed.
 */
#include "base/file_rewrite.h"

#include "checks/check_fixture.h"

namespace pelagrim {
namespace {

class FileRewriteTest : public CheckTest {
 protected:
  /// The entries of a folder of the game, one string.
  std::string Names(const std::string& folder) {
    std::string names;
    for (const DirEntry& e : Os().ListFolder("C:\\Game\\" + folder, "*")) {
      // The " readonly " mark puts the read-only flag into the compared string, so a case also
      // fails if a failed rewrite leaves the flag cleared.
      names += e.Name + (e.ReadOnly ? " readonly " : " ");
    }
    return names;
  }
};

TEST_F(FileRewriteTest, AFailedRewriteLeavesTheFileAsItWasAndNothingBeside) {
  const struct {
    const char* What;
    Rewrite How;
    bool ReplaceFails;
    bool TemporaryDeleteFailsOnce;
    int VanishAt;  // the look at the file at which another program deletes it; 0: none
    FileResult Result;
    const char* Names;  // in the folder afterwards
  } cases[] = {
      {"the new file cannot take the old one's place", Rewrite::Existing, true, false, 0,
       FileResult::AccessDenied, "a.cmx readonly "},
      {"... nor the temporary file be deleted at the first try", Rewrite::Renewed, true, true, 0,
       FileResult::AccessDenied, "a.cmx readonly "},
      {"another program deletes the file before the rewrite", Rewrite::Existing, false, false, 1,
       FileResult::NotFound, ""},
      {"... or just before the new file takes its place", Rewrite::Existing, false, false, 4,
       FileResult::NotFound, ""},
      {"the program's own file is read-only", Rewrite::Own, false, false, 0,
       FileResult::AccessDenied, "a.cmx readonly "},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    // Each case gets its own Case<n> folder, so files left by an earlier case cannot show up in a
    // later listing.
    const std::string folder = "Case" + std::to_string(++n) + "\\";
    const std::string path = "C:\\Game\\" + folder + "a.cmx";
    HostFile("Game/Case" + std::to_string(n) + "/a.cmx", "old");
    Os().SetReadOnly(path);
    // Copying onto the original's path fails, so the new file cannot take its place.
    if (c.ReplaceFails) Os().AddFault(FileOp::Copy, path, false);
    // The delete of the temporary path + ".new" fails, so the folder only ends with a.cmx alone if
    // the temporary is removed by a later attempt.
    if (c.TemporaryDeleteFailsOnce) Os().AddFault(FileOp::Delete, path + ".new", true);
    // The file disappears at the VanishAt-th look, which is either before the rewrite or just
    // before the replace.
    if (c.VanishAt != 0) Os().Vanish(path, c.VanishAt);
    EXPECT_EQ(RewriteFile(P(), path, "new", c.How), c.Result);
    EXPECT_EQ(Names(folder), c.Names);
    // The contents are checked only while the file exists; in the vanishing cases the expected
    // listing is empty.
    if (Os().PathKind(path) == FileKind::File) {
      EXPECT_EQ(HostRead("Game/Case" + std::to_string(n) + "/a.cmx"), "old");
    }
  }
}

TEST_F(FileRewriteTest, OnlyCopiesOfTheFilesBesideThemAreLeftoversToRemove) {
  HostFile("Game/Skins/a.cmx", "same");
  // This one is removed because its bytes equal those of a.cmx beside it. The other .new files
  // differ from their namesake or have none beside them, and the expected listing keeps all three.
  HostFile("Game/Skins/a.cmx (2).new", "same");       // ours: the rewrite's second choice
  HostFile("Game/Skins/a.cmx.new", "my own edit");    // the user's: other bytes
  HostFile("Game/Skins/b.cmx.new", "same");           // nothing beside it
  HostFile("Game/Skins/c (x).txt.new", "same");
  RemoveLeftoverTemporaries(P(), "C:\\Game\\Skins");
  EXPECT_EQ(Names("Skins\\"), "a.cmx a.cmx.new b.cmx.new c (x).txt.new ");
}

}  // namespace
}  // namespace pelagrim
