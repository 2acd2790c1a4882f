#pragma once
// A headless program with the main window's list views, the three viewer
// windows and the toolbar, a game folder on drive C and a catalogue filled
// by hand, with a row in every view an entry is listed in.

#include <string>
#include <vector>

#include "base/ansi_text.h"
#include "base/ui_ids.h"
#include "catalogue/catalogue_rows.h"
#include "support/headless_program.h"

namespace pelagrim {

class ViewerTest : public HeadlessProgramTest {
 protected:
  void SetUp() override;

  /// Appends an entry and its rows. A loose file also gets bytes on disk
  /// (unless bytes is empty); a member is found by FarOffset and FarSize in
  /// its archive, written with Archive().
  int AddBmp(const std::string& name, const std::string& location, int playable = 1,
             int source = SourceFolder, const std::string& bytes = "");
  int AddCmx(const std::string& name, const std::string& location, int playable = 1,
             int source = SourceFolder, const std::string& bytes = "");
  int AddSkn(const std::string& name, const std::string& location, int playable = 1,
             int source = SourceFolder, const std::string& bytes = "");
  /// Writes an archive below the game folder and sets FarOffset and FarSize
  /// of every entry already added that lies in it.
  void Archive(const std::string& location,
               const std::vector<std::pair<std::string, std::string>>& members);

  /// Opens row `row` of a list view as a click would.
  void Open(int view, int row);
  /// Index of the row of view with that name and location, -1 for none.
  int RowOf(int view, const std::string& name, const std::string& location);
  /// "copy save remove" as e.g. "1 1 0".
  std::string Commands();
  void Answer(const std::string& yesNo);
  void AnswerFolder(const std::string& folder);

  ProgramState& St() { return P().St; }

 private:
  template <typename Entry>
  void AddRows(const Entry& entry, int typeView);
  template <typename Entry>
  int AddEntry(BlockList<Entry>& list, int typeView, const std::string& name,
               const std::string& location, int playable, int source, const std::string& bytes);
  void WriteLoose(const std::string& location, const std::string& name, const std::string& bytes);
};

}  // namespace pelagrim
