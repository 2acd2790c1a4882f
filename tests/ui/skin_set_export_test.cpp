/*
 * Tests ExportFileName and the export of a whole skin set. ExportFileName turns names stored in
 * archives into bare file names. Saving a description writes it together with the meshes its parts
 * name and their textures. They all go into one new folder named after the description with
 * "(FAR)" added, under the folder the user picks. Binary meshes are written in the text .skn form.
 * Every file must be written for the set to be reported as saved.
 */
#include "reports/export_names.h"
#include "samplegame/game_files.h"
#include "support/viewer_program.h"
#include "ui/file_viewer.h"
#include "ui/skin_set_export.h"

namespace pelagrim {
namespace {

using samplegame::SampleMesh;

const std::string kSkins = "GameData\\Skins\\";
const std::string kFar = "ExpansionShared\\Set.far";
// Mesh names named by the suit's parts; the archived .bmf entries carry these names and are saved
// as .skn.
const std::string kBody = "xskin-b001mafit_01-PELVIS-BODY";
const std::string kHat = "xskin-hat-HEAD-HAT";

samplegame::Suit BodyAndHat() {
  return {"b001mafit_01", 0, 0, {{"PELVIS", kBody, 0, 0}, {"HEAD", kHat, 0, 0}}};
}

// Only the last path part is kept, and a drive prefix is dropped. Dot names and Windows device
// names give "", even with an extension, a trailing space or a trailing dot. Lookalikes such as
// COM0, CONSOLE and xCON are kept.
TEST(ExportNamesTest, NamesFromArchivesStayInsideTheFolder) {
  const struct {
    const char* Name;
    const char* Kept;
  } cases[] = {
      {"hat.bmp", "hat.bmp"},
      {"accessories\\hat.bmp", "hat.bmp"},
      {"..\\..\\..\\Windows\\hat.bmp", "hat.bmp"},
      {"../../hat.bmp", "hat.bmp"},
      {"C:hat.bmp", "hat.bmp"},
      {"..", ""},
      {"a\\.", ""},
      {"CON.bmp", ""},
      {"..\\prn", ""},
      {"aux .skn", ""},
      {"Com1.cmx", ""},
      {"lpt9.bmp.bmp", ""},
      {"nul.", ""},
      {"COM0.bmp", "COM0.bmp"},
      {"CONSOLE.bmp", "CONSOLE.bmp"},
      {"xCON.bmp", "xCON.bmp"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExportFileName(c.Name), c.Kept) << c.Name;
  // Case is ignored and every match is removed, so "a.SKN.skn.bmf" becomes "a.bmf".
  EXPECT_EQ(RemoveEveryNoCase("a.SKN.skn.bmf", ".skn"), "a.bmf");
}

class SkinSetExportTest : public ViewerTest {
 protected:
  /// An archived binary description whose accessory texture is stored
  /// under a name that climbs out of any folder.
  void ArchivedSet() {
    // The double extension tests naming: the set is written as B001MAFit_01.cmx inside a folder
    // named B001MAFit_01(FAR).
    AddCmx("B001MAFit_01.cmx.bcf", kFar, 1, SourceFarBinary);
    AddSkn(kBody + ".bmf", kFar, 1, SourceFarBinary);
    AddSkn(kHat + ".bmf", kFar, 1, SourceFarBinary);
    // A texture name that climbs out of any folder; the export must write it as just hat.bmp
    // inside the set's folder.
    AddBmp("..\\..\\..\\hat.bmp", kFar, 1, SourceFarText);
    Archive(kFar, {{"B001MAFit_01.cmx.bcf", samplegame::BcfSuit(BodyAndHat())},
                   {kBody + ".bmf", samplegame::BmfMesh(SampleMesh(kBody, "B001MAFitLgt_01", {"PELVIS"}, 1))},
                   {kHat + ".bmf", samplegame::BmfMesh(SampleMesh(kHat, "hat", {"HEAD"}, 2))},
                   {"..\\..\\..\\hat.bmp", samplegame::BmpImage(samplegame::Bitmap{})}});
  }
  std::string Title() { return Os().WindowTitle(MainWindow); }
};

TEST_F(SkinSetExportTest, AnArchivedSetIsWrittenInsideItsOwnFolder) {
  ArchivedSet();
  Open(PlayableCmxView, 0);
  AnswerFolder("C:\\Out\\Sets\\");
  SaveFileToDisk(P());

  EXPECT_EQ(Title(), " Saved all B001MAFit_01 mesh files");
  const std::string set = "Out/Sets/B001MAFit_01(FAR)/";
  EXPECT_EQ(HostRead(set + "B001MAFit_01.cmx").substr(0, 24), "//CMX from Set.far\r\nvers");
  EXPECT_EQ(HostRead(set + kBody + ".skn").substr(0, kBody.size() + 2), kBody + "\r\n");
  EXPECT_EQ(HostRead(set + kHat + ".skn").substr(0, kHat.size() + 2), kHat + "\r\n");
  EXPECT_EQ(HostRead(set + "hat.bmp"), samplegame::BmpImage(samplegame::Bitmap{}));
  // Every file change lies under C:\Out, so nothing escaped the chosen folder.
  for (const FileChange& change : Os().Changes()) {
    EXPECT_EQ(change.Path.rfind("C:\\Out", 0), 0u) << change.Path;
  }
  // The chosen folder is remembered, and the description is selected and shown again.
  EXPECT_EQ(St().SaveMeshPath, "C:\\Out\\Sets\\");
  // The viewers show the description again, and its commands apply.
  EXPECT_EQ(St().SelectedFile, "B001MAFit_01.cmx.bcf");
  EXPECT_EQ(Os().WindowTitle(CmxWindow), "B001MAFit_01.cmx.bcf");
  EXPECT_EQ(Commands(), "1 1 0");
}

TEST_F(SkinSetExportTest, AFailedWriteFailsTheSetButNotTheNextExport) {
  ArchivedSet();
  Open(PlayableCmxView, 0);
  // The body mesh cannot be written, although the hat and its texture can.
  Os().AddFault(FileOp::Create, "C:\\Out\\*" + kBody + ".skn", true);
  AnswerFolder("C:\\Out\\");
  SaveFileToDisk(P());
  EXPECT_EQ(Title(), " Save Error!");
  EXPECT_EQ(HostRead("Out/B001MAFit_01(FAR)/hat.bmp").empty(), false);

  // The same export run again succeeds, so the earlier failure does not block the next one.
  AnswerFolder("C:\\Out\\");
  SaveFileToDisk(P());
  EXPECT_EQ(Title(), " Saved all B001MAFit_01 mesh files");

  // A description that cannot be written fails the set too.
  Os().AddFault(FileOp::Create, "C:\\Out\\*.cmx", true);
  AnswerFolder("C:\\Out\\");
  SaveFileToDisk(P());
  EXPECT_EQ(Title(), " Save Error!");
}

}  // namespace
}  // namespace pelagrim
