/*
 * Tests of the viewer windows that open from the playable file lists. Each test fills the
 * catalogue through the ViewerTest helpers, with AddBmp, AddCmx and AddSkn for entries and Archive
 * for the members of an archive. It then opens rows with Open and checks the fake system's record:
 * window sizes and titles, text-list lines, the clipboard, printed messages and files on the host
 * disk. Commands() reports three command states as digits. The first two drop to 0 when a file
 * cannot be shown, and the last says whether the file may be moved out. Answer queues the reply to
 * the next prompt, and AddFault makes a chosen file operation fail.
 */
#include "catalogue/removal.h"
#include "samplegame/game_files.h"
#include "support/viewer_program.h"
#include "ui/file_viewer.h"

namespace pelagrim {
namespace {

using samplegame::Bitmap;
using samplegame::BmpImage;
using Texts = std::vector<std::string>;

const std::string kSkins = "GameData\\Skins\\";
const std::string kShared = "ExpansionShared\\Skins\\";
// Rows of members of this archive give just "Members.far" as their location, which is how RowOf
// tells them apart below.
const std::string kFar = "ExpansionShared\\Members.far";

// The viewer's inner size is the picture plus 4 each way: 32x32 opens at 36x36, 64x32 at 68x36 and
// 16x8 at 20x12.
std::string Picture(int width, int height) { return BmpImage(Bitmap{width, height}); }

// The comment text given to CmxText becomes the first line of the description's text list, so "//
// loose" and "// member" show which file was opened.
samplegame::Suit OneSkin(const std::string& name, const std::string& mesh) {
  return {name, 0, 0, {{"PELVIS", mesh, 0, 0}}};
}

class FileViewerTest : public ViewerTest {
 protected:
  // Joins width and height as "WxH", so one comparison checks both.
  std::string Size(int window) {
    int w = 0, h = 0;
    Os().InnerSize(window, w, h);
    return std::to_string(w) + "x" + std::to_string(h);
  }
  // Callers use at(0), so an empty list fails the test instead of reading past the end.
  Texts Lines(int list) { return Os().FindControl(list)->Lines; }
};

// Three rows share a name up to case, and each must open its own entry. The catalogue index
// follows the order of the AddBmp calls: 0 in Skins, 1 in the shared folder, 2 in the archive.
TEST_F(FileViewerTest, EveryRowOfOneNameOpensItsOwnFile) {
  AddBmp("a.bmp", kSkins, 1, SourceFolder, Picture(32, 32));
  AddBmp("A.BMP", kShared, 1, SourceFolder, Picture(64, 32));
  AddBmp("Skins\\a.bmp", kFar, 1, SourceFarText);
  AddCmx("B001MAFit_01.cmx", kSkins, 1, SourceFolder,
         samplegame::CmxText(OneSkin("loose", "m"), "// loose"));
  AddCmx("B001MAFit_01.cmx", kFar, 1, SourceFarText);
  Archive(kFar, {{"Skins\\a.bmp", Picture(16, 8)},
                 {"B001MAFit_01.cmx", samplegame::CmxText(OneSkin("member", "m"), "// member")}});

  const struct {
    std::string Name, Location;
    int Index;
    std::string Size, Commands;
  } cases[] = {
      {"A.BMP", kShared, 1, "68x36", "1 1 1"},
      {"a.bmp", "Members.far", 2, "20x12", "1 1 0"},
      {"a.bmp", kSkins, 0, "36x36", "1 1 1"},
  };
  // Each open replaces the previous picture in the same window, and the title keeps the row's own
  // case.
  for (const auto& c : cases) {
    Open(PlayableBmpView, RowOf(PlayableBmpView, c.Name, c.Location));
    EXPECT_EQ(St().Viewer.CurrentBmp, c.Index) << c.Location;
    EXPECT_EQ(Size(BmpWindow), c.Size) << c.Location;
    EXPECT_EQ(Os().WindowTitle(BmpWindow), c.Name);
    EXPECT_EQ(Commands(), c.Commands) << c.Location;
  }
  EXPECT_TRUE(Os().WindowShown(BmpWindow));

  // The description look-up ignores the source, so the location decides.
  Open(PlayableCmxView, RowOf(PlayableCmxView, "B001MAFit_01.cmx", "Members.far"));
  // Index 1 is the second AddCmx, the archive member.
  EXPECT_EQ(St().Viewer.CurrentCmx, 1);
  EXPECT_EQ(Lines(CmxTextList).at(0), "// member");
  EXPECT_EQ(Commands(), "1 1 0");  // a member cannot be moved out of its archive
  Open(PlayableCmxView, RowOf(PlayableCmxView, "B001MAFit_01.cmx", kSkins));
  EXPECT_EQ(Lines(CmxTextList).at(0), "// loose");
  EXPECT_EQ(Commands(), "1 1 1");
}

TEST_F(FileViewerTest, TheWindowFollowsOnlyAChangeOfPictureSize) {
  AddBmp("a.bmp", kSkins, 1, SourceFolder, Picture(32, 32));
  AddBmp("b.bmp", kSkins, 1, SourceFolder, Picture(32, 32));
  AddBmp("c.bmp", kSkins, 1, SourceFolder, Picture(64, 16));
  Open(PlayableBmpView, 0);
  EXPECT_EQ(Size(BmpWindow), "36x36");
  // b.bmp has the same size as a.bmp, so opening it keeps the size the user dragged; c.bmp's 64x16
  // changes it to 68x20.
  Os().SetInnerSize(BmpWindow, 100, 90);  // the user drags it larger
  Open(PlayableBmpView, 1);
  EXPECT_EQ(Size(BmpWindow), "100x90");
  Open(PlayableBmpView, 2);
  EXPECT_EQ(Size(BmpWindow), "68x20");
}

TEST_F(FileViewerTest, RemovedFilesHideTheirViewerAndTheCommands) {
  AddBmp("a.bmp", kSkins, 1, SourceFolder, Picture(8, 8));
  AddCmx("a.cmx", kSkins, 1, SourceFolder, samplegame::CmxText(OneSkin("a", "m"), "// a"));
  Open(PlayableBmpView, 0);
  Open(PlayableCmxView, 0);
  ASSERT_EQ(Commands(), "1 1 1");
  // The reply is queued before the command asks for confirmation. The command acts on the
  // description because it was opened last.
  Answer("yes");
  RemoveFileCommand(P());
  EXPECT_FALSE(Os().WindowShown(CmxWindow));
  EXPECT_EQ(St().CmxWindowShown, 0);
  EXPECT_EQ(Commands(), "0 0 0");
  EXPECT_EQ(Os().WindowTitle(MainWindow), " Removed a.cmx");
  EXPECT_EQ(HostRead("Pelagrim/Removed Files/a.cmx").substr(0, 4), "// a");

  // The texture's entry is moved away behind the viewer's back, its row kept.
  St().Catalogue.BmpList[0].Source = SourceRemoved;
  Open(PlayableBmpView, 0);
  EXPECT_FALSE(Os().WindowShown(BmpWindow));
  EXPECT_EQ(St().BmpWindowShown, 0);
  EXPECT_EQ(Commands(), "0 0 0");
  // The row of the removed description now reads "REMOVED" and still finds it.
  Open(PlayableCmxView, 0);
  EXPECT_EQ(Os().Row(PlayableCmxView, 0).Column2, "REMOVED");
  EXPECT_EQ(St().Viewer.CurrentCmx, 0);
  EXPECT_EQ(Commands(), "0 0 0");
}

TEST_F(FileViewerTest, ADecodedBinaryDescriptionIsCopiedAsCmxText) {
  AddCmx("B002FAFit_01.bcf", kFar, 1, SourceFarBinary);
  Archive(kFar, {{"B002FAFit_01.bcf", samplegame::BcfSuit(OneSkin("b002fafit_01", "mesh"))}});
  Open(PlayableCmxView, 0);
  EXPECT_EQ(Commands(), "1 1 0");
  EXPECT_EQ(Os().WindowTitle(CmxWindow), "B002FAFit_01.bcf");
  CopyFileToClipboard(P());
  EXPECT_EQ(Os().ClipboardKind(), "text");
  // The copy is the text form with CRLF line ends, headed by the archive it came from, followed by
  // the suit's name, part and mesh in order.
  EXPECT_EQ(Os().ClipboardText(),
            "//CMX from Members.far\r\nversion 300\r\n0\r\n1\r\nb002fafit_01\r\n0\r\n0\r\n1\r\n"
            "PELVIS\r\nmesh\r\n0\r\n0\r\n0\r\n");
  EXPECT_EQ(St().ClipboardFileName, "B002FAFit_01.bcf");
  EXPECT_EQ(Os().WindowTitle(MainWindow), " Copied B002FAFit_01.bcf");
}

TEST_F(FileViewerTest, ACopyTheClipboardRefusesIsNotReportedAsDone) {
  AddBmp("a.bmp", kSkins, 1, SourceFolder, Picture(8, 8));
  Open(PlayableBmpView, 0);
  CopyFileToClipboard(P());
  EXPECT_EQ(Os().ClipboardLine(), "clipboard bitmap 8x8");
  // The picture is gone by the time of the next copy.
  Os().FreeImage(St().Viewer.ShownImage);
  CopyFileToClipboard(P());
  EXPECT_EQ(Os().WindowTitle(MainWindow), " Copy Error!");
  EXPECT_EQ(Os().ClipboardKind(), "empty");
  EXPECT_EQ(St().ClipboardFileName, "");
}

TEST_F(FileViewerTest, AFileThatCannotBeShownLeavesNothingToCopyOrSave) {
  AddBmp("good.bmp", kSkins, 1, SourceFolder, Picture(8, 8));
  AddBmp("bad.bmp", kSkins, 1, SourceFolder, "BM not a picture");
  AddCmx("a.cmx", kSkins, 1, SourceFolder, samplegame::CmxText(OneSkin("a", "m"), "// a"));
  // An entry with no contents has no file on disk, so reading it fails.
  AddCmx("gone.cmx", kSkins);  // no file on disk
  Open(PlayableBmpView, 0);
  Open(PlayableBmpView, 1);
  // Printed messages show line breaks as a literal \n, hence the doubled backslashes.
  EXPECT_NE(Printed().find("\"Cant load \\nC:\\Game\\GameData\\Skins\\bad.bmp\""), std::string::npos)
      << Printed();
  EXPECT_EQ(Commands(), "0 0 1");  // a broken texture may still be moved out
  // The title still names good.bmp, the last file that could be shown.
  EXPECT_EQ(Os().WindowTitle(BmpWindow), "good.bmp");

  Open(PlayableCmxView, 0);
  Open(PlayableCmxView, 1);
  EXPECT_NE(Printed().find("can't read C:\\Game\\GameData\\Skins\\gone.cmx"), std::string::npos);
  EXPECT_EQ(Lines(CmxTextList).at(0), "// a");
  EXPECT_EQ(Commands(), "0 0 1");
}

TEST_F(FileViewerTest, MeshesAreFoundByTextOrBinaryKind) {
  const samplegame::Mesh mesh = samplegame::SampleMesh("m", "tex", {"PELVIS"}, 1);
  AddSkn("m.skn", kFar, 1, SourceFarText);
  AddSkn("M.BMF", kFar, 1, SourceFarBinary);
  Archive(kFar, {{"m.skn", samplegame::SknText(mesh)}, {"M.BMF", samplegame::BmfMesh(mesh)}});
  Open(PlayableSknView, 1);
  EXPECT_EQ(St().Viewer.CurrentSkn, 1);
  // A mesh's text list reads: name, texture, bone count, then the bones.
  EXPECT_EQ(Lines(SknTextList), (Texts{"m", "tex", "1", "PELVIS"}));
  EXPECT_EQ(Commands(), "0 1 0");
  Open(PlayableSknView, 0);
  EXPECT_EQ(St().Viewer.CurrentSkn, 0);
  EXPECT_EQ(Os().WindowTitle(SknWindow), "m.skn");
}

TEST_F(FileViewerTest, AFailedRemovalSaysWhyTheFileStays) {
  AddBmp("a.bmp", kSkins, 1, SourceFolder, Picture(8, 8));
  AddBmp("b.bmp", kSkins, 1, SourceFolder, Picture(8, 8));
  // The first fault stops a.bmp from being copied into the removed folder. The second stops b.bmp
  // from being deleted after its copy was stored.
  Os().AddFault(FileOp::Copy, St().RemovedFolder + "a.bmp", false);
  Os().AddFault(FileOp::Delete, St().GameFolder + kSkins + "b.bmp", false);
  const struct {
    int Row;
    std::string Said;
  } cases[] = {
      {0, "Can't remove \\na.bmp\\n\\nIt could not be copied to\\nC:\\Pelagrim\\Removed Files\\\\n"
          "Access was denied.\\n\\nThe file stays in your game."},
      {1, "Can't remove \\nb.bmp\\n\\nA copy was stored as\\nC:\\Pelagrim\\Removed Files\\b.bmp\\n"
          "but the file could not be deleted.\\nIt is in use by the game or another program.\\n\\n"
          "The file stays in your game."},
  };
  for (const auto& c : cases) {
    Open(PlayableBmpView, c.Row);
    Answer("yes");
    RemoveFileCommand(P());
    EXPECT_NE(Printed().find("message \"Pelagrim\" icon=48 \"" + c.Said + "\""), std::string::npos)
        << Printed();
    // After either failure the entry keeps its folder source, its row keeps the Skins location and
    // the viewer stays open.
    EXPECT_EQ(St().Catalogue.BmpList[static_cast<std::size_t>(c.Row)].Source, SourceFolder);
    EXPECT_EQ(Os().Row(PlayableBmpView, c.Row).Column2, kSkins);
    EXPECT_TRUE(Os().WindowShown(BmpWindow));
  }
}

}  // namespace
}  // namespace pelagrim
