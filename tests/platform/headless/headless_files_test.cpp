// File changes with Windows semantics: the read-only attribute (honoured also
// when the tests run as root), folders in the way, fault injection and the
// change log.

#include <gtest/gtest.h>

#include "platform/headless/headless_fixture.h"

namespace pelagrim {
namespace {

// Log turns the platform's change list into one "kind path" line per change, so a test can compare
// the whole log as a single string.
class HeadlessFilesTest : public HeadlessTest {
 protected:
  std::string Log() {
    std::string log;
    for (const auto& c : Os().Changes()) log += c.Kind + " " + c.Path + "\n";
    return log;
  }
};

TEST_F(HeadlessFilesTest, ReadOnlyFilesRefuseEveryChangeUntilAttributesAreReset) {
  HostFile("G/skin.cmx", "original");
  HostFile("G/other.cmx", "other");
  // Marked read-only under an upper-case spelling and refused under a lower-case one, so the
  // attribute is matched without regard to case; refused changes leave the content intact and log
  // nothing.
  ASSERT_TRUE(Os().SetReadOnly("C:\\G\\SKIN.CMX"));
  EXPECT_EQ(Os().WriteNewFile("C:\\G\\skin.cmx", "x"), FileResult::AccessDenied);
  EXPECT_EQ(Os().AppendToFile("C:\\G\\skin.cmx", "x"), FileResult::AccessDenied);
  EXPECT_EQ(Os().FileCopy("C:\\G\\other.cmx", "C:\\G\\skin.cmx", true), FileResult::AccessDenied);
  EXPECT_EQ(Os().FileDelete("C:\\G\\skin.cmx"), FileResult::AccessDenied);
  EXPECT_EQ(HostRead("G/skin.cmx"), "original");
  EXPECT_TRUE(Os().ListFolder("C:\\G", "skin.cmx").at(0).ReadOnly);
  const int h = Os().OpenRead("C:\\G\\skin.cmx");  // reading is allowed
  EXPECT_GT(h, 0);
  Os().Close(h);
  EXPECT_EQ(Log(), "");

  // Changes succeed only after the reset, and the reset itself is logged as attrib.
  ASSERT_EQ(Os().ResetAttributes("C:\\G\\skin.cmx"), FileResult::Ok);
  EXPECT_FALSE(Os().ListFolder("C:\\G", "skin.cmx").at(0).ReadOnly);
  EXPECT_EQ(Os().AppendToFile("C:\\G\\skin.cmx", "+"), FileResult::Ok);
  EXPECT_EQ(HostRead("G/skin.cmx"), "original+");
  EXPECT_EQ(Os().FileDelete("C:\\G\\skin.cmx"), FileResult::Ok);
  EXPECT_EQ(Log(), "attrib C:\\G\\skin.cmx\nappend C:\\G\\skin.cmx\ndelete C:\\G\\skin.cmx\n");
}

// FileReplace is refused while the target is read-only. On success the target holds the new
// content and the .new source is gone, and the log shows a copy onto the target (spelled as the
// caller gave it) followed by a delete of the source.
TEST_F(HeadlessFilesTest, ReplaceTakesTheNewFilesPlaceInOneStepAndMakesNoMissingFile) {
  HostFile("G/skin.cmx", "old");
  HostFile("G/skin.cmx.new", "new");
  ASSERT_TRUE(Os().SetReadOnly("C:\\G\\skin.cmx"));
  std::uint32_t attributes = 0;
  ASSERT_TRUE(Os().ReadAttributes("C:\\G\\skin.cmx", attributes));
  // The attributes read back are exactly AttributeReadOnly, so they can be restored after the
  // replace.
  EXPECT_EQ(attributes, AttributeReadOnly);
  EXPECT_EQ(Os().FileReplace("C:\\G\\skin.cmx.new", "C:\\G\\skin.cmx", true),
            FileResult::AccessDenied);
  ASSERT_EQ(Os().ResetAttributes("C:\\G\\skin.cmx"), FileResult::Ok);
  ASSERT_EQ(Os().FileReplace("C:\\G\\skin.cmx.new", "C:\\G\\SKIN.CMX", true), FileResult::Ok);
  EXPECT_EQ(HostRead("G/skin.cmx"), "new");
  EXPECT_FALSE(HostExists("G/skin.cmx.new"));
  // WriteAttributes is also logged as attrib, which is the second attrib line in the expected log.
  ASSERT_EQ(Os().WriteAttributes("C:\\G\\skin.cmx", attributes), FileResult::Ok);
  EXPECT_TRUE(Os().ListFolder("C:\\G", "skin.cmx").at(0).ReadOnly);

  HostFile("G/gone.cmx.new", "new");
  // With true as the last argument, a missing target gives NotFound and nothing is created; with
  // false, the replace creates the target.
  EXPECT_EQ(Os().FileReplace("C:\\G\\gone.cmx.new", "C:\\G\\gone.cmx", true),
            FileResult::NotFound);
  EXPECT_FALSE(HostExists("G/gone.cmx"));
  EXPECT_EQ(Os().FileReplace("C:\\G\\gone.cmx.new", "C:\\G\\gone.cmx", false), FileResult::Ok);
  EXPECT_EQ(HostRead("G/gone.cmx"), "new");
  EXPECT_EQ(Log(),
            "attrib C:\\G\\skin.cmx\ncopy C:\\G\\SKIN.CMX\ndelete C:\\G\\skin.cmx.new\n"
            "attrib C:\\G\\skin.cmx\ncopy C:\\G\\gone.cmx\ndelete C:\\G\\gone.cmx.new\n");
}

// Vanish removes matching files at a chosen look. Here the PathKind and the OpenRead still find
// the file, the copy (the third look) finds it gone, and VanishLooks counts four looks once the
// last PathKind has run.
TEST_F(HeadlessFilesTest, AVanishingFileIsDeletedAtTheChosenLookOfTheProgram) {
  HostFile("G/skin.cmx", "bytes");
  Os().Vanish("C:\\G\\*.cmx", 3);
  EXPECT_EQ(Os().PathKind("C:\\G\\skin.cmx"), FileKind::File);
  const int h = Os().OpenRead("C:\\G\\skin.cmx");
  ASSERT_GT(h, 0);
  Os().Close(h);
  EXPECT_EQ(Os().FileCopy("C:\\G\\skin.cmx", "C:\\G\\copy.bmp", true), FileResult::NotFound);
  EXPECT_FALSE(HostExists("G/skin.cmx"));
  EXPECT_EQ(Os().PathKind("C:\\G\\skin.cmx"), FileKind::Missing);
  EXPECT_EQ(Os().VanishLooks(), 4);
  EXPECT_EQ(Log(), "");  // another program's deletion is not the program's change
}

// A copy of a read-only source is read-only too, as the listing of the target folder shows.
TEST_F(HeadlessFilesTest, ACopyKeepsTheReadOnlyAttributeOfItsSource) {
  HostFile("G/a.bmp", "pixels");
  HostFolder("Removed");
  ASSERT_TRUE(Os().SetReadOnly("C:\\G\\a.bmp"));
  ASSERT_EQ(Os().FileCopy("C:\\G\\a.bmp", "C:\\Removed\\a.bmp", false), FileResult::Ok);
  EXPECT_EQ(HostRead("Removed/a.bmp"), "pixels");
  EXPECT_TRUE(Os().ListFolder("C:\\Removed", "*").at(0).ReadOnly);
}

// Every refusal is computed while the table is built, in order, before any expectation runs. None
// of them may change a file or log a change. The copy without overwrite onto B.CMX and the copy
// onto itself under another spelling show that names are compared without regard to case.
TEST_F(HeadlessFilesTest, RefusalsAreTheOnesWindowsGives) {
  HostFile("G/a.cmx", "a");
  HostFile("G/b.cmx", "b");
  HostFolder("G/Folder");
  const struct {
    const char* what;
    FileResult got;
    FileResult expected;
  } cases[] = {
      {"write over a folder", Os().WriteNewFile("C:\\G\\Folder", "x"), FileResult::AccessDenied},
      {"append to a folder", Os().AppendToFile("C:\\G\\folder\\", "x"), FileResult::AccessDenied},
      {"copy onto a folder", Os().FileCopy("C:\\G\\a.cmx", "C:\\G\\Folder", true), FileResult::AccessDenied},
      {"copy a folder", Os().FileCopy("C:\\G\\Folder", "C:\\G\\c", true), FileResult::AccessDenied},
      {"delete a folder", Os().FileDelete("C:\\G\\Folder"), FileResult::AccessDenied},
      {"copy without overwrite", Os().FileCopy("C:\\G\\a.cmx", "C:\\G\\B.CMX", false), FileResult::Failed},
      {"copy onto itself", Os().FileCopy("C:\\G\\a.cmx", "C:\\g\\A.cmx", true), FileResult::InUse},
      {"copy a missing file", Os().FileCopy("C:\\G\\none", "C:\\G\\c", true), FileResult::NotFound},
      {"copy into a missing folder", Os().FileCopy("C:\\G\\a.cmx", "C:\\X\\c", true), FileResult::NotFound},
      {"write into a missing folder", Os().WriteNewFile("C:\\X\\y.doc", "x"), FileResult::NotFound},
      {"write on a missing drive", Os().WriteNewFile("Q:\\y.doc", "x"), FileResult::NotFound},
      {"delete a missing file", Os().FileDelete("C:\\G\\none"), FileResult::NotFound},
      {"folders through a file", Os().MakeFolders("C:\\G\\a.cmx\\sub"), FileResult::Failed},
      {"folders on a missing drive", Os().MakeFolders("Q:\\sub"), FileResult::NotFound},
      {"attributes of a missing file", Os().ResetAttributes("C:\\none"), FileResult::NotFound},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
  EXPECT_EQ(HostRead("G/a.cmx"), "a");
  EXPECT_EQ(HostRead("G/b.cmx"), "b");
  EXPECT_EQ(Log(), "");
}

// An open read handle blocks deleting the file and copying over it, but copying from it still
// works. The open uses A.FAR and the delete a.far, so the hold is matched without regard to case;
// after Close the delete succeeds.
TEST_F(HeadlessFilesTest, AFileTheProgramHoldsOpenCannotBeDeletedOrCopiedOver) {
  HostFile("G/a.far", "archive");
  HostFile("G/b.far", "other");
  const int h = Os().OpenRead("C:\\G\\A.FAR");
  ASSERT_GT(h, 0);
  EXPECT_EQ(Os().FileDelete("C:\\G\\a.far"), FileResult::InUse);
  EXPECT_EQ(Os().FileCopy("C:\\G\\b.far", "C:\\G\\a.far", true), FileResult::InUse);
  EXPECT_EQ(Os().FileCopy("C:\\G\\a.far", "C:\\G\\c.far", false), FileResult::Ok);
  Os().Close(h);
  EXPECT_EQ(Os().FileDelete("C:\\G\\a.far"), FileResult::Ok);
}

TEST_F(HeadlessFilesTest, LogsEveryChangeWithItsWindowsPath) {
  HostFile("G/a.cmx", "a");
  // MakeFolders logs one mkdir for each folder it creates, from the top down, with the trailing
  // backslash dropped; WriteNewFile is logged as create and AppendToFile as append.
  EXPECT_EQ(Os().MakeFolders("C:\\Work\\Bad Skin Files\\Bad CMX Files\\"), FileResult::Ok);
  EXPECT_EQ(Os().MakeFolders("C:\\work\\"), FileResult::Ok);  // exists: nothing to log
  EXPECT_EQ(Os().FileCopy("C:\\G\\a.cmx", "C:\\Work\\Bad Skin Files\\a.cmx", false), FileResult::Ok);
  EXPECT_EQ(Os().WriteNewFile("C:\\Work\\list.doc", "1\r\n"), FileResult::Ok);
  EXPECT_EQ(Os().AppendToFile("C:\\Work\\list.doc", "2\r\n"), FileResult::Ok);
  EXPECT_EQ(Os().ResetAttributes("C:\\G\\a.cmx"), FileResult::Ok);
  EXPECT_EQ(Os().FileDelete("C:\\G\\a.cmx"), FileResult::Ok);
  EXPECT_EQ(Log(),
            "mkdir C:\\Work\n"
            "mkdir C:\\Work\\Bad Skin Files\n"
            "mkdir C:\\Work\\Bad Skin Files\\Bad CMX Files\n"
            "copy C:\\Work\\Bad Skin Files\\a.cmx\n"
            "create C:\\Work\\list.doc\n"
            "append C:\\Work\\list.doc\n"
            "attrib C:\\G\\a.cmx\n"
            "delete C:\\G\\a.cmx\n");
  EXPECT_EQ(HostRead("Work/list.doc"), "1\r\n2\r\n");
  EXPECT_FALSE(HostExists("G/a.cmx"));
}

// One operation of each kind, run twice on a fresh machine with one fault.
struct FaultCase {
  FileOp op;
  // Matched against paths with * and ? and without regard to case, as the kFaults rows show.
  const char* pattern;
  const char* run;               // which call: open, write, append, copy, delete, attrib, mkdir
  FileResult failure;            // its result while the fault holds
  const char* leftBehind;        // the target's content after the failure ("-": no file;
                                 // nullptr: no folder either)
};

// Parameterised by a fault case and by whether the fault fires only once. Run performs the named
// call on fixed paths under C:\G and C:\Out.
class HeadlessFaultTest : public HeadlessFilesTest,
                          public ::testing::WithParamInterface<std::tuple<FaultCase, bool>> {
 protected:
  FileResult Run(const std::string& which) {
    if (which == "open") {
      const int h = Os().OpenRead("C:\\G\\a.cmx");
      if (h != 0) Os().Close(h);
      // OpenRead returns 0 on failure, so any nonzero handle counts as Ok and is closed at once.
      return h != 0 ? FileResult::Ok : FileResult::Failed;
    }
    if (which == "write") return Os().WriteNewFile("C:\\Out\\t.doc", "abcdef");
    if (which == "append") return Os().AppendToFile("C:\\Out\\t.doc", "abcdef");
    if (which == "copy") return Os().FileCopy("C:\\G\\a.cmx", "C:\\Out\\t.doc", true);
    if (which == "delete") return Os().FileDelete("C:\\Out\\t.doc");
    if (which == "attrib") return Os().ResetAttributes("C:\\Out\\t.doc");
    // Any other name is treated as mkdir. It must create Out\t.doc as a folder on the way to
    // deeper, so the Mkdir fault on that folder stops it before anything is made.
    return Os().MakeFolders("C:\\Out\\t.doc\\deeper");
  }
};

TEST_P(HeadlessFaultTest, FailsAlwaysOrOnce) {
  const auto& [c, once] = GetParam();
  HostFile("G/a.cmx", "source");
  HostFolder("Out");
  // Delete and attrib need an existing target; the other calls start with none.
  if (std::string(c.run) == "delete" || std::string(c.run) == "attrib") {
    HostFile("Out/t.doc", "old");
  }
  Os().AddFault(c.op, c.pattern, once);
  EXPECT_EQ(Run(c.run), c.failure);
  if (c.leftBehind != nullptr) {
    // A missing target reads as "-", so write faults can show the partial "abc" while the other
    // faults show no file.
    EXPECT_EQ(HostExists("Out/t.doc") ? HostRead("Out/t.doc") : "-", c.leftBehind);
  } else {
    EXPECT_FALSE(HostExists("Out/t.doc"));
  }
  // The first call uses up a once-fault, so the repeat succeeds; a standing fault fails the same
  // way again.
  EXPECT_EQ(Run(c.run), once ? FileResult::Ok : c.failure);
}

// Patterns mix letter case and use *, ? and a trailing backslash. A Write fault leaves three of
// the six bytes, and a Copy fault fires when either the source or the target matches.
const FaultCase kFaults[] = {
    {FileOp::Open, "c:\\g\\*.CMX", "open", FileResult::Failed, "-"},
    {FileOp::Create, "*.doc", "write", FileResult::AccessDenied, "-"},
    {FileOp::Create, "*.doc", "append", FileResult::AccessDenied, "-"},
    {FileOp::Write, "C:\\Out\\t.doc", "write", FileResult::DiskFull, "abc"},
    {FileOp::Write, "C:\\Out\\t.doc", "append", FileResult::DiskFull, "abc"},
    {FileOp::Copy, "*\\out\\*", "copy", FileResult::AccessDenied, "-"},   // target matches
    {FileOp::Copy, "C:\\G\\a.cmx", "copy", FileResult::AccessDenied, "-"},  // source matches
    {FileOp::Delete, "C:\\Out\\?.doc", "delete", FileResult::InUse, "old"},
    {FileOp::Attrib, "C:\\Out\\t.doc", "attrib", FileResult::AccessDenied, "old"},
    {FileOp::Mkdir, "C:\\Out\\T.DOC\\", "mkdir", FileResult::AccessDenied, nullptr},
};

// For example "write3Once": the call, the index of the combined parameter (unique across both
// modes), then the fault mode.
std::string FaultName(const ::testing::TestParamInfo<std::tuple<FaultCase, bool>>& info) {
  return std::string(std::get<0>(info.param).run) + std::to_string(info.index) +
         (std::get<1>(info.param) ? "Once" : "Always");
}

INSTANTIATE_TEST_SUITE_P(EachOperation, HeadlessFaultTest,
                         ::testing::Combine(::testing::ValuesIn(kFaults), ::testing::Bool()),
                         FaultName);

TEST_F(HeadlessFilesTest, FaultsLeaveOtherPathsAndOperationsAlone) {
  HostFile("G/a.cmx", "a");
  Os().AddFault(FileOp::Delete, "C:\\G\\b*", false);
  Os().AddFault(FileOp::Create, "C:\\G\\a.cmx", false);
  EXPECT_EQ(Os().FileCopy("C:\\G\\a.cmx", "C:\\G\\b.cmx", false), FileResult::Ok);
  EXPECT_EQ(Os().FileDelete("C:\\G\\a.cmx"), FileResult::Ok);
  EXPECT_EQ(Os().FileDelete("C:\\G\\b.cmx"), FileResult::InUse);
}

// The calls below count as create 0, write 1, copy 2, attrib 3, open 4 and delete 5. Failing the
// create at index 0 skips the write, leaving 5 operations. Failing the copy at index 2 leaves
// c.cmx missing, so the reset finds nothing, is not counted, and leaves no attrib line.
TEST_F(HeadlessFilesTest, FailOperationFailsExactlyTheOperationAtThatIndex) {
  // A write is two operations (create, then write); the faults fail as above,
  // and an operation that finds nothing to work on is not counted.
  const struct {
    std::int64_t at;
    std::int64_t operations;
    const char* failed;  // kind and path reported, "" when nothing failed
    const char* log;     // the changes made
  } cases[] = {
      {0, 5, "create C:\\G\\b.cmx", "copy C:\\G\\c.cmx\nattrib C:\\G\\c.cmx\ndelete C:\\G\\a.cmx\n"},
      {1, 6, "write C:\\G\\b.cmx", "create C:\\G\\b.cmx\ncopy C:\\G\\c.cmx\nattrib C:\\G\\c.cmx\ndelete C:\\G\\a.cmx\n"},
      {2, 5, "copy C:\\G\\c.cmx", "create C:\\G\\b.cmx\ndelete C:\\G\\a.cmx\n"},
      {3, 6, "attrib C:\\G\\c.cmx", "create C:\\G\\b.cmx\ncopy C:\\G\\c.cmx\ndelete C:\\G\\a.cmx\n"},
      {4, 6, "open C:\\G\\a.cmx", "create C:\\G\\b.cmx\ncopy C:\\G\\c.cmx\nattrib C:\\G\\c.cmx\ndelete C:\\G\\a.cmx\n"},
      {5, 6, "delete C:\\G\\a.cmx", "create C:\\G\\b.cmx\ncopy C:\\G\\c.cmx\nattrib C:\\G\\c.cmx\n"},
      {6, 6, "", "create C:\\G\\b.cmx\ncopy C:\\G\\c.cmx\nattrib C:\\G\\c.cmx\ndelete C:\\G\\a.cmx\n"},
  };
  for (const auto& c : cases) {
    // Each case starts from a new platform, rebuilt by Os from config_, and a fresh G folder, so
    // counts and logs start from nothing.
    os_.reset();
    std::filesystem::remove_all(root_ / "C" / "G");
    HostFile("G/a.cmx", "a");
    Os().FailOperation(c.at);
    Os().WriteNewFile("C:\\G\\b.cmx", "bb");
    Os().FileCopy("C:\\G\\a.cmx", "C:\\G\\c.cmx", true);
    Os().ResetAttributes("C:\\G\\c.cmx");
    Os().Close(Os().OpenRead("C:\\G\\a.cmx"));
    Os().FileDelete("C:\\G\\a.cmx");
    const FileChange& failed = Os().FailedOperation();
    // An empty Kind means nothing failed, as for index 6 when there are only six operations.
    EXPECT_EQ(failed.Kind.empty() ? "" : failed.Kind + " " + failed.Path, c.failed) << c.at;
    EXPECT_EQ(Log(), c.log) << c.at;
    EXPECT_EQ(Os().FileOperations(), c.operations) << c.at;
  }
}

}  // namespace
}  // namespace pelagrim
