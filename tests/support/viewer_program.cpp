/*
 * Builds the viewer fixture, made of the windows, toolbar and views the viewers use, plus
 * catalogue entries added by hand. Each entry gets matching list rows, and a loose file also gets
 * bytes on drive C. AddBmp, AddCmx and AddSkn all go through AddEntry, which appends the entry,
 * adds its rows and writes its file. Archive must come after the entries it places, since it only
 * updates entries already in the lists. Open, RowOf and Commands read the views and toolbar back,
 * while Answer and AnswerFolder queue replies for later questions.
 */
#include "support/viewer_program.h"

#include "samplegame/game_files.h"
#include "ui/file_viewer.h"

namespace pelagrim {

namespace {

/// Host path below drive C of a Windows path on drive C.
std::string HostOf(const std::string& windowsPath) {
  // Drops the three-character drive prefix and turns backslashes into slashes. For example,
  // C:\Game\Skins\a.bmp gives Game/Skins/a.bmp, a path relative to drive C's host folder.
  std::string host = windowsPath.substr(3);
  for (char& c : host) {
    if (c == '\\') c = '/';
  }
  return host;
}

}  // namespace

void ViewerTest::SetUp() {
  HeadlessPlatform& os = Os();
  ProgramState& st = P().St;
  st.GameFolder = "C:\\Game\\";
  st.RemovedFolder = "C:\\Pelagrim\\Removed Files\\";
  os.NewWindow({.Id = MainWindow, .Title = "main", .Width = 600, .Height = 400, .Shown = true});
  os.CreateToolbar(MainWindow);
  // The three tool buttons start disabled, so any 1 in Commands comes from the code under test.
  for (int id : {ToolCopyFile, ToolSaveFile, ToolRemoveFile}) {
    ToolButtonSpec button;
    button.Id = id;
    button.Enabled = false;
    os.AddToolButton(button);
  }
  os.NewControl(MainWindow, {.Id = ListSelector, .Kind = ControlKind::Selector});
  for (int view : ListViewOf) os.NewControl(MainWindow, {.Id = view, .Kind = ControlKind::ListView});
  os.NewWindow({.Id = BmpWindow, .Title = "", .Width = 256, .Height = 256, .Owned = true});
  os.NewControl(BmpWindow, {.Id = BmpPicture, .Kind = ControlKind::Picture, .Width = 256, .Height = 256});
  os.NewWindow({.Id = CmxWindow, .Title = "", .Width = 260, .Height = 216, .Owned = true});
  os.NewControl(CmxWindow, {.Id = CmxTextList, .Kind = ControlKind::TextList});
  os.NewWindow({.Id = SknWindow, .Title = "", .Width = 500, .Height = 100, .Owned = true});
  os.NewControl(SknWindow, {.Id = SknTextList, .Kind = ControlKind::TextList});
}

template <typename Entry>
void ViewerTest::AddRows(const Entry& entry, int typeView) {
  const ListRow row = CatalogueRow(entry);
  // A playable entry gets a row in its type's view and another in the playable view. Any other
  // Playable value puts a single row in the other-skins view only.
  if (entry.Playable == 1) {
    Os().AddRow(typeView, row);
    Os().AddRow(PlayableSkinsView, row);
  } else {
    Os().AddRow(OtherSkinsView, row);
  }
}

void ViewerTest::WriteLoose(const std::string& location, const std::string& name,
                            const std::string& bytes) {
  // Empty bytes write nothing, which leaves a listed entry with no file on disk.
  if (!bytes.empty()) HostFile(HostOf(St().GameFolder + location + name), bytes);
}

template <typename Entry>
int ViewerTest::AddEntry(BlockList<Entry>& list, int typeView, const std::string& name,
                         const std::string& location, int playable, int source,
                         const std::string& bytes) {
  Entry e;
  e.FileName = name;
  e.Location = location;
  e.Playable = static_cast<std::int8_t>(playable);
  e.Source = static_cast<std::int8_t>(source);
  list.push_back(e);
  AddRows(e, typeView);
  if (source == SourceFolder) WriteLoose(location, name, bytes);
  // Returns the new entry's index in its list, counting from 0.
  return static_cast<int>(list.size()) - 1;
}

int ViewerTest::AddBmp(const std::string& name, const std::string& location, int playable,
                       int source, const std::string& bytes) {
  return AddEntry(St().Catalogue.BmpList, PlayableBmpView, name, location, playable, source, bytes);
}

int ViewerTest::AddCmx(const std::string& name, const std::string& location, int playable,
                       int source, const std::string& bytes) {
  return AddEntry(St().Catalogue.CmxList, PlayableCmxView, name, location, playable, source, bytes);
}

int ViewerTest::AddSkn(const std::string& name, const std::string& location, int playable,
                       int source, const std::string& bytes) {
  return AddEntry(St().Catalogue.SknList, PlayableSknView, name, location, playable, source, bytes);
}

void ViewerTest::Archive(const std::string& location,
                         const std::vector<std::pair<std::string, std::string>>& members) {
  std::vector<samplegame::FarMemberBytes> far;
  for (const auto& [name, bytes] : members) far.push_back({name, bytes});
  const std::string archive = samplegame::FarArchive(far);
  HostFile(HostOf(St().GameFolder + location), archive);
  // The builder stores the data back to back after a 16-byte header.
  std::int32_t offset = 16;
  // Every entry in all three lists with this archive and member name gets the member's offset and
  // size. For example, members of 10 and 20 bytes get offsets 16 and 26.
  for (const auto& [name, bytes] : members) {
    const auto place = [&](auto& list) {
      for (auto& e : list) {
        if (e.Location == location && e.FileName == name) {
          e.FarOffset = offset;
          e.FarSize = static_cast<std::int32_t>(bytes.size());
        }
      }
    };
    place(St().Catalogue.BmpList);
    place(St().Catalogue.CmxList);
    place(St().Catalogue.SknList);
    offset += static_cast<std::int32_t>(bytes.size());
  }
}

void ViewerTest::Open(int view, int row) {
  Os().SelectRow(view, row);
  OpenSelectedRow(P(), view);
}

// Both columns must match exactly, and the first matching row wins.
int ViewerTest::RowOf(int view, const std::string& name, const std::string& location) {
  for (int i = 0; i < Os().RowCount(view); ++i) {
    const ListRow r = Os().Row(view, i);
    if (r.Column1 == name && r.Column2 == location) return i;
  }
  return -1;
}

std::string ViewerTest::Commands() {
  std::string text;
  for (int id : {ToolCopyFile, ToolSaveFile, ToolRemoveFile}) {
    text += Os().ToolButtonEnabled(id) ? "1" : "0";
    // A space follows every button but the last, as in "1 0 1".
    if (id != ToolRemoveFile) text += " ";
  }
  return text;
}

void ViewerTest::Answer(const std::string& yesNo) {
  Os().QueueAnswer(AnswerKind::YesNo, pelagrim::Answer{false, yesNo});
}

void ViewerTest::AnswerFolder(const std::string& folder) {
  // An empty folder sets the answer's first field, which the other queued answers leave false.
  Os().QueueAnswer(AnswerKind::Folder, pelagrim::Answer{folder.empty(), folder});
}

}  // namespace pelagrim
