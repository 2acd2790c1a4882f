#pragma once
// The Windows implementation of Platform: ANSI Win32 calls and the common
// controls. Windows and controls are kept in tables keyed by the program's
// integer ids; one window procedure serves every top-level window and turns
// the messages the program cares about into Events.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <commctrl.h>

#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/platform.h"
#include "platform/source_rows.h"

namespace pelagrim {

/// 0xRRGGBB as a Windows colour.
inline COLORREF ToColorRef(std::uint32_t rgb) {
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

/// Window class of the progress bars, drawn by the program itself so that
/// their colours hold under every theme; it answers the progress bar
/// messages PBM_SETRANGE32, PBM_SETPOS, PBM_GETPOS, PBM_SETBARCOLOR,
/// PBM_GETBARCOLOR, PBM_SETBKCOLOR and PBM_GETBKCOLOR (progress_bar.cpp).
extern const char kProgressClass[];
void RegisterProgressClass(HINSTANCE instance);

class Win32Platform final : public Platform {
 public:
  explicit Win32Platform(HINSTANCE instance);
  ~Win32Platform() override;
  Win32Platform(const Win32Platform&) = delete;
  Win32Platform& operator=(const Win32Platform&) = delete;

  // process, time
  std::string ProgramPath() override;
  std::string CurrentFolder() override;
  LocalTime Now() override;
  void Sleep(int milliseconds) override;

  // registry
  RegistryResult ReadRegistryText(RegistryHive hive, const std::string& key,
                                  const std::string& name, std::string& out) override;
  std::string SystemFolderPath(SystemFolder folder) override;

  // file system
  FileKind PathKind(const std::string& path) override;
  std::vector<DirEntry> ListFolder(const std::string& folder,
                                   const std::string& pattern) override;
  std::vector<std::string> ListFileNames(const std::string& folder,
                                         const std::string& pattern) override;
  int OpenRead(const std::string& path) override;
  std::int64_t FileSize(int handle) override;
  std::int64_t ReadAt(int handle, std::int64_t offset, void* buffer,
                      std::int64_t count) override;
  void Close(int handle) override;
  FileResult WriteNewFile(const std::string& path, const std::string& bytes) override;
  FileResult AppendToFile(const std::string& path, const std::string& bytes) override;
  FileResult FileCopy(const std::string& from, const std::string& to, bool overwrite) override;
  FileResult FileDelete(const std::string& path) override;
  FileResult FileReplace(const std::string& from, const std::string& to,
                         bool replaceOnly) override;
  FileResult ResetAttributes(const std::string& path) override;
  bool ReadAttributes(const std::string& path, std::uint32_t& attributes) override;
  FileResult WriteAttributes(const std::string& path, std::uint32_t attributes) override;
  FileResult MakeFolders(const std::string& folder) override;

  // resources
  bool LoadFont(int fontId, const std::string& face, int points, bool bold,
                bool underline) override;
  void SetDefaultFont(int fontId) override;
  bool LoadIconResource(int iconId) override;
  int SystemMetric(Metric metric) override;
  void SetCursor(Cursor cursor) override;

  // top-level windows
  bool NewWindow(const WindowSpec& desc) override;
  void DestroyWindow(int window) override;
  bool WindowExists(int window) override;
  void ShowWindow(int window, bool shown) override;
  bool WindowShown(int window) override;
  void EnableWindow(int window, bool enabled) override;
  void ActivateWindow(int window) override;
  void SetWindowTitle(int window, const std::string& title) override;
  std::string WindowTitle(int window) override;
  void MoveWindow(int window, int x, int y) override;
  void WindowPosition(int window, int& x, int& y) override;
  void SetInnerSize(int window, int width, int height) override;
  void InnerSize(int window, int& width, int& height) override;
  bool WindowMinimized(int window) override;
  void OuterSizeFor(int window, int width, int height, int& outerWidth,
                    int& outerHeight) override;
  void SetWindowObserver(WindowObserver* observer) override;

  // controls
  bool NewControl(int window, const ControlSpec& desc) override;
  void ShowControl(int id, bool shown) override;
  void EnableControl(int id, bool enabled) override;
  bool ControlEnabled(int id) override;
  void MoveControl(int id, int x, int y, int width, int height) override;
  void ControlRect(int id, int& x, int& y, int& width, int& height) override;
  void SetControlText(int id, const std::string& text) override;
  std::string ControlText(int id) override;
  void SetChecked(int id, bool checked) override;
  bool Checked(int id) override;
  void SetFocus(int id) override;
  void SetRedraw(int id, bool redraw) override;
  void SetPictureIcon(int id, int iconId) override;
  void SetPictureImage(int id, const Image& image) override;

  void AddSelectorEntry(int id, const std::string& text) override;
  void SetSelectorEntry(int id, int index, const std::string& text) override;
  int SelectorCount(int id) override;
  std::string SelectorEntryText(int id, int index) override;
  void SelectEntry(int id, int index) override;
  int SelectedEntry(int id) override;

  void AddListColumn(int id, const std::string& title, int width) override;
  void SetColumnWidth(int id, int column, int width) override;
  int ColumnWidth(int id, int column) override;
  void ClearRows(int id) override;
  void SetRowSource(int id, const RowSource* source, int count) override;
  void AddRow(int id, const ListRow& row) override;
  void SetRow(int id, int index, const ListRow& row) override;
  ListRow Row(int id, int index) override;
  bool ReadRow(int id, int index, ListRow& row) override;
  int RowCount(int id) override;
  int SelectedRow(int id) override;
  void SelectRow(int id, int index) override;

  void ClearLines(int id) override;
  void AddLine(int id, const std::string& text) override;
  int LineCount(int id) override;
  std::string Line(int id, int index) override;
  void SelectLine(int id, int index) override;

  void SetProgress(int id, int value) override;
  int Progress(int id) override;
  void SetProgressColours(int id, std::uint32_t bar, std::uint32_t background) override;

  bool CreateToolbar(int window) override;
  int ToolbarHeight() override;
  void AddToolButton(const ToolButtonSpec& desc) override;
  void EnableToolButton(int id, bool enabled) override;
  bool ToolButtonEnabled(int id) override;

  bool CreateStatusBar(int window, const std::vector<int>& fieldWidths) override;
  void DestroyStatusBar(int window) override;
  void SetStatusText(int window, int field, const std::string& text) override;
  std::string StatusText(int window, int field) override;

  // events
  Event WaitEvent() override;
  void PumpEvents() override;

  // dialogs
  int ShowMessageBox(const std::string& title, const std::string& text,
                     MessageButtons buttons, int icon) override;
  bool ChooseFolder(const std::string& title, const std::string& startFolder,
                    std::string& chosen) override;
  bool ChooseSaveFile(const std::string& title, const std::string& defaultPath,
                      const std::string& filter, std::string& chosen) override;

  // clipboard, shell, help, images
  bool ClipboardSetText(const std::string& text) override;
  bool ClipboardSetImage(const Image& image) override;
  void ClipboardEmpty() override;
  ShellResult ShellOpen(const std::string& target) override;
  bool OpenHelp(const std::string& helpFile, const std::string& topic) override;
  Image LoadImageFile(const std::string& path) override;
  Image LoadImageMemory(const std::string& bytes) override;
  void FreeImage(const Image& image) override;

 private:
  struct StatusField {
    std::string Text;      // as the program last set it
    bool Pending = false;  // not yet given to the status bar
  };

  struct TopWindow {
    HWND Hwnd = nullptr;
    HWND ToolTips = nullptr;   // tool tips of the window's controls
    HWND StatusBar = nullptr;
    std::vector<StatusField> StatusFields;
    HWND LastFocus = nullptr;  // control that had the keyboard focus when the window lost it
    HWND LastFocusable = nullptr;  // z-order (tab order) tails: controls that take the
    HWND LastStatic = nullptr;     // focus, then texts and pictures, then frames
    int LastOptionGroup = -1;      // group of LastFocusable when it is an option
    int DefaultButton = 0;         // control id pressed by Enter; 0: none
    DWORD Style = 0;
    DWORD ExStyle = 0;
    bool Owned = false;
  };

  struct Control {
    HWND Hwnd = nullptr;
    ControlKind Kind = ControlKind::Label;
    int Window = 0;
    int Group = 0;
    int DropHeight = 0;
    DWORD GroupStyle = 0;          // WS_GROUP when the control starts a keyboard group
    std::uint32_t TextColour = 0;
    SourceRows FromSource;         // ListView: the rows the program gives, first
    std::vector<ListRow> Rows;     // ListView: the rows added behind them
    int SyncedCount = 0;           // ListView: the row count the control was last told
    HBITMAP ShownImage = nullptr;  // Picture: our own copy of the image shown
    bool RedrawOff = false;        // the program turned the control's redrawing off
    std::vector<std::string> PendingLines;  // TextList: added, not yet given to the control
    bool PendingReset = false;     // TextList: the control is to be emptied first
    int PendingSelect = -1;        // TextList: line to select (or scroll to) when given
  };

  struct ToolButton {
    std::string ToolTip;
  };

  struct ImageRecord {
    HBITMAP Bitmap = nullptr;
    int Width = 0;
    int Height = 0;
  };

  // window procedure and message translation (events.cpp, top_windows.cpp)
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(int window, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  bool HandleCommand(int window, WPARAM wParam, LPARAM lParam);
  bool HandleNotify(int window, NMHDR* header, LRESULT& result);
  bool HandleControlColour(HDC dc, HWND control, LRESULT& result);
  bool HandleSetCursor(HWND hwnd, LPARAM lParam);
  void HandleSize(int window, HWND hwnd, WPARAM wParam);
  bool PreTranslate(MSG& msg);
  void ChooseFocusedOption(const MSG& msg);
  void PushEvent(EventKind kind, int window, int id);
  void OptionClicked(int id);

  // list views (list_views.cpp)
  bool HandleListNotify(int id, Control& control, NMHDR* header, LRESULT& result);
  /// The rows a list view shows: the source's, then its own.
  static std::size_t RowTotal(const Control& control);
  /// The row at index (below RowTotal): a changed or own row where it is
  /// kept, else the source's row read into scratch.
  static const ListRow& RowOf(const Control& control, std::size_t index, ListRow& scratch);
  void FillDisplayInfo(const Control& control, LVITEMA& item);
  void FillDisplayInfoWide(const Control& control, LVITEMW& item);
  int FindRowByPrefix(const Control& control, const NMLVFINDITEMA& find);
  void SyncRowCounts();
  void SyncRowCount(Control& control);
  int ImageIndexFor(int iconId);
  HIMAGELIST RowImages();

  // text lists (control_lists.cpp)
  void FlushLines(Control& control);
  void FlushAllLines();

  // z-order and keyboard (controls.cpp, events.cpp)
  DWORD PlaceInTabOrder(TopWindow& top, const ControlSpec& desc);
  void FixZOrder(TopWindow& top, HWND hwnd, ControlKind kind);
  bool PressWithEnter(const MSG& msg);

  /// Brings the controls up to date before windows repaint: row counts,
  /// status bar texts, text lists (events.cpp).
  void CatchUpControls();

  // toolbar tool tips and status bar texts (toolbar_status.cpp)
  bool HandleToolTipText(NMHDR* header);
  void FlushStatusTexts();

  // helpers (top_windows.cpp, controls.cpp)
  TopWindow* FindTop(int window);
  Control* FindControl(int id);
  int WindowIdOf(HWND hwnd);
  int ControlIdOf(HWND hwnd);
  HWND OwnerForDialogs();
  void AddToolTip(TopWindow& top, HWND control, const std::string& text);
  HFONT FontFor(int fontId);
  HICON IconFor(int iconId, int size);
  void ForgetControlsOf(int window);
  void RestoredRect(HWND hwnd, RECT& rect);
  HWND CreateControlWindow(HWND parent, const ControlSpec& desc, Control& control);

  // images (images.cpp)
  Image Remember(HBITMAP bitmap);

  // file system (file_system.cpp)
  FileResult WriteBytes(const std::string& path, const std::string& bytes, bool append);

  HINSTANCE instance_;
  WindowObserver* observer_ = nullptr;
  std::deque<Event> events_;

  std::map<int, HANDLE> files_;
  int nextFile_ = 1;

  std::map<int, HFONT> fonts_;
  HFONT defaultFont_ = nullptr;
  std::vector<HFONT> retiredFonts_;
  std::map<int, HICON> icons_;      // program icons at the size of their first picture
  std::map<long long, HICON> sizedIcons_;  // (icon id, size) -> icon drawn at that size
  bool waitCursor_ = false;

  /// Shortest time between two repaints while the program works.
  static constexpr DWORD kRepaintMs = 50;
  DWORD repaintedAt_ = 0;           // tick count of the last repaint while working
  bool linesPending_ = false;       // some text list has lines not yet given
  bool statusPending_ = false;      // some status bar text waits for the next repaint
  DWORD statusFlushedAt_ = 0;       // tick count of the last time the texts were given
  std::map<int, TopWindow> windows_;
  std::unordered_map<HWND, int> windowIds_;
  std::map<int, Control> controls_;
  std::unordered_map<HWND, int> controlIds_;

  HWND toolbar_ = nullptr;
  int toolbarWindow_ = 0;
  HIMAGELIST toolbarImages_ = nullptr;
  int standardImagesBase_ = 0;
  std::map<int, ToolButton> toolButtons_;

  HIMAGELIST rowImages_ = nullptr;
  std::map<int, int> rowImageIndex_;  // icon id -> index in rowImages_

  std::map<int, ImageRecord> images_;
  int nextImage_ = 1;

  HMODULE helpLibrary_ = nullptr;
  std::string tipBuffer_;
  std::wstring wideBuffer_;
};

}  // namespace pelagrim
