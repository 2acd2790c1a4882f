/*
 * Creates the program's eight windows and fills them with controls from fixed tables.
 * CreateWindows must run first: it makes each window from Frames, places it through PlaceOf and
 * ProgramState, and installs the window callback once the AboutWindow exists. BuildWindowContents
 * then reads the MainWindow's inner size to lay out the toolbar, selector, progress bar, list
 * views and status bar. It fills the other windows only if they were actually created.
 * ToolbarHeight and ListAreaBottom, set here, are the shared numbers that later layouts rely on.
 */
#include "ui/main_window.h"

#include "base/ui_helpers.h"
#include "base/ui_ids.h"
#include "ui/about_help.h"
#include "ui/check_dialog.h"
#include "ui/main_layout.h"
#include "ui/search_dialog.h"

namespace pelagrim {

// Indexed by ListShown: the entry at index ListShown is the one selected when the selector is
// created.
const char* const ListSelectorEntries[6] = {
    " List All Playable Skins", " List Playable CMX Files", " List Playable SKN Files",
    " List Playable BMP Files", " Check Skin Files",        " List Other Skins",
};

namespace {

/// Frame and title of each window, in the order of creation.
struct WindowFrame {
  int Id;
  const char* Title;
  bool VersionInTitle;  // VersionText follows Title
  bool Sizable;
  bool MinimizeBox;
  bool Owned;
};

// Order matters. MainWindow comes first so PlaceOf can read its place, the callback is installed
// right after AboutWindow, and LoadingWindow exists before SearchWindow and CheckWindow are
// centred over it.
constexpr WindowFrame Frames[] = {
    {MainWindow, " Pelagrim ", true, true, true, false},
    {AboutWindow, "Pelagrim ", true, false, false, true},
    {BmpWindow, "", false, false, false, true},
    {CmxWindow, "", false, true, false, true},
    {SknWindow, "", false, true, false, true},
    {LoadingWindow, " Pelagrim - loading skin file information ", false, true, true, false},
    {SearchWindow, " Search For", false, false, false, true},
    {CheckWindow, " Check Skin Files", false, false, false, true},
};

const ToolButtonSpec ToolButtons[] = {
    {ToolFindProblems, ToolPicture::Icon, IconFindProblems, "Find Skin Problems", true, true},
    {ToolFindFiles, ToolPicture::StandardFind, 0, "Find Files", true, true},
    {ToolCopyFile, ToolPicture::StandardCopy, 0, "Copy File to Clipboard", false, false},
    {ToolSaveFile, ToolPicture::Icon, IconSaveFile, "Save File to Disk", false, true},
    {ToolRemoveFile, ToolPicture::Icon, IconRemoveFile, "Remove File", false, true},
    {ToolSaveList, ToolPicture::Icon, IconSaveList, "Save List to Disk", true, true},
    {ToolHelp, ToolPicture::Icon, IconHelp, "Program Help", true, false},
    {ToolAbout, ToolPicture::Icon, IconAbout, "About Pelagrim", true, false},
};

/// The list views in their order of creation.
constexpr int ListViewsInOrder[ListViewCount] = {
    PlayableCmxView, PlayableSknView, PlayableBmpView,  OtherSkinsView,
    SearchResultsView, PlayableSkinsView, CheckResultsView,
};

/// Places a dialog window centred over the window active when it is made.
void CentreOver(Program& p, int window, int over) {
  // Works with outer sizes so whole frames are centred. If over is at (100, 50) with an outer size
  // of 800 by 600, a window 300 by 400 outside goes to (350, 150).
  int ox = 0, oy = 0, ow = 0, oh = 0, iw = 0, ih = 0, ww = 0, wh = 0, wiw = 0, wih = 0;
  p.Os.WindowPosition(over, ox, oy);
  p.Os.InnerSize(over, iw, ih);
  p.Os.OuterSizeFor(over, iw, ih, ow, oh);
  p.Os.InnerSize(window, wiw, wih);
  p.Os.OuterSizeFor(window, wiw, wih, ww, wh);
  p.Os.MoveWindow(window, ox + FloorHalf(ow - ww), oy + FloorHalf(oh - wh));
}

/// Position and inner size of a window at creation.
WindowPlace PlaceOf(Program& p, int window) {
  const ProgramState& st = p.St;
  WindowPlace main;
  // Read on every call; for the MainWindow itself the result is unused, since that window takes
  // MainPlace.
  p.Os.WindowPosition(MainWindow, main.X, main.Y);
  p.Os.InnerSize(MainWindow, main.Width, main.Height);
  switch (window) {
    case MainWindow: return st.MainPlace;
    // 406 wide and centred on the screen, so a 1024-wide screen gives x = 309; it sits 25 below
    // the MainWindow's top.
    case AboutWindow: return {FloorHalf(st.ScreenWidth) - 203, main.Y + 25, 406, 204};
    // Fixed at 256 by 256, the size of its BmpPicture.
    case BmpWindow: return {st.BmpPlace.X, st.BmpPlace.Y, 256, 256};
    case CmxWindow: return st.CmxPlace;
    case SknWindow: return st.SknPlace;
    case LoadingWindow: return main;
    // Placed at the origin; CreateWindow then centres both dialogs over the LoadingWindow.
    case SearchWindow: return {0, 0, 297, 402};
    case CheckWindow: return {0, 0, 268, 280};
    default: return {};
  }
}

void CreateWindow(Program& p, const WindowFrame& frame) {
  const WindowPlace place = PlaceOf(p, frame.Id);
  WindowSpec desc;
  desc.Id = frame.Id;
  desc.Title = frame.Title;
  // VersionText is appended for the MainWindow and the AboutWindow.
  if (frame.VersionInTitle) desc.Title += p.St.VersionText;
  desc.X = place.X;
  desc.Y = place.Y;
  desc.Width = place.Width;
  desc.Height = place.Height;
  desc.Sizable = frame.Sizable;
  desc.MinimizeBox = frame.MinimizeBox;
  desc.Owned = frame.Owned;
  // Only the LoadingWindow starts visible.
  desc.Shown = frame.Id == LoadingWindow;
  // A window that cannot be made is skipped; later builders test WindowExists before filling one.
  if (!p.Os.NewWindow(desc)) return;
  if (frame.Id == SearchWindow || frame.Id == CheckWindow) CentreOver(p, frame.Id, LoadingWindow);
}

void BuildToolbar(Program& p) {
  // Without a toolbar, ToolbarHeight keeps its previous value and no buttons are added.
  if (!p.Os.CreateToolbar(MainWindow)) return;
  p.St.ToolbarHeight = p.Os.ToolbarHeight();
  for (const ToolButtonSpec& button : ToolButtons) p.Os.AddToolButton(button);
}

void BuildSelectorAndProgress(Program& p, int w) {
  const int bar = p.St.ToolbarHeight;
  // Uses the same x rule as MainLayout, so the 300-wide selector is centred from the start.
  p.Os.NewControl(MainWindow, {.Id = ListSelector, .Kind = ControlKind::Selector,
                               .X = FloorHalf(w) - 150, .Y = bar, .Width = 300, .Height = 150,
                               .DropHeight = 150});
  for (const char* entry : ListSelectorEntries) p.Os.AddSelectorEntry(ListSelector, entry);
  p.Os.SelectEntry(ListSelector, p.St.ListShown);
  // The selector is created disabled.
  p.Os.EnableControl(ListSelector, false);

  // Hidden at start; it spans the width less 10 pixels on each side.
  p.Os.NewControl(MainWindow, {.Id = ProgressBar, .Kind = ControlKind::Progress, .X = 10,
                               .Y = bar + 2, .Width = w - 20, .Height = 20, .Shown = false});
  p.Os.SetProgressColours(ProgressBar, ProgressGreen, ProgressBlack);
}

void BuildListViews(Program& p, int w) {
  const ProgramState& st = p.St;
  const int top = st.ToolbarHeight + 26;
  for (int view : ListViewsInOrder) {
    // Every view gets the same rectangle, so they overlap and only PlayableSkinsView is shown at
    // start. The height equals MainLayout's viewHeight.
    p.Os.NewControl(MainWindow, {.Id = view, .Kind = ControlKind::ListView, .X = 0, .Y = top,
                                 .Width = w, .Height = st.ListAreaBottom - top,
                                 .Shown = view == PlayableSkinsView});
    // Three columns: an untitled 30-pixel one, then file name and location, whose widths come from
    // ProgramState.
    p.Os.AddListColumn(view, "", 30);
    p.Os.AddListColumn(view, " Filename", st.Column1Width);
    p.Os.AddListColumn(view, view == SearchResultsView ? " Found In" : " Location",
                       st.Column2Width);
  }
}

void BuildLoadingWindow(Program& p) {
  int w = 0, h = 0;
  p.Os.InnerSize(LoadingWindow, w, h);
  p.Os.NewControl(LoadingWindow, {.Id = LoadingProgressBar, .Kind = ControlKind::Progress,
                                  .X = 10, .Y = 5, .Width = w - 20, .Height = 20});
  p.Os.SetProgressColours(LoadingProgressBar, ProgressGreen, ProgressBlack);
  // Its height uses the MainWindow's ListAreaBottom, which fits because the LoadingWindow was
  // given the MainWindow's size.
  p.Os.NewControl(LoadingWindow, {.Id = MessageList, .Kind = ControlKind::TextList, .X = 0,
                                  .Y = 28, .Width = w, .Height = p.St.ListAreaBottom - 28});
  CreateMainStatusBar(p, LoadingWindow, w);
}

void BuildViewerWindows(Program& p) {
  const int bar = p.St.ToolbarHeight;
  int w = 0, h = 0;
  if (p.Os.WindowExists(BmpWindow)) {
    p.Os.NewControl(BmpWindow, {.Id = BmpPicture, .Kind = ControlKind::Picture, .X = 1, .Y = 1,
                                .Width = 256, .Height = 256, .CentreImage = true});
  }
  if (p.Os.WindowExists(CmxWindow)) {
    p.Os.InnerSize(CmxWindow, w, h);
    p.Os.NewControl(CmxWindow, {.Id = MatchingBmpButton, .Kind = ControlKind::PictureButton,
                                .X = 1, .Y = 1, .Width = 24, .Height = 24,
                                .IconId = IconMatchingBmp, .ToolTip = "List Matching Bmp's"});
    p.Os.NewControl(CmxWindow, {.Id = CmxTextList, .Kind = ControlKind::TextList, .X = 0,
                                .Y = bar, .Width = w, .Height = h - bar,
                                .SelectableRows = false});
  }
  if (p.Os.WindowExists(SknWindow)) {
    p.Os.InnerSize(SknWindow, w, h);
    p.Os.NewControl(SknWindow, {.Id = SknTextList, .Kind = ControlKind::TextList, .X = 0,
                                .Y = 0, .Width = w, .Height = h, .SelectableRows = false});
  }
}

}  // namespace

void CreateWindows(Program& p, WindowObserver& callback) {
  // The minimum outer width is two frame widths plus 470 (478 for a 4-pixel frame), and the
  // minimum height is 250; MinTrackSize hands these out.
  p.St.MinTrackWidth = 2 * p.St.FrameWidth + 470;
  p.St.MinTrackHeight = 250;
  for (const WindowFrame& frame : Frames) {
    CreateWindow(p, frame);
    // The callback is installed once, between creating the AboutWindow and the BmpWindow.
    if (frame.Id == AboutWindow) p.Os.SetWindowObserver(&callback);
  }
}

void BuildWindowContents(Program& p) {
  BuildToolbar(p);
  // Busy is set and pending events are pumped as soon as the toolbar exists, before the rest is
  // built.
  p.St.Busy = 1;
  PumpEvents(p);

  int w = 0, h = 0;
  p.Os.InnerSize(MainWindow, w, h);
  // Set before the list views, whose heights depend on it, and before BuildLoadingWindow reads it.
  p.St.ListAreaBottom = h - 30;
  BuildSelectorAndProgress(p, w);
  BuildListViews(p, w);
  CreateMainStatusBar(p, MainWindow, w);

  if (p.Os.WindowExists(AboutWindow)) BuildAboutWindow(p);
  if (p.Os.WindowExists(LoadingWindow)) BuildLoadingWindow(p);
  BuildViewerWindows(p);
  if (p.Os.WindowExists(SearchWindow)) BuildSearchWindow(p);
  if (p.Os.WindowExists(CheckWindow)) BuildCheckWindow(p);
}

}  // namespace pelagrim
