#pragma once
// A Program on the headless platform with the main window's selector,
// progress bar, status bar and list views, drive C: a fresh host folder
// holding the game, and a catalogue filled by hand.

#include <string>
#include <vector>

#include "app/ansi_text.h"
#include "support/headless_program.h"
#include "ui/main_window.h"
#include "ui/ui_ids.h"

namespace pelagrim {

class CatalogueCheckTest : public HeadlessProgramTest {
 protected:
  CatalogueCheckTest() {
    HeadlessPlatform& os = Os();
    os.NewWindow({.Id = MainWindow, .Title = "main", .Width = 600, .Height = 400, .Shown = true});
    os.NewControl(MainWindow, {.Id = ListSelector, .Kind = ControlKind::Selector});
    for (const char* entry : ListSelectorEntries) os.AddSelectorEntry(ListSelector, entry);
    os.NewControl(MainWindow, {.Id = ProgressBar, .Kind = ControlKind::Progress, .Shown = false});
    for (int view : ListViewOf) os.NewControl(MainWindow, {.Id = view, .Kind = ControlKind::ListView});
    os.CreateStatusBar(MainWindow, {100, 100, 100});
    ProgramState& st = P().St;
    st.GameFolder = "C:\\Game\\";
    st.BadFolder = "C:\\Pelagrim\\Bad\\";
  }

  template <typename E>
  static E Entry(const std::string& name, const std::string& location, int playable, int source) {
    E e;
    e.FileName = name;
    e.Location = location;
    e.Playable = static_cast<std::int8_t>(playable);
    e.Source = static_cast<std::int8_t>(source);
    return e;
  }
  BmpEntry& Bmp(const std::string& name, const std::string& location = "Skins\\",
                int playable = 1, int source = SourceFolder) {
    return P().St.Catalogue.BmpList.emplace_back(Entry<BmpEntry>(name, location, playable, source));
  }
  /// A description with the skin key the scan gives a playable one.
  CmxEntry& Cmx(const std::string& name, const std::string& location = "Skins\\",
                int playable = 1, int source = SourceFolder) {
    CmxEntry e = Entry<CmxEntry>(name, location, playable, source);
    if (playable == 1) {
      const std::string upper = UpperAnsi(FileNamePart(name));
      e.SkinKey = upper.substr(0, upper[0] == 'C' ? 6 : 9);
    }
    return P().St.Catalogue.CmxList.emplace_back(std::move(e));
  }
  SknEntry& Skn(const std::string& name, const std::string& location = "Skins\\",
                int source = SourceFolder) {
    return P().St.Catalogue.SknList.emplace_back(Entry<SknEntry>(name, location, 1, source));
  }

  /// ProblemList as "Kind Source FileName | Location" lines.
  std::vector<std::string> Problems() {
    std::vector<std::string> rows;
    for (const ProblemRow& r : P().St.Check.ProblemList) {
      rows.push_back(std::to_string(r.Kind) + " " + std::to_string(r.Source) + " " + r.FileName +
                     " | " + r.Location);
    }
    return rows;
  }
};

using Texts = std::vector<std::string>;

}  // namespace pelagrim
