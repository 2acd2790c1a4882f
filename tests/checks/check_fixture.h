/*
 * Builds a headless main window carrying the controls the checks draw on: a six-entry selector, a
 * progress bar, one list view per id in ListViewOf and a three-part status bar. It also points the
 * program state at a game folder and work folders on drive C. Tests add catalogue entries by hand
 * through the Add helpers, run a check, then compare Problems() and ViewRows() with expected text
 * lines. Host files written as "Game/..." sit under C:\Game\.
 */
#pragma once
// A headless program with the main window's selector, progress bar, list
// views and status bar, a game folder on drive C and a catalogue the test
// fills in by hand.

#include <string>
#include <vector>

#include "base/ansi_text.h"
#include "base/ui_ids.h"
#include "support/headless_program.h"

namespace pelagrim {

class CheckTest : public HeadlessProgramTest {
 protected:
  void SetUp() override {
    NewShownMainWindow();
    Os().NewControl(MainWindow, ControlSpec{.Id = ListSelector, .Kind = ControlKind::Selector});
    // Only the fifth entry, at index 4, carries words; the others hold just their own index.
    for (const char* entry : {" 0", " 1", " 2", " 3", " Check Skin Files", " 5"}) {
      Os().AddSelectorEntry(ListSelector, entry);
    }
    Os().NewControl(MainWindow, ControlSpec{.Id = ProgressBar, .Kind = ControlKind::Progress});
    for (int view : ListViewOf) {
      Os().NewControl(MainWindow, ControlSpec{.Id = view, .Kind = ControlKind::ListView});
    }
    // The tests read parts 0 and 1 of this bar, for example " Head Meshes : 5" and " Checked : 4".
    Os().CreateStatusBar(MainWindow, {100, 100, 100});
    ProgramState& st = P().St;
    // Every folder ends in a backslash, so a check can add a file name straight after it.
    st.GameFolder = "C:\\Game\\";
    st.BackupFolder = "C:\\Pelagrim\\Backup Skin Files\\";
    st.BadFolder = "C:\\Pelagrim\\Bad Skin Files\\";
    // This text follows the check title in the header of a saved problem list, as in "Bad BMP
    // files Sept 17".
    st.DateText = "Sept 17";
  }

  // Returns the stored entry, so a test can change it after adding it, as
  // Description(...).Playable = 0 does.
  CmxEntry& AddCmx(const std::string& name, const std::string& boneSkins, int skins,
                   std::int8_t source = SourceFolder, const std::string& location = "Skins\\") {
    CmxEntry e;
    e.Playable = 1;
    e.Source = source;
    e.FileName = name;
    e.Location = location;
    e.BoneSkins = boneSkins;
    // The count is narrowed to eight bits, so it holds only small skin counts.
    e.SkinCount = static_cast<std::int8_t>(skins);
    P().St.Catalogue.CmxList.push_back(e);
    return P().St.Catalogue.CmxList.back();
  }
  void AddSkn(const std::string& mesh, const std::string& texture,
              std::int8_t source = SourceFolder) {
    SknEntry e;
    e.Playable = 1;
    e.Source = source;
    // The mesh name is the upper-cased file name without its extension: AddSkn("xskin-b1-BODY",
    // ...) gives FileName "xskin-b1-BODY.skn" and MeshName "XSKIN-B1-BODY".
    e.FileName = mesh + ".skn";
    e.MeshName = UpperAnsi(mesh);
    e.TextureName = texture;
    e.Location = "Skins\\";
    P().St.Catalogue.SknList.push_back(e);
  }
  void AddBmp(const std::string& name, std::int8_t source = SourceFolder,
              const std::string& location = "Skins\\") {
    BmpEntry e;
    e.Playable = 1;
    e.Source = source;
    e.FileName = name;
    e.Location = location;
    P().St.Catalogue.BmpList.push_back(e);
  }

  /// ProblemList as "Kind Source FileName|Location" lines.
  std::vector<std::string> Problems() {
    std::vector<std::string> rows;
    // "2 0 C1.cmx|Skins\\" reads as Kind 2 and Source 0; a separator row with no name or location
    // prints as "4 0 |".
    for (const ProblemRow& r : P().St.Check.ProblemList) {
      rows.push_back(Decimal(r.Kind) + " " + Decimal(r.Source) + " " + r.FileName + "|" +
                     r.Location);
    }
    return rows;
  }
  /// The CheckResultsView as "icon Column1|Column2" lines.
  std::vector<std::string> ViewRows() {
    std::vector<std::string> rows;
    // Reads the rows through Os(), so it shows what the check put into the view, which can differ
    // from ProblemList.
    for (int i = 0; i < Os().RowCount(CheckResultsView); ++i) {
      const ListRow r = Os().Row(CheckResultsView, i);
      rows.push_back(Decimal(r.IconId) + " " + r.Column1 + "|" + r.Column2);
    }
    return rows;
  }
};

}  // namespace pelagrim
