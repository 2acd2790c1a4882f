/*
 * Loads and saves the program's settings file, which sits in ProgramFolder. ReadSettings parses it
 * with SettingsText and copies values into ProgramState, falling back to defaults for missing
 * keys. It then pulls each saved window place back onto the current full-screen client area.
 * WriteSettings builds the whole file with SettingsWriter from the state and the windows' live
 * positions and sizes. It then hands the bytes to WriteNewFile. The game folder round-trips:
 * GameFolder is written as SimsPath and returns as SettingsGameFolder, which LocateGameFolder
 * falls back on.
 */
#include "app/settings.h"

#include "app/settings_text.h"
#include "base/ui_ids.h"
#include "ui/main_layout.h"

namespace pelagrim {

const char* const SettingsFileName = "Pelagrim.ini";

namespace {

constexpr const char* GlobalGroup = "Global";
constexpr const char* WindowGroup = "Window";
constexpr const char* DefaultGameFolder = "C:\\Program Files\\Maxis\\The Sims";

/// The whole content of a file; empty when it cannot be read.
std::string ReadWholeFile(Program& p, const std::string& path) {
  const int handle = p.Os.OpenRead(path);
  // A handle of 0 means the file could not be opened; the empty text then makes every lookup fall
  // back to its default.
  if (handle == 0) return {};
  const std::int64_t size = p.Os.FileSize(handle);
  std::string bytes(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
  const std::int64_t got = bytes.empty() ? 0 : p.Os.ReadAt(handle, 0, bytes.data(), size);
  p.Os.Close(handle);
  // A short read keeps only the bytes actually read; a failed read leaves an empty text.
  bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return bytes;
}

/// Keeps a sized window on a screen of the given full-screen client size;
/// only the position moves.
void KeepOnScreen(WindowPlace& place, int screenWidth, int screenHeight) {
  if (place.X < 0) place.X = 0;
  if (place.Y < 0) place.Y = 0;
  // This moves the window, never resizes it, keeping a 10-pixel margin; for example, X 1000 and
  // Width 500 on a 1280-wide screen give X = 1280 - 510 = 770.
  if (place.X + place.Width + 10 > screenWidth) place.X = screenWidth - place.Width - 10;
  if (place.Y + place.Height + 10 > screenHeight) place.Y = screenHeight - place.Height - 10;
}

void ReadMainPlace(const SettingsText& ini, ProgramState& st, int screenW, int screenH) {
  WindowPlace& main = st.MainPlace;
  main.X = ini.Number(WindowGroup, "WindowX", 30);
  main.Y = ini.Number(WindowGroup, "WindowY", 30);
  main.Width = ini.Number(WindowGroup, "WindowWidth", 500);
  main.Height = ini.Number(WindowGroup, "WindowHeight", 410);
  if (main.X < 0) main.X = 0;
  if (main.Y < 0) main.Y = 0;
  // Unlike the viewers, the main window that overflows is reset to the left edge and its default
  // width rather than shifted.
  if (main.X + main.Width > screenW) {
    main.X = 0;
    main.Width = 500;
  }
  if (main.Y + main.Height > screenH) {
    main.Y = 0;
    main.Height = 410;
  }
}

void ReadViewerPlaces(const SettingsText& ini, ProgramState& st, int screenW, int screenH) {
  const int frameW = st.FrameWidth, frameH = st.FrameHeight, caption = st.SmallCaptionHeight;

  WindowPlace& bmp = st.BmpPlace;
  bmp.X = ini.Number(WindowGroup, "BwindowX", 2 * frameW + 530);
  bmp.Y = ini.Number(WindowGroup, "BwindowY", 30);
  if (bmp.X < 0) bmp.X = 0;
  if (bmp.Y < 0) bmp.Y = 0;
  // The bitmap viewer keeps no saved size, so a fixed 260-pixel square is kept on screen.
  if (bmp.X + 260 > screenW) bmp.X = screenW - 260;
  if (bmp.Y + 260 > screenH) bmp.Y = screenH - 260;

  WindowPlace& cmx = st.CmxPlace;
  cmx.X = ini.Number(WindowGroup, "CwindowX", 2 * frameW + 530);
  cmx.Y = ini.Number(WindowGroup, "CwindowY", caption + 3 * frameH + 286);
  cmx.Height = ini.Number(WindowGroup, "CwindowHeight", 216);
  cmx.Width = ini.Number(WindowGroup, "CwindowWidth", 260);
  KeepOnScreen(cmx, screenW, screenH);

  WindowPlace& skn = st.SknPlace;
  skn.X = ini.Number(WindowGroup, "SwindowX", 30);
  skn.Y = ini.Number(WindowGroup, "SwindowY", caption + 2 * frameH + 440);
  skn.Height = ini.Number(WindowGroup, "SwindowHeight", 100);
  skn.Width = ini.Number(WindowGroup, "SwindowWidth", 500);
  KeepOnScreen(skn, screenW, screenH);
}

void WritePlace(Program& p, SettingsWriter& out, int window, const char* keyX,
                const char* keyY, const char* keyWidth, const char* keyHeight) {
  int x = 0, y = 0, width = 0, height = 0;
  p.Os.WindowPosition(window, x, y);
  out.Number(keyX, x);
  out.Number(keyY, y);
  // The bitmap window passes null size keys, so only its position is saved.
  if (keyWidth == nullptr) return;
  p.Os.InnerSize(window, width, height);
  out.Number(keyWidth, width);
  out.Number(keyHeight, height);
}

}  // namespace

void ReadSettings(Program& p) {
  ProgramState& st = p.St;
  const SettingsText ini(ReadWholeFile(p, st.ProgramFolder + SettingsFileName));

  // The key is stored as SettingsGameFolder, not GameFolder; LocateGameFolder decides the real
  // folder later.
  st.SettingsGameFolder = ini.Text(GlobalGroup, "SimsPath", DefaultGameFolder);
  st.SaveBmpPath = ini.Text(GlobalGroup, "SaveBmpPath", "");
  st.SaveMeshPath = ini.Text(GlobalGroup, "SaveMeshPath", "");
  st.ListShown = ini.Number(GlobalGroup, "List Shown", 0);
  // A hand-edited value outside the seven list views would pick no view.
  if (st.ListShown < 0 || st.ListShown >= ListViewCount) st.ListShown = 0;

  const int screenW = p.Os.SystemMetric(Metric::FullScreenWidth);
  const int screenH = p.Os.SystemMetric(Metric::FullScreenHeight);
  ReadMainPlace(ini, st, screenW, screenH);
  ReadViewerPlaces(ini, st, screenW, screenH);

  // The column defaults derive from the main window width already read and corrected above, so
  // ReadMainPlace must run first.
  st.Column1Width = ini.Number(WindowGroup, "Column1", FloorHalf(st.MainPlace.Width) + 20);
  st.Column2Width = ini.Number(WindowGroup, "Column2", FloorHalf(st.MainPlace.Width) - 70);
}

void WriteSettings(Program& p) {
  ProgramState& st = p.St;
  // The check results and the search results are gone at the next start.
  if (st.ListShown == ListShownChecks || st.ListShown == ListShownSearch) st.ListShown = 0;

  SettingsWriter out;
  out.Group(GlobalGroup);
  out.Text("ApplicationName", "Pelagrim");
  out.Text("Version", st.VersionText);
  // Writes the folder actually used, so the next run finds it through SettingsGameFolder.
  out.Text("SimsPath", st.GameFolder);
  out.Text("SaveBmpPath", st.SaveBmpPath);
  out.Text("SaveMeshPath", st.SaveMeshPath);
  out.Number("List Shown", st.ListShown);

  out.Group(WindowGroup);
  WritePlace(p, out, MainWindow, "WindowX", "WindowY", "WindowWidth", "WindowHeight");
  WritePlace(p, out, BmpWindow, "BwindowX", "BwindowY", nullptr, nullptr);
  // The keys differ in letter case from the ones read back ("CwindowWidth"), which still match
  // because lookups ignore case.
  WritePlace(p, out, CmxWindow, "CwindowX", "CwindowY", "CWindowWidth", "CWindowHeight");
  WritePlace(p, out, SknWindow, "SwindowX", "SwindowY", "SWindowWidth", "SWindowHeight");
  out.Number("Column1", p.Os.ColumnWidth(PlayableCmxView, 1));
  out.Number("Column2", p.Os.ColumnWidth(PlayableCmxView, 2));

  // The file is built whole in memory and written in one call.
  p.Os.WriteNewFile(st.ProgramFolder + SettingsFileName, out.Bytes());
}

}  // namespace pelagrim
