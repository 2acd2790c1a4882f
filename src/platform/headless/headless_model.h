#pragma once
// What the headless platform keeps: its configuration, the windows and
// controls a user would see, and the records tests read back.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/headless_rows.h"
#include "platform/platform.h"

namespace pelagrim {

/// The machine the program runs on, as the runner's setup describes it.
struct HeadlessConfig {
  std::map<char, std::string> Drives;  // upper-case letter -> host folder
  /// Registry keys, upper-cased with their hive (HKLM\SOFTWARE\MAXIS\THE SIMS),
  /// and their text values by upper-cased name, as a 32-bit program sees them.
  std::map<std::string, std::map<std::string, std::string>> Registry;
  std::string ProgramFiles = "C:\\Program Files";
  std::string ProgramFilesX86 = "C:\\Program Files (x86)";
  std::string ProgramPath = "C:\\Pelagrim\\Pelagrim.exe";
  std::string CurrentFolder;           // empty: the program's folder
  LocalTime Now{2026, 9, 17, 12, 0, 0};
  int FrameWidth = 4;
  int FrameHeight = 4;
  int SmallCaptionHeight = 15;
  int ScreenWidth = 1024;
  int FullScreenWidth = 1024;
  int FullScreenHeight = 738;
  int CaptionHeight = 19;  // the caption of every top-level window
  int ToolbarHeight = 28;

  /// Makes the key (hive first: "HKLM\\Software\\Maxis\\The Sims", any case)
  /// exist with the text value name set.
  void SetRegistryText(const std::string& key, const std::string& name, const std::string& value);
  /// Makes the key exist without adding a value.
  void AddRegistryKey(const std::string& key);
};

/// The colours a progress bar has before the program sets any (the classic
/// highlight and button-face colours).
constexpr std::uint32_t kDefaultProgressBar = 0x000080;
constexpr std::uint32_t kDefaultProgressBack = 0xC0C0C0;

struct HeadlessColumn {
  std::string Title;
  int Width = 0;
};

/// A control as it is now. Desc holds the current text, geometry and states.
struct HeadlessControl {
  ControlSpec Desc;
  int Window = 0;
  int Font = 0;          // font in use (the default font when Desc.FontId is 0)
  bool Redraw = true;
  bool Focused = false;
  // Selector
  std::vector<std::string> Entries;
  int SelectedEntry = -1;
  // ListView
  std::vector<HeadlessColumn> Columns;
  HeadlessRows Rows;
  int SelectedRow = -1;
  // TextList
  std::vector<std::string> Lines;
  int SelectedLine = -1;
  // Progress
  int Value = 0;
  std::uint32_t BarColour = kDefaultProgressBar;
  std::uint32_t BackColour = kDefaultProgressBack;
  // Picture
  Image Picture;
};

struct HeadlessStatusBar {
  std::vector<int> Widths;
  std::vector<std::string> Texts;
};

/// A top-level window. Desc.X/Y/Width/Height hold the restored place.
struct HeadlessWindow {
  WindowSpec Desc;
  bool Enabled = true;
  bool Minimized = false;
  bool Maximized = false;
  std::vector<int> Controls;  // ids, in creation order
  bool HasStatusBar = false;
  HeadlessStatusBar StatusBar;
};

struct HeadlessToolButton {
  ToolButtonSpec Desc;  // Desc.Enabled is the current state
};

struct HeadlessFont {
  std::string Face;
  int Points = 0;
  bool Bold = false;
  bool Underline = false;
};

/// One change the program made to the file system.
struct FileChange {
  std::string Kind;  // create, append, copy, delete, mkdir, attrib
  std::string Path;  // the Windows path changed (the target of a copy)
};

/// File operations that fault injection can make fail.
enum class FileOp { Copy, Delete, Create, Write, Mkdir, Open, Attrib };

/// Each FileOp with its name in scripts, fault reports and change logs.
struct FileOpEntry {
  FileOp Op;
  const char* Name;
};
inline constexpr FileOpEntry FileOpNames[] = {
    {FileOp::Copy, "copy"},   {FileOp::Delete, "delete"}, {FileOp::Create, "create"},
    {FileOp::Write, "write"}, {FileOp::Mkdir, "mkdir"},   {FileOp::Open, "open"},
    {FileOp::Attrib, "attrib"},
};

/// The name of op.
inline const char* FileOpName(FileOp op) {
  for (const FileOpEntry& e : FileOpNames) {
    if (e.Op == op) return e.Name;
  }
  return "";
}

/// The FileOp of a name; Open for a name that is none.
inline FileOp FileOpNamed(const std::string& name) {
  for (const FileOpEntry& e : FileOpNames) {
    if (name == e.Name) return e.Op;
  }
  return FileOp::Open;
}

/// A file another program deletes: just before the Remaining-th look of
/// the program at a path matching Pattern (counted in Seen).
struct VanishRule {
  std::string Pattern;  // absolute Windows path with * and ?
  std::int64_t Remaining = 1;
  std::int64_t Seen = 0;
};

struct FaultRule {
  FileOp Op = FileOp::Open;
  std::string Pattern;  // absolute Windows path with * and ?
  bool Once = false;
  bool Used = false;
};

/// Kinds of dialog answers the runner queues.
enum class AnswerKind { YesNo, Folder, Save, Shell };

struct Answer {
  bool Cancel = false;
  std::string Text;  // yes/no, the folder or file chosen, ok/noassoc/fail
};

}  // namespace pelagrim
