#pragma once
// HeadlessPlatform: the whole Platform without a display. Files are Windows
// paths on host folders with Windows semantics (letter case ignored, the
// read-only attribute honoured); windows and controls are an in-memory model
// that tests and the runner inspect; dialogs, clipboard, shell and help are
// printed to a transcript and answered from a queue.

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/headless_model.h"
#include "platform/headless/host_cache.h"
#include "platform/headless/transcript.h"
#include "platform/headless/win_path.h"
#include "platform/platform.h"

namespace pelagrim {

/// Thrown out of a platform call to end the run at once (a missing dialog
/// answer, a program that keeps waiting); the runner prints `exit ExitCode`.
struct RunEnded {
  int ExitCode = 0;
};

/// Where user input comes from: the script driver, or a test.
class HeadlessUser {
 public:
  virtual ~HeadlessUser() = default;
  /// The next event, called at every WaitEvent.
  virtual Event NextEvent() = 0;
  /// A dialog needs an answer of kind and none is queued: queue one if the
  /// input can; the platform ends the run when there still is none.
  virtual void NeedAnswer(AnswerKind kind) = 0;
};

class HeadlessPlatform : public Platform {
 public:
  HeadlessPlatform(HeadlessConfig config, Transcript& transcript);
  ~HeadlessPlatform() override;
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

  // ---- set-up and input (the runner, tests)
  void SetUser(HeadlessUser* user) { user_ = user; }
  void AddFault(FileOp op, const std::string& pattern, bool once);
  /// Makes exactly one file operation fail: the one with this index (from 0)
  /// in the order FileOperations counts them; -1 for none.
  void FailOperation(std::int64_t index) { failAt_ = index; }
  /// File operations that fault injection can make fail, counted so far:
  /// each open, create, write, copy, delete, attrib and folder made.
  std::int64_t FileOperations() const { return operations_; }
  /// Bytes the program has read from files so far (ReadAt), for measuring.
  std::int64_t BytesRead() const { return bytesRead_; }
  /// The operation FailOperation made fail (Kind open, create, write, copy,
  /// delete, mkdir or attrib; Path the file or folder; for a copy the
  /// target); empty Kind while none has.
  const FileChange& FailedOperation() const { return failed_; }
  /// Another program deletes the file at a path matching pattern (a Windows
  /// path, wildcards as for faults) just before the nth look of the program
  /// at such a path from now on (from 1): an open, a query of its kind or
  /// attributes, or a change naming it. The deletion is neither counted nor
  /// logged; the program finds nothing there from then on.
  void Vanish(const std::string& pattern, std::int64_t nth);
  /// Looks of the program at the paths of Vanish rules so far, fired or not.
  std::int64_t VanishLooks() const;
  /// Creates a folder that exists before the program starts (no change logged).
  void PrepareFolder(const std::string& folder);
  /// Gives an existing file the read-only attribute; false when there is none.
  bool SetReadOnly(const std::string& path);
  void QueueAnswer(AnswerKind kind, Answer answer);
  bool HasAnswer(AnswerKind kind) const;
  /// The window a wait belongs to: 0 while window 0 is enabled, else the
  /// most recently activated window that is shown and enabled (a modal
  /// dialog; failing that, the shown and enabled one with the highest id).
  int WaitingWindow() const;
  Transcript& Out() { return out_; }
  const HeadlessConfig& Config() const { return config_; }

  // ---- what a user can do; false with a reason when the user could not
  bool UserClick(int id, Event& event, std::string& reason);
  bool UserSelect(int entry, Event& event, std::string& reason);
  bool UserRow(int view, int row, Event& event, std::string& reason);
  bool UserClose(int window, Event& event, std::string& reason);
  bool UserResize(int window, int width, int height, Event& event, std::string& reason);
  bool UserMinimize(int window, Event& event, std::string& reason);
  bool UserMaximize(int window, Event& event, std::string& reason);
  bool UserRestore(int window, Event& event, std::string& reason);
  bool UserType(int id, const std::string& text, std::string& reason);
  bool UserMove(int window, int x, int y, std::string& reason);

  // ---- inspection (tests and dumps)
  const HeadlessWindow* FindWindow(int window) const;
  const HeadlessControl* FindControl(int id) const;
  /// A live control, else the last state of one whose window was destroyed.
  const HeadlessControl* FindControlOrLast(int id) const;
  /// A live status bar, else the last one of a destroyed window; null for none.
  const HeadlessStatusBar* FindStatusBarOrLast(int window) const;
  const std::vector<HeadlessToolButton>& ToolButtons() const { return toolButtons_; }
  bool HasToolbar() const { return toolbarWindow_ >= 0; }
  const std::vector<FileChange>& Changes() const { return changes_; }
  const std::map<int, HeadlessFont>& Fonts() const { return fonts_; }
  int DefaultFont() const { return defaultFont_; }
  Cursor CurrentCursor() const { return cursor_; }
  int ActiveWindow() const { return active_; }
  int FocusedControl() const { return focus_; }
  /// Clipboard: "empty", "text" or "bitmap".
  const std::string& ClipboardKind() const { return clipboardKind_; }
  const std::string& ClipboardText() const { return clipboardText_; }
  const Image& ClipboardImage() const { return clipboardImage_; }
  /// The clipboard as a transcript line: clipboard text "...", bitmap WxH, empty.
  std::string ClipboardLine() const;
  /// Whole content of a file, bypassing fault injection; Missing, File or Folder.
  FileKind ReadWholeFile(const std::string& path, std::string& bytes);
  /// Makes a path absolute against the current folder; false when it cannot.
  bool Absolute(const std::string& path, WinPath& out) const;

  // ---- Platform
  std::string ProgramPath() override;
  std::string CurrentFolder() override;
  LocalTime Now() override;
  void Sleep(int milliseconds) override;
  RegistryResult ReadRegistryText(RegistryHive hive, const std::string& key,
                                  const std::string& name, std::string& out) override;
  std::string SystemFolderPath(SystemFolder folder) override;

  FileKind PathKind(const std::string& path) override;
  std::vector<DirEntry> ListFolder(const std::string& folder, const std::string& pattern) override;
  std::vector<std::string> ListFileNames(const std::string& folder,
                                         const std::string& pattern) override;
  int OpenRead(const std::string& path) override;
  std::int64_t FileSize(int handle) override;
  std::int64_t ReadAt(int handle, std::int64_t offset, void* buffer, std::int64_t count) override;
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

  bool LoadFont(int fontId, const std::string& face, int points, bool bold, bool underline) override;
  void SetDefaultFont(int fontId) override;
  bool LoadIconResource(int iconId) override;
  int SystemMetric(Metric metric) override;
  void SetCursor(Cursor cursor) override;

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
  void OuterSizeFor(int window, int width, int height, int& outerWidth, int& outerHeight) override;
  void SetWindowObserver(WindowObserver* observer) override;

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

  Event WaitEvent() override;
  void PumpEvents() override;

  int ShowMessageBox(const std::string& title, const std::string& text, MessageButtons buttons,
                     int icon) override;
  bool ChooseFolder(const std::string& title, const std::string& startFolder,
                    std::string& chosen) override;
  bool ChooseSaveFile(const std::string& title, const std::string& defaultPath,
                      const std::string& filter, std::string& chosen) override;

  bool ClipboardSetText(const std::string& text) override;
  bool ClipboardSetImage(const Image& image) override;
  void ClipboardEmpty() override;
  ShellResult ShellOpen(const std::string& target) override;
  bool OpenHelp(const std::string& helpFile, const std::string& topic) override;
  Image LoadImageFile(const std::string& path) override;
  Image LoadImageMemory(const std::string& bytes) override;
  void FreeImage(const Image& image) override;

 private:
  // files (headless_files.cpp, headless_paths.cpp)
  struct Target;
  std::string HostRoot(char drive) const;
  /// The host folder holding path's last component, into host; false (host
  /// "") when a component is missing or no folder. remembered: it came from
  /// the cache.
  bool ParentHost(const WinPath& path, std::string& host, bool& remembered) const;
  /// The host path of path and what is there; Missing (host "") when a
  /// component is not found.
  HostKind Locate(const WinPath& path, std::string& host) const;
  FileResult ResolveTarget(const WinPath& path, Target& target) const;
  /// The source of a copy or rename (an existing file) and its target (no
  /// folder); NotFound, AccessDenied or what ResolveTarget says otherwise.
  FileResult ResolveTransfer(const std::string& from, const std::string& to, WinPath& source,
                             WinPath& dest, std::string& sourceHost, Target& target);
  /// Whether an existing target may be written over by sourceHost: not the
  /// same file, not read-only, not held open by the program.
  FileResult TargetTakesOver(const std::string& sourceHost, const Target& target) const;
  /// True when a fault rule for op matches path (or other, when given).
  bool Faulted(FileOp op, const WinPath& path, const WinPath* other = nullptr);
  bool OpenByProgram(const std::string& host) const;
  /// The program looks at path: a Vanish rule due now deletes the file.
  void Look(const WinPath& path);
  void LogChange(const char* kind, const WinPath& path);
  FileResult WriteFile(const std::string& path, const std::string& bytes, bool append);
  FileResult CopyChecked(const WinPath& from, const WinPath& to, bool overwrite);

  // windows and controls
  HeadlessWindow* Win(int window);
  HeadlessControl* Ctl(int id);
  HeadlessControl* CtlOfKind(int id, ControlKind kind);
  HeadlessToolButton* ToolButton(int id);
  bool WindowOpen(int window, std::string& reason) const;    // exists, shown, enabled
  bool WindowUsable(int window, std::string& reason) const;  // ... and not minimised
  bool ControlUsable(const HeadlessControl& control, std::string& reason) const;
  bool ResizableByUser(int window, std::string& reason) const;
  void NotifySize(int window, SizeKind kind);
  void ChooseOption(HeadlessControl& option);

  // dialogs
  Answer TakeAnswer(AnswerKind kind, const std::string& what);

  HeadlessConfig config_;
  Transcript& out_;
  WinPath cwd_;
  mutable HostCache cache_;
  HeadlessUser* user_ = nullptr;
  WindowObserver* observer_ = nullptr;

  std::vector<FaultRule> faults_;
  std::vector<VanishRule> vanishing_;
  std::int64_t operations_ = 0;
  std::int64_t failAt_ = -1;
  std::int64_t bytesRead_ = 0;
  FileChange failed_;
  std::vector<FileChange> changes_;
  /// A file the program holds open, with its size when it was opened; the
  /// size stands while the program has written, copied or deleted nothing.
  struct OpenFile {
    int Fd = -1;
    std::int64_t Size = 0;
    std::uint64_t Writes = 0;
  };
  /// By handle, which grows with every open: a vector rather than a map, as
  /// the program holds few files at once and opens thousands one by one.
  std::vector<std::pair<int, OpenFile>> handles_;
  /// Where a handle is in handles_; end() for none.
  std::vector<std::pair<int, OpenFile>>::iterator Held(int handle);
  /// The path and host file of the latest OpenRead, kept for their room.
  WinPath openPath_;
  std::string openHost_;
  /// Where the files matched by the latest ListFileNames are in its listing.
  std::vector<std::uint32_t> listedFiles_;
  std::uint64_t writes_ = 0;  // files written, copied over or deleted so far
  int nextHandle_ = 1;

  std::map<int, HeadlessWindow> windows_;
  std::map<int, HeadlessControl> controls_;
  /// The controls found last (map nodes stay where they are until erased):
  /// filling a list view adds each row to two views in turn.
  std::pair<int, HeadlessControl*> recentControls_[2] = {{0, nullptr}, {0, nullptr}};
  std::map<int, HeadlessControl> lastControls_;     // of destroyed windows
  std::map<int, HeadlessStatusBar> lastStatusBars_;  // of destroyed windows
  std::vector<int> activations_;                     // oldest first
  int active_ = -1;
  int focus_ = -1;
  std::map<int, HeadlessFont> fonts_;
  int defaultFont_ = 0;
  Cursor cursor_ = Cursor::Arrow;

  int toolbarWindow_ = -1;
  std::vector<HeadlessToolButton> toolButtons_;

  std::map<AnswerKind, std::deque<Answer>> answers_;
  std::string clipboardKind_ = "empty";
  std::string clipboardText_;
  Image clipboardImage_;
  std::map<int, Image> images_;
  int nextImage_ = 1;
};

}  // namespace pelagrim
