/*
 * Maps window, control and toolbar events to program commands through a fixed table, and runs the
 * program's main loop. EventLoop first carries out any relayouts that the window callback flagged
 * in ProgramState. It then blocks for one event and hands it to DispatchEvent, which runs the
 * first table entry whose kind and id match. Commands read and change the shared ProgramState.
 * Quit sets QuitRequested, which the loop tests only after each dispatch.
 */
#include "ui/event_loop.h"

#include "base/ui_helpers.h"
#include "base/ui_ids.h"
#include "catalogue/list_views.h"
#include "catalogue/removal.h"
#include "catalogue/search.h"
#include "reports/list_export.h"
#include "ui/about_help.h"
#include "ui/commands.h"
#include "ui/file_viewer.h"
#include "ui/main_layout.h"
#include "ui/skin_set_export.h"

namespace pelagrim {

namespace {

using Action = void (*)(Program& p, int id);

// One table row: an event kind plus the window or control id that selects Run. Run receives that
// same id, so one handler such as CloseViewer or OpenRow serves several rows.
struct Command {
  EventKind Kind;
  int Id;
  Action Run;
};

// Only sets the flag; EventLoop ends after the current pass, when it reads 1.
void Quit(Program& p, int) { p.St.QuitRequested = 1; }

void CloseViewer(Program& p, int window) {
  p.Os.ShowWindow(window, false);
  // Clearing the matching shown flag keeps ProgramState in step with the viewer window that was
  // just hidden.
  if (window == BmpWindow) p.St.BmpWindowShown = 0;
  if (window == CmxWindow) p.St.CmxWindowShown = 0;
  if (window == SknWindow) p.St.SknWindowShown = 0;
}

void OpenRow(Program& p, int view) {
  OpenSelectedRow(p, view);
  PumpEvents(p);
}

void SaveFile(Program& p, int) {
  SaveFileToDisk(p);
  ShowCurrentList(p);
}

void SaveShownList(Program& p, int) {
  // The checks view saves in Check mode; every other list shown uses List mode.
  SaveList(p, p.St.ListShown == ListShownChecks ? SaveListMode::Check : SaveListMode::List);
}

/// Wraps an operation that needs no id.
template <void (*Operation)(Program&)>
void Plain(Program& p, int) {
  // This adapter lets a command that takes only Program fit the Action signature; the id is
  // dropped.
  Operation(p);
}

// DispatchEvent searches this table front to back; an event with no matching row does nothing.
constexpr Command Commands[] = {
    {EventKind::Close, MainWindow, Quit},
    {EventKind::Close, AboutWindow, Plain<HideAbout>},
    {EventKind::Close, BmpWindow, CloseViewer},
    {EventKind::Close, CmxWindow, CloseViewer},
    {EventKind::Close, SknWindow, CloseViewer},
    {EventKind::Control, ListSelector, Plain<SwitchList>},
    {EventKind::Control, AboutOkButton, Plain<HideAbout>},
    {EventKind::Control, AboutLink, Plain<FollowAboutLink>},
    {EventKind::Control, MatchingBmpButton, Plain<ListMatchingBmps>},
    {EventKind::Control, PlayableSkinsView, OpenRow},
    {EventKind::Control, PlayableCmxView, OpenRow},
    {EventKind::Control, PlayableSknView, OpenRow},
    {EventKind::Control, PlayableBmpView, OpenRow},
    {EventKind::Control, CheckResultsView, OpenRow},
    {EventKind::Control, OtherSkinsView, OpenRow},
    {EventKind::Control, SearchResultsView, OpenRow},
    {EventKind::Toolbar, ToolFindProblems, Plain<FindSkinProblems>},
    {EventKind::Toolbar, ToolFindFiles, Plain<FindFiles>},
    {EventKind::Toolbar, ToolCopyFile, Plain<CopyFileToClipboard>},
    {EventKind::Toolbar, ToolSaveFile, SaveFile},
    {EventKind::Toolbar, ToolRemoveFile, Plain<RemoveFileCommand>},
    {EventKind::Toolbar, ToolSaveList, SaveShownList},
    {EventKind::Toolbar, ToolAbout, Plain<ShowAbout>},
    {EventKind::Toolbar, ToolHelp, Plain<OpenHelp>},
};

void CarryOutRelayouts(Program& p) {
  ProgramState& st = p.St;
  // Any nonzero value (OnSize stores 1 or 2) triggers one MainLayout, and the flag is cleared
  // afterwards.
  if (st.RelayoutRequested != 0) {
    MainLayout(p);
    st.RelayoutRequested = 0;
  }
  if (st.CmxWindowResized == 1) {
    FitCmxTextList(p);
    st.CmxWindowResized = 0;
  }
  if (st.SknWindowResized == 1) {
    FitSknTextList(p);
    st.SknWindowResized = 0;
  }
}

}  // namespace

void DispatchEvent(Program& p, const Event& event) {
  // The title is restored for every control or toolbar event, even one the table does not handle.
  if (event.Kind == EventKind::Control || event.Kind == EventKind::Toolbar) RestoreTitle(p);
  // Close events carry their window in Window, so that is their key; the other kinds key on the
  // control or button Id.
  const int id = event.Kind == EventKind::Close ? event.Window : event.Id;
  for (const Command& command : Commands) {
    if (command.Kind == event.Kind && command.Id == id) {
      command.Run(p, id);
      return;
    }
  }
}

void EventLoop(Program& p) {
  do {
    CarryOutRelayouts(p);
    DispatchEvent(p, p.Os.WaitEvent());
  } while (p.St.QuitRequested != 1);
}

}  // namespace pelagrim
