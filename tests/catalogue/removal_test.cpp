/*
 * RemoveFile moves a game file into the removed-files folder by copying it and then deleting the
 * original. If a different file of that name was removed earlier, the copy gets a " (2)" name; an
 * identical earlier copy is replaced. Result is 1 only when the original is gone, and otherwise
 * Failure, Gone and Declined say why. With asking turned on, a question comes first, and folders
 * named SkinsBuy in any letter case get a stop-icon warning. FindRow and MarkRemoved locate and
 * mark the list rows of a removed file.
 */
#include "catalogue/removal.h"

#include "support/viewer_program.h"

namespace pelagrim {
namespace {

const std::string kSkins = "GameData\\Skins\\";

class RemovalTest : public ViewerTest {
 protected:
  // Paths are built from the state's folders. The removed folder is the host's Pelagrim/Removed
  // Files.
  std::string Source(const std::string& name) { return St().GameFolder + kSkins + name; }
  std::string Removed(const std::string& name) { return St().RemovedFolder + name; }
  // Renders a row as icon, first column, " | ", second column, plus " red" when it is marked red,
  // so one string covers every part that MarkRemoved changes.
  std::string Text(int view, int row) {
    const ListRow r = Os().Row(view, row);
    return std::to_string(r.IconId) + " " + r.Column1 + " | " + r.Column2 + (r.Red ? " red" : "");
  }
};

// The read-only mark on the source does not stop the move.
TEST_F(RemovalTest, MovesTheFileKeepingEveryEarlierCopy) {
  HostFile("Game/GameData/Skins/a.bmp", "new pixels");
  Os().SetReadOnly(Source("a.bmp"));
  // A different file of that name was removed before; an identical one is replaced.
  HostFile("Pelagrim/Removed Files/a.bmp", "old pixels");
  HostFile("Pelagrim/Removed Files/same.bmp", "same");
  Os().SetReadOnly(Removed("same.bmp"));
  HostFile("Game/GameData/Skins/same.bmp", "same");

  const RemoveOutcome a = RemoveFile(P(), Source("a.bmp"), Removed("a.bmp"), false);
  EXPECT_EQ(a.Result, 1);
  EXPECT_EQ(a.StoredAs, Removed("a (2).bmp"));
  EXPECT_FALSE(HostExists("Game/GameData/Skins/a.bmp"));
  EXPECT_EQ(HostRead("Pelagrim/Removed Files/a.bmp"), "old pixels");
  EXPECT_EQ(HostRead("Pelagrim/Removed Files/a (2).bmp"), "new pixels");

  // The content is identical to the earlier copy, even though that copy is read-only, so it is
  // replaced under the plain name and no " (2)" copy is made.
  const RemoveOutcome same = RemoveFile(P(), Source("same.bmp"), Removed("same.bmp"), false);
  EXPECT_EQ(same.Result, 1);
  EXPECT_EQ(same.StoredAs, Removed("same.bmp"));
  EXPECT_FALSE(HostExists("Game/GameData/Skins/same.bmp"));
  EXPECT_EQ(Printed().find("ask "), std::string::npos);  // no question without ask
}

// A failed copy gives AccessDenied with no stored name. A failed delete gives InUse, keeps the
// copy already made and names it in StoredAs. In both cases the original stays in the game and
// keeps its read-only mark.
TEST_F(RemovalTest, AFailedStepKeepsTheFileInTheGameWithItsReadOnlyMark) {
  HostFile("Game/GameData/Skins/a.bmp", "pixels");
  HostFile("Game/GameData/Skins/b.bmp", "pixels");
  Os().SetReadOnly(Source("a.bmp"));
  Os().SetReadOnly(Source("b.bmp"));
  Os().AddFault(FileOp::Copy, "C:\\Pelagrim\\Removed Files\\a.bmp", false);
  Os().AddFault(FileOp::Delete, Source("b.bmp"), false);

  const RemoveOutcome copy = RemoveFile(P(), Source("a.bmp"), Removed("a.bmp"), false);
  EXPECT_EQ(copy.Result, 0);
  EXPECT_EQ(copy.Failure, FileResult::AccessDenied);
  EXPECT_TRUE(copy.StoredAs.empty());
  EXPECT_EQ(HostRead("Game/GameData/Skins/a.bmp"), "pixels");

  const RemoveOutcome del = RemoveFile(P(), Source("b.bmp"), Removed("b.bmp"), false);
  EXPECT_EQ(del.Result, 0);
  EXPECT_EQ(del.Failure, FileResult::InUse);
  EXPECT_EQ(del.StoredAs, Removed("b.bmp"));
  EXPECT_EQ(HostRead("Game/GameData/Skins/b.bmp"), "pixels");
  EXPECT_EQ(HostRead("Pelagrim/Removed Files/b.bmp"), "pixels");
  for (const DirEntry& e : Os().ListFolder(St().GameFolder + kSkins, "*.bmp")) {
    EXPECT_TRUE(e.ReadOnly) << e.Name;
  }
  EXPECT_FALSE(copy.Gone || del.Gone);
}

// A source missing before the copy gives Gone with nothing stored. A source that vanishes at the
// delete still gives Gone, and the copy already made is kept.
TEST_F(RemovalTest, AFileAnotherProgramDeletedIsToldApart) {
  HostFile("Game/GameData/Skins/a.bmp", "pixels");
  HostFile("Game/GameData/Skins/b.bmp", "pixels");
  Os().Vanish(Source("a.bmp"), 1);  // before the move starts
  Os().Vanish(Source("b.bmp"), 5);  // after the copy was made, at the delete

  const RemoveOutcome before = RemoveFile(P(), Source("a.bmp"), Removed("a.bmp"), false);
  EXPECT_EQ(before.Result, 0);
  EXPECT_TRUE(before.Gone);
  EXPECT_TRUE(before.StoredAs.empty());
  EXPECT_FALSE(HostExists("Pelagrim/Removed Files/a.bmp"));

  const RemoveOutcome during = RemoveFile(P(), Source("b.bmp"), Removed("b.bmp"), false);
  EXPECT_EQ(during.Result, 0);
  EXPECT_TRUE(during.Gone);
  EXPECT_EQ(HostRead("Pelagrim/Removed Files/b.bmp"), "pixels");
}

// The source differs from the target only in letter case, so it names the same file. RemoveFile
// returns 0 and the file is left as it was.
TEST_F(RemovalTest, RefusesToMoveAFileOntoItself) {
  HostFile("Pelagrim/Removed Files/a.bmp", "pixels");
  const RemoveOutcome o =
      RemoveFile(P(), "C:\\PELAGRIM\\Removed Files\\A.bmp", Removed("a.bmp"), false);
  EXPECT_EQ(o.Result, 0);
  EXPECT_EQ(HostRead("Pelagrim/Removed Files/a.bmp"), "pixels");
}

// SKINSBUY and skinsBuy both get the warning, while SkinsBuyer does not, so the whole folder name
// must match, in any letter case. Answering no sets Declined, returns 0 and leaves the file in
// place.
TEST_F(RemovalTest, AsksFirstAndWarnsHarderInSkinsBuyFolders) {
  const std::string question = "Are you sure you want to remove\nx.bmp\nfrom your game ?";
  const std::string warning =
      "Removing Defualt Maxis skins\nfrom the SkinsBuy\\ folder\nCan cause serious problems in "
      "your game\n\nPlease be sure this is not a\nDefault Maxis skin before removing it\n\n" +
      question;
  const struct {
    std::string Folder;
    int Icon;
    std::string Text;
  } cases[] = {
      {"ExpansionPack\\SKINSBUY\\", IconStop, warning},
      {"Deluxe\\skinsBuy\\", IconStop, warning},
      {"GameData\\Skins\\", IconQuestion, question},
      {"SkinsBuyer\\", IconQuestion, question},
  };
  St().SelectedFile = "x.bmp";
  for (const auto& c : cases) {
    const std::string source = St().GameFolder + c.Folder + "x.bmp";
    std::string host = "Game/" + c.Folder + "x.bmp";
    // Host paths use forward slashes, while game paths use backslashes.
    for (char& ch : host) ch = ch == '\\' ? '/' : ch;
    HostFile(host, "pixels");
    Answer("no");
    const RemoveOutcome o = RemoveFile(P(), source, Removed("x.bmp"), true);
    EXPECT_TRUE(o.Declined) << c.Folder;
    EXPECT_EQ(o.Result, 0);
    EXPECT_EQ(Os().PathKind(source), FileKind::File);
    EXPECT_NE(Printed().find("ask \"Pelagrim Confirm File Removal\" icon=" + std::to_string(c.Icon) +
                             " " + QuoteText(c.Text)),
              std::string::npos)
        << c.Folder << "\n" << Printed();
  }
  EXPECT_FALSE(HostExists("Pelagrim/Removed Files/x.bmp"));
}

// FindRow returns the first row whose name and location match exactly, letter case included, and
// -1 when none does.
TEST_F(RemovalTest, FindRowMatchesNameAndLocationExactly) {
  AddBmp("a.bmp", kSkins);
  AddBmp("a.bmp", "Skins\\");
  AddBmp("a.bmp", kSkins);
  EXPECT_EQ(FindRow(P(), PlayableBmpView, "a.bmp", kSkins), 0);
  EXPECT_EQ(FindRow(P(), PlayableBmpView, "a.bmp", "Skins\\"), 1);
  EXPECT_EQ(FindRow(P(), PlayableBmpView, "A.bmp", kSkins), -1);
  EXPECT_EQ(FindRow(P(), PlayableBmpView, "a.bmp", "gamedata\\skins\\"), -1);
}

// A marked row gets icon 25 and REMOVED, and is red in the catalogue views but not in the search
// results. Playable files are marked in both playable views, other files in the other-skins view.
// wrong.cmx is listed only among the other skins, so it is marked there even though it is passed
// as playable.
TEST_F(RemovalTest, MarksTheRowsOfTheViewsThatListTheFile) {
  AddBmp("play.bmp", kSkins, 1);
  AddBmp("play.bmp", kSkins, 1);  // listed twice: only the first row is marked
  AddBmp("other.bmp", kSkins, 0);
  AddCmx("wrong.cmx", kSkins, 0);  // said to be playable below
  AddSkn("mesh.skn", kSkins, 1);
  // A search result row for play.bmp, so that MarkRemoved also updates the search view while it is
  // the list shown.
  Os().AddRow(SearchResultsView, CatalogueRow(St().Catalogue.BmpList[0]));
  St().ListShown = ListShownSearch;

  MarkRemoved(P(), "play.bmp", kSkins, 1);
  MarkRemoved(P(), "other.bmp", kSkins, 0);
  MarkRemoved(P(), "wrong.cmx", kSkins, 1);
  MarkRemoved(P(), "mesh.skn", kSkins, 1);

  EXPECT_EQ(Text(PlayableBmpView, 0), "25 play.bmp | REMOVED red");
  EXPECT_EQ(Text(PlayableBmpView, 1), "10 play.bmp | GameData\\Skins\\");
  EXPECT_EQ(Text(PlayableSkinsView, 0), "25 play.bmp | REMOVED red");
  EXPECT_EQ(Text(PlayableSkinsView, 1), "10 play.bmp | GameData\\Skins\\");
  EXPECT_EQ(Text(OtherSkinsView, 0), "25 other.bmp | REMOVED red");
  EXPECT_EQ(Text(OtherSkinsView, 1), "25 wrong.cmx | REMOVED red");
  // A mesh is marked in the all-playable view only, never in its type view.
  EXPECT_EQ(Text(PlayableSkinsView, 2), "25 mesh.skn | REMOVED red");
  EXPECT_EQ(Text(PlayableSknView, 0), "10 mesh.skn | GameData\\Skins\\");
  EXPECT_EQ(Text(SearchResultsView, 0), "25 play.bmp | REMOVED");
}

}  // namespace
}  // namespace pelagrim
