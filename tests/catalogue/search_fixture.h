#pragma once
// A Program on the headless platform with the main window's selector and
// list views and the CmxWindow's text list, and a catalogue filled by hand.

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "base/ansi_text.h"
#include "base/program_state.h"
#include "base/ui_ids.h"
#include "platform/headless/headless_platform.h"
#include "ui/main_window.h"

namespace pelagrim {

class SearchTest : public ::testing::Test {
 protected:
  SearchTest() : os_(HeadlessConfig{}, transcript_), p_(os_) {
    os_.NewWindow({.Id = MainWindow, .Title = "main", .Width = 600, .Height = 400, .Shown = true});
    os_.NewControl(MainWindow, {.Id = ListSelector, .Kind = ControlKind::Selector});
    for (const char* entry : ListSelectorEntries) os_.AddSelectorEntry(ListSelector, entry);
    for (int view : ListViewOf) os_.NewControl(MainWindow, {.Id = view, .Kind = ControlKind::ListView});
    os_.NewWindow({.Id = CmxWindow, .Title = "cmx", .Width = 200, .Height = 200});
    os_.NewControl(CmxWindow, {.Id = CmxTextList, .Kind = ControlKind::TextList});
  }

  void Bmp(const std::string& name, const std::string& location, int playable = 1,
           int source = SourceFolder) {
    p_.St.Catalogue.BmpList.push_back(Entry<BmpEntry>(name, location, playable, source));
  }
  void Cmx(const std::string& name, const std::string& location, int playable = 1,
           int source = SourceFolder) {
    p_.St.Catalogue.CmxList.push_back(Entry<CmxEntry>(name, location, playable, source));
  }
  /// MeshName as the catalogue keeps it: the file-name part without its
  /// extension, upper-cased.
  void Skn(const std::string& name, const std::string& location, int playable = 1,
           int source = SourceFolder) {
    SknEntry e = Entry<SknEntry>(name, location, playable, source);
    e.MeshName = UpperAnsi(FileNamePart(name.substr(0, name.size() - 4)));
    p_.St.Catalogue.SknList.push_back(e);
  }

  /// Rows of the search results view as "icon name | found in".
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int i = 0; i < os_.RowCount(SearchResultsView); ++i) {
      const ListRow r = os_.Row(SearchResultsView, i);
      rows.push_back(std::to_string(r.IconId) + " " + r.Column1 + " | " + r.Column2);
    }
    return rows;
  }
  /// Only the file names of the rows.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int i = 0; i < os_.RowCount(SearchResultsView); ++i) {
      names.push_back(os_.Row(SearchResultsView, i).Column1);
    }
    return names;
  }
  std::string Caption() { return os_.FindControl(ListSelector)->Entries.at(ListShownSearch); }

  template <typename E>
  static E Entry(const std::string& name, const std::string& location, int playable,
                 int source) {
    E e;
    e.FileName = name;
    e.Location = location;
    e.Playable = static_cast<std::int8_t>(playable);
    e.Source = static_cast<std::int8_t>(source);
    return e;
  }

  std::ostringstream printed_;
  Transcript transcript_{printed_};
  HeadlessPlatform os_;
  Program p_;
};

}  // namespace pelagrim
