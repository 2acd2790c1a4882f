#include "app/startup.h"

#include "app/game_folder.h"
#include "app/settings.h"
#include "app/shutdown.h"
#include "app/start_values.h"
#include "base/ansi_text.h"
#include "base/ui_helpers.h"
#include "base/ui_ids.h"
#include "catalogue/list_views.h"
#include "catalogue/scan.h"
#include "ui/event_loop.h"
#include "ui/main_layout.h"
#include "ui/main_window.h"

namespace pelagrim {

namespace {

/// Everything before the windows exist: state, texts, folders, resources,
/// settings and the game folder.
void PrepareState(Program& p) {
  p.St = ProgramState{};
  SetProgramFolder(p);
  SetFixedTexts(p.St);
  ReadSystemValues(p);
  SetStartDate(p);
  p.St.Catalogue.CmxCount = 0;
  p.St.Catalogue.SknCount = 0;
  p.St.Catalogue.BmpCount = 0;
  SetWorkFolders(p);
  LoadFonts(p);
  // The program's lists are members of the state, empty since it was cleared.
  LoadIcons(p);
  ReadSettings(p);
  LocateGameFolder(p);
  p.St.HelpAvailable = PathKind(p, p.St.HelpFile) != 0 ? 1 : 0;
}

/// Scans the game with the LoadingWindow shown, then opens the MainWindow.
void LoadCatalogue(Program& p) {
  ShowListCounters(p, LoadingWindow);
  ScanGameFolder(p);
  ShowListCounters(p, MainWindow);
  p.Os.DestroyWindow(LoadingWindow);
  p.Os.ShowWindow(MainWindow, true);
  p.Os.ActivateWindow(MainWindow);
  p.Os.EnableControl(ListSelector, true);
  const std::int32_t fixed = p.St.Catalogue.FixedCmxCount;
  if (fixed != 0) {
    InfoMessage(p, Decimal(fixed) + " bad Cmx files fixed\nOriginals Backed Up", IconInformation);
  }
}

}  // namespace

int RunPelagrim(Program& p) {
  PrepareState(p);
  WindowCallback callback(p.St);
  CreateWindows(p, callback);
  BuildWindowContents(p);
  LoadCatalogue(p);
  EventLoop(p);
  const int exitCode = Shutdown(p);
  p.Os.SetWindowObserver(nullptr);
  return exitCode;
}

}  // namespace pelagrim
