#pragma once
// The one interface through which the program reaches the operating system.
// Paths are Windows paths (drive letters, backslashes) and texts are 8-bit
// ANSI. Every call states what it returns on failure; none throws.
//
// Two implementations exist: headless/ (in-memory user interface, Windows
// file semantics on a POSIX host) and win32/ (the real Windows program).

#include <cstdint>
#include <string>
#include <vector>

namespace pelagrim {

// ---------------------------------------------------------------- files

/// What lies at a path. Values are those the program's PathKind helper reports.
enum class FileKind { Missing = 0, File = 1, Folder = -2 };

/// Outcome of a file-system change. Anything but Ok means nothing changed,
/// except for Write failures, which may leave a partial file behind.
enum class FileResult {
  Ok,
  NotFound,      // source or parent folder missing
  AccessDenied,  // read-only attribute, permissions, or a folder in the way
  InUse,         // sharing violation (the game has it open)
  DiskFull,
  Failed,        // any other failure
};

/// Attribute bits of a file, with the values Windows gives them.
enum : std::uint32_t {
  AttributeReadOnly = 0x01,
  AttributeFolder = 0x10,
  AttributeNormal = 0x80,  // no other attribute set
};

struct DirEntry {
  std::string Name;       // as the file system spells it
  bool IsFolder = false;
  bool ReadOnly = false;
  std::int64_t Size = 0;  // 0 for folders
};

struct LocalTime {
  int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};

enum class RegistryResult { Ok, NoKey, NoValue };

/// The registry trees the program reads.
enum class RegistryHive { LocalMachine, CurrentUser };

/// System folders the program looks in.
enum class SystemFolder {
  ProgramFiles,     // the 64-bit Program Files folder, also for a 32-bit program
  ProgramFilesX86,  // the 32-bit programs' Program Files folder
};

// ---------------------------------------------------------------- windows

enum class Metric {
  FrameWidth,          // SM_CXFRAME
  FrameHeight,         // SM_CYFRAME
  SmallCaptionHeight,  // SM_CYSMCAPTION
  ScreenWidth,         // SM_CXSCREEN
  FullScreenWidth,     // SM_CXFULLSCREEN
  FullScreenHeight,    // SM_CYFULLSCREEN
};

enum class Cursor { Arrow, Wait };

/// Frame of a top-level window.
struct WindowSpec {
  int Id = 0;
  std::string Title;
  int X = 0, Y = 0;            // outer top-left corner on screen
  int Width = 0, Height = 0;   // inner (client) size
  bool Sizable = false;        // sizing border
  bool MinimizeBox = false;
  bool Owned = false;          // owned by window 0 (stays above it, no task bar entry)
  bool Shown = false;
};

enum class ControlKind {
  Selector,      // drop-down list of entries
  Progress,      // progress bar, range 0-100 unless set otherwise
  ListView,      // report list: icon column + text columns, rows, red text
  TextList,      // list box of text lines
  TextEntry,     // one-line edit field
  Button,        // push button (Text is its caption)
  PictureButton, // push button showing icon IconId
  Option,        // radio button; options of one Group in a window exclude each other
  CheckBox,
  Frame,         // group box with a caption
  Picture,       // static picture showing icon IconId, or an image (SetPictureImage)
  Label,         // static text
  Link,          // static text in TextColour that sends a control event when clicked
};

enum class TextAlign { Left, Centre };

struct ControlSpec {
  int Id = 0;
  ControlKind Kind = ControlKind::Label;
  std::string Text{};
  int X = 0, Y = 0, Width = 0, Height = 0;  // in the window's client area
  int FontId = 0;           // 0: the default control font
  int IconId = 0;           // PictureButton, Picture
  std::string ToolTip{};    // empty: none
  int Group = 0;            // Option: exclusion group within the window
  bool Enabled = true;
  bool Shown = true;
  bool Checked = false;     // Option, CheckBox
  TextAlign Align = TextAlign::Left;
  std::uint32_t TextColour = 0;  // 0xRRGGBB, Link and Label; 0 = system default
  bool CentreImage = false;      // Picture: image centred in the control
  int DropHeight = 0;            // Selector: height of the open list
  bool SelectableRows = true;    // TextList: false = no line can be selected
  bool Default = false;          // Button: pressed by Enter anywhere in its window
};

/// Picture of a toolbar button: one of the program's icons, or a system picture.
enum class ToolPicture { Icon, StandardFind, StandardCopy };

struct ToolButtonSpec {
  int Id = 0;
  ToolPicture Picture = ToolPicture::Icon;
  int IconId = 0;
  std::string ToolTip;
  bool Enabled = true;
  bool SeparatorAfter = false;
};

struct ListRow {
  int IconId = 0;         // icon of column 0
  std::string Column1;    // file name
  std::string Column2;    // location
  bool Red = false;       // text drawn in red
};

/// Rows a list view takes from the program whenever it shows or reads one,
/// instead of keeping a copy of each: a catalogue view has 100,000s of rows.
class RowSource {
 public:
  virtual ~RowSource() = default;
  /// The row at index, below the count the source was handed over with,
  /// into row (its texts' storage reused).
  virtual void RowAt(int index, ListRow& row) const = 0;
};

enum class SizeKind { Restored, Minimized, Maximized };

enum class EventKind { None, Close, Control, Toolbar, Size };

struct Event {
  EventKind Kind = EventKind::None;
  int Window = 0;   // Close, Size: the window; Control/Toolbar: the window of the control
  int Id = 0;       // Control, Toolbar: the control or button id
};

/// The window callback: called by the window system while it processes
/// messages (inside WaitEvent and PumpEvents), before the program sees events.
class WindowObserver {
 public:
  virtual ~WindowObserver() = default;
  /// A top-level window changed size.
  virtual void OnSize(int window, SizeKind kind) = 0;
  /// Smallest outer size the user may drag the window to; false: no limit.
  virtual bool MinTrackSize(int window, int& outerWidth, int& outerHeight) = 0;
};

// ---------------------------------------------------------------- dialogs

enum class MessageButtons { Ok, YesNo };
enum { AnswerOk = 1, AnswerYes = 6, AnswerNo = 7 };
enum { IconNone = 0, IconStop = 16, IconQuestion = 32, IconExclamation = 48, IconInformation = 64 };

enum class ShellResult { Ok, NoAssociation, Failed };

/// A decoded picture held by the platform; Handle 0 means none.
struct Image {
  int Handle = 0;
  int Width = 0;
  int Height = 0;
};

// ---------------------------------------------------------------- the interface

class Platform {
 public:
  virtual ~Platform() = default;

  // ---- process, time
  /// Full path of the running executable.
  virtual std::string ProgramPath() = 0;
  /// The current folder, as the system reports it (no trailing backslash
  /// except for a drive root).
  virtual std::string CurrentFolder() = 0;
  virtual LocalTime Now() = 0;
  /// Pause; implementations without a display may return at once.
  virtual void Sleep(int milliseconds) = 0;

  // ---- registry, system folders
  /// Reads the text value name of a key under hive, as a 32-bit program sees
  /// the registry (the 32-bit view on 64-bit Windows). out is cleared unless
  /// the result is Ok; a value that is not text is NoValue.
  virtual RegistryResult ReadRegistryText(RegistryHive hive, const std::string& key,
                                          const std::string& name, std::string& out) = 0;
  /// A system folder, without a trailing backslash. Never empty: when the
  /// system cannot tell, the folder's usual place on drive C.
  virtual std::string SystemFolderPath(SystemFolder folder) = 0;

  // ---- file system: queries
  /// Missing, File or Folder; a trailing backslash is ignored; drive roots are folders.
  virtual FileKind PathKind(const std::string& path) = 0;
  /// Entries of folder matching pattern ("*.cmx", letters without regard to
  /// case), "." and ".." left out. Empty when the folder does not exist.
  virtual std::vector<DirEntry> ListFolder(const std::string& folder,
                                           const std::string& pattern) = 0;
  /// Names of the files (folders left out) of folder matching pattern, in
  /// the order ListFolder lists them, without their sizes or attributes.
  /// Empty when the folder does not exist.
  virtual std::vector<std::string> ListFileNames(const std::string& folder,
                                                 const std::string& pattern) = 0;

  // ---- file system: reading (handles are > 0; 0 means failure)
  virtual int OpenRead(const std::string& path) = 0;
  virtual std::int64_t FileSize(int handle) = 0;
  /// Reads up to count bytes at offset; returns the bytes read (0 past the end
  /// or on failure).
  virtual std::int64_t ReadAt(int handle, std::int64_t offset, void* buffer,
                              std::int64_t count) = 0;
  virtual void Close(int handle) = 0;

  // ---- file system: changes
  /// Creates (or truncates) the file and writes bytes to it.
  virtual FileResult WriteNewFile(const std::string& path, const std::string& bytes) = 0;
  /// Appends bytes, creating the file when it does not exist.
  virtual FileResult AppendToFile(const std::string& path, const std::string& bytes) = 0;
  /// Copies a file; with overwrite false an existing target is a failure.
  virtual FileResult FileCopy(const std::string& from, const std::string& to,
                              bool overwrite) = 0;
  virtual FileResult FileDelete(const std::string& path) = 0;
  /// Puts the file from in the place of to in one step (both in the same
  /// folder), replacing the file there; from is gone afterwards. With
  /// replaceOnly set, a missing to is NotFound and nothing changes, so a
  /// file deleted meanwhile by another program is not made anew.
  virtual FileResult FileReplace(const std::string& from, const std::string& to,
                                 bool replaceOnly) = 0;
  /// Clears every attribute (read-only included).
  virtual FileResult ResetAttributes(const std::string& path) = 0;
  /// The attribute bits of the file at path; false when nothing is there.
  virtual bool ReadAttributes(const std::string& path, std::uint32_t& attributes) = 0;
  /// Sets the attribute bits of the file at path, as ReadAttributes gave them.
  virtual FileResult WriteAttributes(const std::string& path, std::uint32_t attributes) = 0;
  /// Creates the folder with every missing parent; Ok when it already exists.
  virtual FileResult MakeFolders(const std::string& folder) = 0;

  // ---- resources
  /// Loads a font under the given id. False when it cannot be loaded.
  virtual bool LoadFont(int fontId, const std::string& face, int points, bool bold,
                        bool underline) = 0;
  /// Font used by every control created afterwards with FontId 0.
  virtual void SetDefaultFont(int fontId) = 0;
  /// Loads one of the program's embedded icons. False when it is missing.
  virtual bool LoadIconResource(int iconId) = 0;
  virtual int SystemMetric(Metric metric) = 0;
  virtual void SetCursor(Cursor cursor) = 0;

  // ---- top-level windows (ids are the program's window ids)
  virtual bool NewWindow(const WindowSpec& desc) = 0;
  /// Closes a window for good (its controls go with it).
  virtual void DestroyWindow(int window) = 0;
  virtual bool WindowExists(int window) = 0;
  virtual void ShowWindow(int window, bool shown) = 0;
  virtual bool WindowShown(int window) = 0;
  virtual void EnableWindow(int window, bool enabled) = 0;
  /// Brings the window to the front and makes it the active window.
  virtual void ActivateWindow(int window) = 0;
  virtual void SetWindowTitle(int window, const std::string& title) = 0;
  virtual std::string WindowTitle(int window) = 0;
  /// Outer top-left corner on screen. For a minimised window, position and
  /// size queries answer with the place it takes again when restored.
  virtual void MoveWindow(int window, int x, int y) = 0;
  virtual void WindowPosition(int window, int& x, int& y) = 0;
  /// Inner (client) size.
  virtual void SetInnerSize(int window, int width, int height) = 0;
  virtual void InnerSize(int window, int& width, int& height) = 0;
  virtual bool WindowMinimized(int window) = 0;
  /// Outer size of a window whose inner size would be width x height.
  virtual void OuterSizeFor(int window, int width, int height, int& outerWidth,
                            int& outerHeight) = 0;
  virtual void SetWindowObserver(WindowObserver* observer) = 0;

  // ---- controls (ids unique across windows; toolbar and status bars apart)
  virtual bool NewControl(int window, const ControlSpec& desc) = 0;
  virtual void ShowControl(int id, bool shown) = 0;
  virtual void EnableControl(int id, bool enabled) = 0;
  virtual bool ControlEnabled(int id) = 0;
  virtual void MoveControl(int id, int x, int y, int width, int height) = 0;
  virtual void ControlRect(int id, int& x, int& y, int& width, int& height) = 0;
  virtual void SetControlText(int id, const std::string& text) = 0;
  virtual std::string ControlText(int id) = 0;
  virtual void SetChecked(int id, bool checked) = 0;
  virtual bool Checked(int id) = 0;
  virtual void SetFocus(int id) = 0;
  /// Stops or resumes repainting of a control.
  virtual void SetRedraw(int id, bool redraw) = 0;
  virtual void SetPictureIcon(int id, int iconId) = 0;
  /// Shows an image in a picture control (Handle 0 clears it).
  virtual void SetPictureImage(int id, const Image& image) = 0;

  // selector
  virtual void AddSelectorEntry(int id, const std::string& text) = 0;
  virtual void SetSelectorEntry(int id, int index, const std::string& text) = 0;
  virtual int SelectorCount(int id) = 0;
  /// Text of an entry; empty when there is no such entry.
  virtual std::string SelectorEntryText(int id, int index) = 0;
  virtual void SelectEntry(int id, int index) = 0;
  /// Index of the chosen entry, -1 for none.
  virtual int SelectedEntry(int id) = 0;

  // list views
  virtual void AddListColumn(int id, const std::string& title, int width) = 0;
  virtual void SetColumnWidth(int id, int column, int width) = 0;
  virtual int ColumnWidth(int id, int column) = 0;
  virtual void ClearRows(int id) = 0;
  virtual void AddRow(int id, const ListRow& row) = 0;
  /// Replaces the view's rows by count rows that source gives when they are
  /// shown or read; source must stay as it is while the view shows them
  /// (until ClearRows or the next SetRowSource). A row changed by SetRow is
  /// kept by the view from then on; AddRow adds rows behind the source's.
  virtual void SetRowSource(int id, const RowSource* source, int count) = 0;
  virtual void SetRow(int id, int index, const ListRow& row) = 0;
  /// The row at index; an empty row when there is none.
  virtual ListRow Row(int id, int index) = 0;
  /// The row at index copied into row, whose texts' storage is reused, so
  /// that a walk over many rows allocates nothing; false (row untouched)
  /// when there is none.
  virtual bool ReadRow(int id, int index, ListRow& row) = 0;
  virtual int RowCount(int id) = 0;
  /// Selected row, -1 for none.
  virtual int SelectedRow(int id) = 0;
  virtual void SelectRow(int id, int index) = 0;

  // text lists
  virtual void ClearLines(int id) = 0;
  virtual void AddLine(int id, const std::string& text) = 0;
  virtual int LineCount(int id) = 0;
  virtual std::string Line(int id, int index) = 0;
  /// Selects a line and scrolls it into view.
  virtual void SelectLine(int id, int index) = 0;

  // progress bars
  virtual void SetProgress(int id, int value) = 0;
  virtual int Progress(int id) = 0;
  /// Colours as 0xRRGGBB.
  virtual void SetProgressColours(int id, std::uint32_t bar, std::uint32_t background) = 0;

  // toolbar (one, on window 0)
  virtual bool CreateToolbar(int window) = 0;
  /// Height of the toolbar as measured; 0 when there is none.
  virtual int ToolbarHeight() = 0;
  virtual void AddToolButton(const ToolButtonSpec& desc) = 0;
  virtual void EnableToolButton(int id, bool enabled) = 0;
  virtual bool ToolButtonEnabled(int id) = 0;

  // status bars (at most one per window)
  virtual bool CreateStatusBar(int window, const std::vector<int>& fieldWidths) = 0;
  virtual void DestroyStatusBar(int window) = 0;
  virtual void SetStatusText(int window, int field, const std::string& text) = 0;
  virtual std::string StatusText(int window, int field) = 0;

  // ---- events
  /// Waits for the next event that concerns the program and returns it.
  virtual Event WaitEvent() = 0;
  /// Lets pending window events be processed (painting, the window callback);
  /// user input that arrived meanwhile is dropped.
  virtual void PumpEvents() = 0;

  // ---- dialogs
  /// Modal message box; returns AnswerOk, AnswerYes or AnswerNo.
  virtual int ShowMessageBox(const std::string& title, const std::string& text,
                         MessageButtons buttons, int icon) = 0;
  /// The folder requester. False when cancelled; the chosen folder ends in a backslash.
  virtual bool ChooseFolder(const std::string& title, const std::string& startFolder,
                            std::string& chosen) = 0;
  /// The save-file requester; filter like "doc File|*.doc". False when cancelled.
  virtual bool ChooseSaveFile(const std::string& title, const std::string& defaultPath,
                              const std::string& filter, std::string& chosen) = 0;

  // ---- clipboard, shell, help, images
  virtual bool ClipboardSetText(const std::string& text) = 0;
  virtual bool ClipboardSetImage(const Image& image) = 0;
  virtual void ClipboardEmpty() = 0;
  /// Opens a file or address with its associated program ("open", shown normally).
  virtual ShellResult ShellOpen(const std::string& target) = 0;
  /// Opens an HTML help file at a topic. False when the viewer cannot be started.
  virtual bool OpenHelp(const std::string& helpFile, const std::string& topic) = 0;
  /// Decodes a BMP file. Handle 0 when it cannot be loaded.
  virtual Image LoadImageFile(const std::string& path) = 0;
  /// Decodes a BMP held in memory. Handle 0 when it cannot be loaded.
  virtual Image LoadImageMemory(const std::string& bytes) = 0;
  virtual void FreeImage(const Image& image) = 0;
};

}  // namespace pelagrim
