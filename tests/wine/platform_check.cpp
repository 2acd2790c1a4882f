// Checks the Windows platform layer itself, run under Wine (or Windows):
// file results, the registry view, window geometry, virtual list views,
// events, images and the clipboard. Prints one line per failure and a
// closing "N passed, N failed" line; the exit code is the failure count.
//
// Usage: platform_check WORKFOLDER   (an empty folder it may fill)

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/win32/win32_platform.h"

using namespace pelagrim;

namespace {

// Counters shared by every check. main prints both at the end and returns the failure count as the
// exit code.
int passed = 0;
int failed = 0;

// Only failures print a line. Passes are just counted, so a clean run prints only the closing
// totals.
void Check(bool ok, const std::string& what) {
  if (ok) {
    ++passed;
  } else {
    ++failed;
    std::printf("FAILED: %s\n", what.c_str());
  }
}

// Both arguments must have the same type T, which is why callers wrap literals as std::int64_t{11}
// or std::string(...). A bare literal would not deduce the same T as the platform's return type.
template <typename T>
void Same(const T& actual, const T& expected, const std::string& what) {
  Check(actual == expected, what);
}

// Little-endian bytes of a 32-bit value, low byte first. For example, 40 becomes the bytes 0x28,
// 0, 0, 0, as BMP headers store their fields.
std::string Le32(std::uint32_t v) {
  return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                     static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
}

/// An 8-bit BMP of width x height with a two-colour table, rows bottom-up.
std::string EightBitBmp(int width, int height, bool truncate = false) {
  // Each BMP row is padded to a multiple of four bytes: width 3 gives stride 4, width 5 gives 8,
  // and width 64 stays 64.
  int stride = (width + 3) / 4 * 4;
  // The 40-byte info header: size, width, height, one plane and 8 bits per pixel, no compression,
  // the pixel byte count stride*height, two resolution fields, and a colour count of 2 that
  // matches the table below.
  std::string info = Le32(40) + Le32(width) + Le32(height) + std::string("\1\0\x08\0", 4) +
                     Le32(0) + Le32(stride * height) + Le32(2835) + Le32(2835) + Le32(2) + Le32(0);
  // Two 4-byte colour entries, 8 bytes in all, which is the 8 added into the pixel offset.
  std::string table = std::string("\0\0\0\0", 4) + std::string("\xFF\xFF\xFF\0", 4);
  // Every pixel uses colour index 1, and the padding bytes are filled the same way.
  std::string pixels(stride * height, '\1');
  // Cuts the pixel data to half while the header still claims stride*height bytes. For 64x64 that
  // is 2048 of the 4096 bytes the header announces.
  if (truncate) pixels.resize(pixels.size() / 2);
  // The pixels start after the 14-byte file header, the 40-byte info header and the 8-byte colour
  // table, at byte 62.
  std::uint32_t offset = 14 + 40 + 8;
  // The file size field counts the actual pixel bytes, so for a truncated image it agrees with the
  // string's length and only the info header's image size disagrees.
  return "BM" + Le32(offset + static_cast<std::uint32_t>(pixels.size())) + Le32(0) +
         Le32(offset) + info + table + pixels;
}

// Only window 0 is watched: its size kinds are recorded in order, and every query for its smallest
// tracking size is counted and answered.
class Observer : public WindowObserver {
 public:
  void OnSize(int window, SizeKind kind) override {
    if (window == 0) kinds.push_back(kind);
  }
  // Returning false for other windows leaves their limits unchanged. For window 0 the minimum is
  // 600x300, which the SetInnerSize(100, 100) check later depends on.
  bool MinTrackSize(int window, int& w, int& h) override {
    if (window != 0) return false;
    ++minTrackQueries;
    w = 600;
    h = 300;
    return true;
  }
  std::vector<SizeKind> kinds;
  int minTrackQueries = 0;
};

void CheckFiles(Platform& os, const std::string& root) {
  // root already ends in a backslash (main adds one), so this is three nested folders under it,
  // none of which exist yet.
  const std::string deep = root + "a\\b\\c\\";
  Same(os.MakeFolders(deep), FileResult::Ok, "MakeFolders creates missing parents");
  // A second call on folders that now exist must still report Ok, not a failure.
  Same(os.MakeFolders(deep), FileResult::Ok, "MakeFolders on an existing folder");
  Same(os.PathKind(deep), FileKind::Folder, "PathKind with trailing backslash");
  Same(os.PathKind(root + "a\\b\\c"), FileKind::Folder, "PathKind without backslash");
  Same(os.PathKind("C:\\"), FileKind::Folder, "drive root is a folder");
  // "C:" without a backslash is treated as the drive's root, not as the drive's current folder.
  Same(os.PathKind("C:"), FileKind::Folder, "bare drive is its root");
  Same(os.PathKind(root + "nothing"), FileKind::Missing, "missing path");

  const std::string file = deep + "Skin.CMX";
  // "hello " is 6 bytes and "world" is 5, so the file is 11 bytes, and offset 6 is where "world"
  // begins.
  Same(os.WriteNewFile(file, "hello "), FileResult::Ok, "WriteNewFile");
  Same(os.AppendToFile(file, "world"), FileResult::Ok, "AppendToFile");
  Same(os.PathKind(file), FileKind::File, "PathKind of a file");
  int handle = os.OpenRead(file);
  Check(handle > 0, "OpenRead");
  Same(os.FileSize(handle), std::int64_t{11}, "FileSize after append");
  char buffer[16] = {};
  // Asks for 10 bytes at offset 6 of an 11-byte file, so only 5 come back.
  Same(os.ReadAt(handle, 6, buffer, 10), std::int64_t{5}, "ReadAt stops at the end");
  Same(std::string(buffer, 5), std::string("world"), "ReadAt reads at the offset");
  Same(os.ReadAt(handle, 50, buffer, 4), std::int64_t{0}, "ReadAt past the end");
  // Each read goes to its own offset, whatever the reads before it did.
  Same(os.ReadAt(handle, 0, buffer, 5), std::int64_t{5}, "ReadAt back at the start");
  Same(std::string(buffer, 5), std::string("hello"), "ReadAt back at the start reads there");
  os.Close(handle);
  // OpenRead signals failure with 0, which is why a successful handle is checked as greater than
  // 0.
  Same(os.OpenRead(deep), 0, "a folder cannot be opened for reading");

  // A second file of another type, so the "*.cmx" pattern has something to leave out.
  os.WriteNewFile(deep + "tex.bmp", "x");
  std::vector<DirEntry> found = os.ListFolder(deep, "*.cmx");
  // The pattern is lower case while the name is "Skin.CMX", and Size must be the 11 bytes written
  // above.
  Check(found.size() == 1 && found[0].Name == "Skin.CMX" && found[0].Size == 11,
        "ListFolder matches the pattern without regard to case");
  // root\a holds only the folder b, so exactly one entry must come back once . and .. are dropped.
  found = os.ListFolder(root + "a\\", "*");
  Check(found.size() == 1 && found[0].IsFolder && found[0].Name == "b",
        "ListFolder leaves out . and .. and marks folders");
  Check(os.ListFolder(root + "none\\", "*").empty(), "ListFolder of a missing folder");
  Check(os.ListFileNames(deep, "*.CMX") == std::vector<std::string>{"Skin.CMX"},
        "ListFileNames matches the pattern without regard to case");
  Check(os.ListFileNames(root + "a\\", "*").empty(), "ListFileNames leaves out folders");
  Check(os.ListFileNames(root + "none\\", "*").empty(), "ListFileNames of a missing folder");

  const std::string copy = root + "copy.cmx";
  Same(os.FileCopy(file, copy, false), FileResult::Ok, "FileCopy to a new name");
  Same(os.FileCopy(file, copy, false), FileResult::Failed, "FileCopy refuses to overwrite");
  Same(os.FileCopy(root + "gone.cmx", root + "x.cmx", true), FileResult::NotFound,
       "FileCopy of a missing file");
  // Sets read-only through Win32 directly, so the platform's own attribute calls are not needed to
  // set up the next checks.
  SetFileAttributesA(copy.c_str(), FILE_ATTRIBUTE_READONLY);
  found = os.ListFolder(root, "copy.cmx");
  Check(found.size() == 1 && found[0].ReadOnly, "ListFolder reports read-only files");
  // With overwrite allowed, the copy is still refused by the read-only target and reported as
  // AccessDenied rather than as a general failure.
  Same(os.FileCopy(file, copy, true), FileResult::AccessDenied, "copy over a read-only file");
  Same(os.FileDelete(copy), FileResult::AccessDenied, "delete a read-only file");
  Same(os.ResetAttributes(copy), FileResult::Ok, "ResetAttributes");
  Same(os.FileDelete(copy), FileResult::Ok, "delete after ResetAttributes");
  Same(os.FileDelete(copy), FileResult::NotFound, "delete a missing file");
  std::uint32_t attributes = 0;
  // Leaves copy read-only next to copy.new, the state the following FileReplace check needs.
  Check(os.WriteNewFile(copy, "new") == FileResult::Ok && os.WriteNewFile(copy + ".new", "newer") ==
            FileResult::Ok && os.WriteAttributes(copy, FILE_ATTRIBUTE_READONLY) == FileResult::Ok &&
            os.ReadAttributes(copy, attributes) && (attributes & FILE_ATTRIBUTE_READONLY) != 0,
        "WriteAttributes and ReadAttributes");
  Same(os.FileReplace(copy + ".new", copy, true), FileResult::AccessDenied,
       "FileReplace over a read-only file");
  Same(os.ResetAttributes(copy), FileResult::Ok, "ResetAttributes before FileReplace");
  Same(os.FileReplace(copy + ".new", copy, true), FileResult::Ok, "FileReplace");
  // A successful replace moves the new file onto the target, so no copy.new remains.
  Check(os.PathKind(copy + ".new") == FileKind::Missing, "FileReplace takes the new file away");
  Same(os.FileDelete(copy), FileResult::Ok, "delete after FileReplace");
  Same(os.WriteNewFile(copy + ".new", "newer"), FileResult::Ok, "a new file to replace with");
  // With true the target must already exist; copy was deleted just before, so NotFound is expected
  // and nothing is created.
  Same(os.FileReplace(copy + ".new", copy, true), FileResult::NotFound,
       "FileReplace makes no missing file");
  Same(os.FileReplace(copy + ".new", copy, false), FileResult::Ok, "FileReplace may make one");
  Same(os.FileDelete(copy), FileResult::Ok, "delete the file FileReplace made");
  Same(os.WriteNewFile(root + "no\\such\\file.doc", "x"), FileResult::NotFound,
       "write into a missing folder");
  // file names an existing file, so creating a folder inside it is expected to come back as
  // AccessDenied.
  Same(os.MakeFolders(file + "\\sub\\"), FileResult::AccessDenied,
       "MakeFolders with a file in the way");

  // Share mode 0 keeps other handles out of the file until CloseHandle, which is what the two
  // InUse results depend on.
  HANDLE locked = CreateFileA(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  Same(os.FileDelete(file), FileResult::InUse, "delete a file another program holds");
  Same(os.WriteNewFile(file, "x"), FileResult::InUse, "rewrite a file another program holds");
  CloseHandle(locked);
}

void CheckRegistry(Platform& os) {
  const char* key = "Software\\PelagrimPlatformCheck";
  HKEY created = nullptr;
  // KEY_WOW64_32KEY writes the value into the 32-bit registry view, which ReadRegistryText is
  // expected to read for LocalMachine. Without rights to create the key, this section counts one
  // failure and stops.
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_WRITE | KEY_WOW64_32KEY,
                      nullptr, &created, nullptr) != ERROR_SUCCESS) {
    Check(false, "registry key for the check could not be created");
    return;
  }
  const char path[] = "C:\\Game\\The Sims";
  // sizeof path includes the terminating zero, so the stored data ends in one; the check below
  // expects the text to come back without it.
  RegSetValueExA(created, "InstallPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(path),
                 sizeof path);
  RegCloseKey(created);
  std::string value;
  const RegistryHive machine = RegistryHive::LocalMachine;
  Same(os.ReadRegistryText(machine, key, "InstallPath", value), RegistryResult::Ok,
       "registry value in the 32-bit view");
  Same(value, std::string(path), "registry text without its terminator");
  Same(os.ReadRegistryText(machine, key, "Missing", value), RegistryResult::NoValue,
       "missing value");
  Same(os.ReadRegistryText(machine, "Software\\PelagrimNoSuchKey", "InstallPath", value),
       RegistryResult::NoKey, "missing key");
  // Removes the test key from the same 32-bit view it was created in, so a later run starts clean.
  RegDeleteKeyExA(HKEY_LOCAL_MACHINE, key, KEY_WOW64_32KEY, 0);
}

/// The current user's keys, and the Program Files folders a 32-bit program
/// is not told about directly.
void CheckUserRegistryAndSystemFolders(Platform& os) {
  const char* key = "Software\\PelagrimPlatformCheck";
  HKEY created = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_WRITE, nullptr, &created,
                      nullptr) != ERROR_SUCCESS) {
    Check(false, "user registry key for the check could not be created");
    return;
  }
  const char path[] = "c:/program files (x86)/steam";
  // As above, the stored size includes the terminator.
  RegSetValueExA(created, "SteamPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(path), sizeof path);
  const DWORD number = 1;
  RegSetValueExA(created, "Number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                 sizeof number);
  RegCloseKey(created);
  std::string value;
  Same(os.ReadRegistryText(RegistryHive::CurrentUser, key, "SteamPath", value),
       RegistryResult::Ok, "user registry value");
  Same(value, std::string(path), "user registry text");
  // A REG_DWORD value is not text: the read reports NoValue and must leave value empty, not
  // holding the earlier text.
  Same(os.ReadRegistryText(RegistryHive::CurrentUser, key, "Number", value),
       RegistryResult::NoValue, "a number is no text");
  Same(value, std::string(), "no text left behind");
  RegDeleteKeyA(HKEY_CURRENT_USER, key);

  // ProgramW6432 names the 64-bit folder on 64-bit Windows; without it
  // (32-bit Windows) there is one Program Files folder.
  char expected[MAX_PATH] = "";
  // The call returns 0 when the variable does not exist, and the ProgramFiles value is then the
  // one folder expected.
  if (GetEnvironmentVariableA("ProgramW6432", expected, MAX_PATH) == 0) {
    GetEnvironmentVariableA("ProgramFiles", expected, MAX_PATH);
  }
  Same(os.SystemFolderPath(SystemFolder::ProgramFiles), std::string(expected),
       "64-bit Program Files folder");
  const std::string x86 = os.SystemFolderPath(SystemFolder::ProgramFilesX86);
  // Only the shape is checked, since the folder's exact name varies: a drive letter and colon,
  // more than a bare root, and no trailing backslash.
  Check(x86.size() > 3 && x86[1] == ':' && x86.back() != '\\',
        "Program Files (x86) folder: " + x86);
}

// Finds a window of the platform's class by class name alone, so while only the main window
// exists, it is the one returned.
HWND MainHwnd() { return FindWindowA("PelagrimWindow", nullptr); }

/// Pumps as long work does, late enough for the windows to repaint (they
/// repaint at most every 50 ms while the program works).
void RepaintWhileWorking(Platform& os) {
  // 60 ms is longer than the 50 ms between repaints, so the pump that follows is late enough to
  // let one happen.
  Sleep(60);
  os.PumpEvents();
}

/// What the main window's status bar control itself shows in a field.
std::string StatusBarShows(int field) {
  // Reads the text from the status bar control itself, not from the platform's copy. If no bar
  // exists, the result is empty.
  HWND bar = FindWindowExA(MainHwnd(), nullptr, STATUSCLASSNAMEA, nullptr);
  char text[256] = "";
  if (bar) SendMessageA(bar, SB_GETTEXTA, field, reinterpret_cast<LPARAM>(text));
  return text;
}

void CheckWindowGeometry(Platform& os, Observer& observer) {
  WindowSpec desc;
  desc.Id = 0;
  // The last byte is above 0x7F, so the title check covers a byte outside ASCII that must survive
  // the round trip.
  desc.Title = " Pelagrim version 2.31 \xDF";
  desc.X = 30;
  desc.Y = 40;
  desc.Width = 700;
  desc.Height = 450;
  desc.Sizable = true;
  desc.MinimizeBox = true;
  desc.Shown = true;
  Check(os.NewWindow(desc), "NewWindow");
  // The same Id again must be refused while window 0 exists.
  Check(!os.NewWindow(desc), "a window id is used once");
  // The observer is attached after creation, so only size changes from here on are recorded in
  // kinds.
  os.SetWindowObserver(&observer);
  os.PumpEvents();
  Same(os.WindowTitle(0), desc.Title, "title with an ANSI byte");
  int x = 0, y = 0, w = 0, h = 0;
  os.WindowPosition(0, x, y);
  Check(x == 30 && y == 40, "outer position as created");
  os.InnerSize(0, w, h);
  Check(w == 700 && h == 450, "inner size as created");
  RECT outer;
  GetWindowRect(MainHwnd(), &outer);
  int ow = 0, oh = 0;
  // Asks what outer size an inner 700x450 needs, and compares it with the frame Windows really
  // drew around the window created with that inner size.
  os.OuterSizeFor(0, 700, 450, ow, oh);
  Check(ow == outer.right - outer.left && oh == outer.bottom - outer.top,
        "OuterSizeFor matches the real frame");

  // Minimises through Win32 rather than the platform, and then pumps so the platform and observer
  // see the change.
  ShowWindow(MainHwnd(), SW_MINIMIZE);
  os.PumpEvents();
  Check(os.WindowMinimized(0), "minimised");
  os.WindowPosition(0, x, y);
  os.InnerSize(0, w, h);
  // While minimised, the position and inner size must still be the restored values 30,40 and
  // 700x450, not the minimised ones.
  Check(x == 30 && y == 40 && w == 700 && h == 450, "a minimised window reports its restored place");
  ShowWindow(MainHwnd(), SW_RESTORE);
  os.PumpEvents();
  Check(!observer.kinds.empty() && observer.kinds.back() == SizeKind::Restored &&
            std::find(observer.kinds.begin(), observer.kinds.end(), SizeKind::Minimized) !=
                observer.kinds.end(),
        "the observer hears of minimise and restore");
  // Asks for 100x100, but the observer's minimum of 600 wide must keep the outer width at 600 or
  // more, and at least one query must have reached the observer.
  os.SetInnerSize(0, 100, 100);
  GetWindowRect(MainHwnd(), &outer);
  Check(observer.minTrackQueries > 0 && outer.right - outer.left >= 600,
        "the smallest size comes from the observer");
  // Puts back the original size, which the controls placed later are laid out against.
  os.SetInnerSize(0, 700, 450);
  os.InnerSize(0, w, h);
  Check(w == 700 && h == 450, "SetInnerSize");
}

// Fields not set here keep ControlSpec's defaults; callers set the rest themselves.
ControlSpec Desc(int id, ControlKind kind, int x, int y, int w, int h) {
  ControlSpec desc;
  desc.Id = id;
  desc.Kind = kind;
  desc.X = x;
  desc.Y = y;
  desc.Width = w;
  desc.Height = h;
  return desc;
}

void CheckListView(Platform& os) {
  // Control ids are the Win32 child ids, which is why GetDlgItem(MainHwnd(), 2) finds this list
  // further down.
  Check(os.NewControl(0, Desc(2, ControlKind::ListView, 0, 60, 700, 300)), "list view");
  os.AddListColumn(2, "", 30);
  os.AddListColumn(2, " Filename", 200);
  os.AddListColumn(2, " Location", 200);
  // Column 1 is the " Filename" column. Column 0 is the narrow first column with an empty header.
  Same(os.ColumnWidth(2, 1), 200, "column width");
  for (int i = 0; i < 100000; ++i)
    os.AddRow(2, ListRow{10 + i % 2, "file" + std::to_string(i) + ".cmx", "Skins\\", i == 3});
  Same(os.RowCount(2), 100000, "row count");
  Same(os.Row(2, 99999).Column1, std::string("file99999.cmx"), "last row");
  // Index 100000 is one past the last row; Row gives an empty row instead of failing.
  Same(os.Row(2, 100000).Column1, std::string(), "a row past the end is empty");
  // The buffer starts with text longer than any row's, so the check shows ReadRow overwrites it
  // fully rather than leaving a tail.
  ListRow reused{0, "a much longer text than any row's own", "x", false};
  Same(os.ReadRow(2, 3, reused) && reused.Column1 == "file3.cmx" && reused.Red, true, "ReadRow");
  // The expression is false only when ReadRow returns false and the row still holds row 3's text,
  // so a read past the end must leave the row untouched.
  Same(os.ReadRow(2, 100000, reused) || reused.Column1 != "file3.cmx", false,
       "ReadRow past the end leaves the row as it was");
  // The control learns the count and texts only once events are pumped, which the two checks below
  // depend on.
  os.PumpEvents();
  HWND list = GetDlgItem(MainHwnd(), 2);
  Same(static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)), 100000,
       "the control learns the row count");
  char text[64] = {};
  LVITEMA item{};
  item.iSubItem = 2;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  // Subitem 2 is the third column, " Location", so row 77 shows its second text, "Skins\\".
  SendMessageA(list, LVM_GETITEMTEXTA, 77, reinterpret_cast<LPARAM>(&item));
  Same(std::string(text), std::string("Skins\\"), "the control shows the stored text");
  os.SelectRow(2, 50000);
  Same(os.SelectedRow(2), 50000, "SelectRow");
  os.SetRow(2, 50000, ListRow{11, "renamed.cmx", "REMOVED", false});
  Same(os.Row(2, 50000).Column2, std::string("REMOVED"), "SetRow");

  // Rows the program gives when they are drawn or read.
  struct Numbered : RowSource {
    void RowAt(int index, ListRow& row) const override {
      row = ListRow{11, "given" + std::to_string(index) + ".skn", "Pack.far", index == 7};
    }
  };
  // static, so the source outlives this function while the list view keeps pointing at it through
  // the later checks.
  static const Numbered source;
  // Replaces all earlier rows with 100000 rows drawn from the source. The count below is 100001,
  // not 200001, after one more own row.
  os.SetRowSource(2, &source, 100000);
  os.AddRow(2, ListRow{10, "own.cmx", "Skins\\", false});
  Same(os.RowCount(2), 100001, "rows from a source, then the view's own");
  // Setting a source clears the selection made on row 50000 above.
  Same(os.SelectedRow(2), -1, "no selection after new rows");
  Same(os.Row(2, 99999).Column1, std::string("given99999.skn"), "the source's last row");
  // The view's own rows come after the source's, so index 100000 is the row just added.
  Same(os.Row(2, 100000).Column1, std::string("own.cmx"), "the view's own row behind them");
  Same(os.Row(2, 7).Red, true, "a red row from the source");
  os.PumpEvents();
  Same(static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)), 100001,
       "the control learns the count of the source's rows");
  item.iSubItem = 1;
  SendMessageA(list, LVM_GETITEMTEXTA, 123, reinterpret_cast<LPARAM>(&item));
  Same(std::string(text), std::string("given123.skn"), "the control shows the source's text");
  // Changing a source row keeps that row as stored data; the rest still come from the source, as
  // row 6 shows.
  os.SetRow(2, 5, ListRow{11, "given5.skn", "REMOVED", true});
  Same(os.Row(2, 5).Column2, std::string("REMOVED"), "a changed source row is kept");
  Same(os.Row(2, 6).Column2, std::string("Pack.far"), "its neighbours still come from the source");
  SendMessageA(list, LVM_GETITEMTEXTA, 5, reinterpret_cast<LPARAM>(&item));
  Same(std::string(text), std::string("given5.skn"), "the control shows the changed row");
  os.ClearRows(2);
  Same(os.RowCount(2), 0, "ClearRows");
  Same(os.SelectedRow(2), -1, "no selection after ClearRows");
  // Two rows are left in the list because CheckEvents selects row 1 and presses Enter on it.
  os.AddRow(2, ListRow{10, "one.bmp", "Skins\\", false});
  os.AddRow(2, ListRow{10, "two.bmp", "Skins\\", false});
}

void CheckSmallControls(Platform& os) {
  ControlSpec selector = Desc(3, ControlKind::Selector, 200, 30, 300, 24);
  selector.DropHeight = 150;
  Check(os.NewControl(0, selector), "selector");
  for (const char* entry : {" List All Playable Skins", " List Playable CMX Files", " Check Skin Files"})
    os.AddSelectorEntry(3, entry);
  // Entry 2 is chosen before its text is changed, so the check shows renaming does not drop the
  // choice.
  os.SelectEntry(3, 2);
  os.SetSelectorEntry(3, 2, " Bad BMP files");
  Same(os.SelectedEntry(3), 2, "renaming the chosen entry keeps it chosen");
  Same(os.SelectorCount(3), 3, "selector count");
  Same(os.SelectorEntryText(3, 2), std::string(" Bad BMP files"), "selector entry text");
  // Index 3 is one past the three entries and gives an empty text.
  Same(os.SelectorEntryText(3, 3), std::string(), "no entry past the end");
  int x = 0, y = 0, w = 0, h = 0;
  os.ControlRect(3, x, y, w, h);
  // Only x changes; y, width and height are passed back as they were read.
  os.MoveControl(3, 150, y, w, h);
  int x2 = 0, y2 = 0, w2 = 0, h2 = 0;
  os.ControlRect(3, x2, y2, w2, h2);
  Check(x2 == 150 && y2 == y && w2 == w && h2 == h, "moving the selector keeps its size");

  Check(os.NewControl(0, Desc(22, ControlKind::TextList, 0, 370, 300, 60)), "text list");
  os.AddLine(22, " Scanning GameData\\Skins\\");
  os.AddLine(22, " Creating File Lists");
  Same(os.LineCount(22), 2, "line count");
  Same(os.Line(22, 1), std::string(" Creating File Lists"), "line text");
  // Brings the list to 42 lines, so the last is index 41, well below what a 60-pixel-high list can
  // show at once.
  for (int n = 0; n < 40; ++n) os.AddLine(22, " Finding skin files: " + std::to_string(n));
  os.SelectLine(22, os.LineCount(22) - 1);
  RepaintWhileWorking(os);
  HWND lines = GetDlgItem(MainHwnd(), 22);
  // A top index above 30 shows the list scrolled down to the selected last line, and it must still
  // be visible after the repaint.
  Check(SendMessageA(lines, LB_GETCURSEL, 0, 0) == 41 &&
            SendMessageA(lines, LB_GETTOPINDEX, 0, 0) > 30 &&
            (GetWindowLongA(lines, GWL_STYLE) & WS_VISIBLE),
        "the last of many lines is selected and scrolled into view");

  Check(os.NewControl(0, Desc(10, ControlKind::Progress, 10, 440, 300, 20)), "progress bar");
  os.SetProgressColours(10, 0x00C000, 0x000000);
  os.SetProgress(10, 57);
  Same(os.Progress(10), 57, "progress value");

  for (int id : {703, 704, 705}) {
    ControlSpec option = Desc(id, ControlKind::Option, 320, 370 + (id - 703) * 20, 120, 18);
    option.Group = 1;
    // Only 703 starts checked in group 1, and 706 starts checked in its own group 2.
    option.Checked = id == 703;
    os.NewControl(0, option);
  }
  ControlSpec other = Desc(706, ControlKind::Option, 450, 370, 120, 18);
  other.Group = 2;
  other.Checked = true;
  os.NewControl(0, other);
  // Checking 704 must clear 703 in the same group and leave 706 in group 2 checked. CheckEvents
  // later clicks 705 against this state.
  os.SetChecked(704, true);
  Check(!os.Checked(703) && os.Checked(704) && os.Checked(706),
        "checking an option clears only its own group");

  // Three fields of 100 each; fields 0 and 1 are used below.
  Check(os.CreateStatusBar(0, {100, 100, 100}), "status bar");
  os.SetStatusText(0, 1, " Skn Files : 12");
  Same(os.StatusText(0, 1), std::string(" Skn Files : 12"), "status text");
  // 501 updates in a row; only the last, " Files : 500", must stay.
  for (int n = 0; n <= 500; ++n) os.SetStatusText(0, 0, " Files : " + std::to_string(n));
  Same(os.StatusText(0, 0), std::string(" Files : 500"), "the last of many status texts");
  RepaintWhileWorking(os);
  Check(StatusBarShows(0) == " Files : 500" && StatusBarShows(1) == " Skn Files : 12",
        "the status bar shows the last texts once the windows repaint");
  // Making the bar again replaces the old one, and its field texts start empty.
  Check(os.CreateStatusBar(0, {50, 50, 50}), "status bar made again");
  Same(os.StatusText(0, 1), std::string(), "a new status bar starts empty");

  Check(os.CreateToolbar(0), "toolbar");
  Check(os.ToolbarHeight() > 0, "toolbar height");
  // 74 is made with both flags true and 76 with both false; the check below shows 74 enabled and
  // 76 not. Button 74 is clicked through WM_COMMAND in CheckEvents.
  os.AddToolButton(ToolButtonSpec{74, ToolPicture::Icon, 12, "Find Skin Problems", true, true});
  os.AddToolButton(ToolButtonSpec{76, ToolPicture::StandardCopy, 0, "Copy", false, false});
  Check(os.ToolButtonEnabled(74) && !os.ToolButtonEnabled(76), "tool button states");
  os.EnableToolButton(76, true);
  Check(os.ToolButtonEnabled(76), "EnableToolButton");
  // 78 was never added, so it must report not enabled rather than fail.
  Check(!os.ToolButtonEnabled(78), "an unknown tool button is not enabled");
}

void CheckIcons(Platform& os) {
  // Each icon resource is paired with the size its first picture is expected to have: 12 with 16,
  // 11 with 32 and 19 with 48.
  for (auto [icon, size] : {std::pair{12, 16}, std::pair{11, 32}, std::pair{19, 48}}) {
    Check(os.LoadIconResource(icon), "icon " + std::to_string(icon));
    // The picture control is asked for 64x64, but an icon picture must take the icon's own size,
    // which is what ControlRect is checked against.
    ControlSpec picture = Desc(900 + icon, ControlKind::Picture, 600, 0, 64, 64);
    picture.IconId = icon;
    os.NewControl(0, picture);
    int x = 0, y = 0, w = 0, h = 0;
    os.ControlRect(900 + icon, x, y, w, h);
    Check(w == size && h == size, "icon " + std::to_string(icon) + " has the size of its first picture");
  }
  Check(!os.LoadIconResource(99), "a missing icon");
  Check(os.LoadFont(2, "Arial", 10, true, false), "font");
}

/// Shrinks the main window from another thread, as another program or the
/// window manager would; the size reaches the window as a sent message,
/// with no paint after it. If the wait does not end within a few seconds
/// the thread closes the window instead, so the check fails rather than hangs.
DWORD WINAPI ShrinkFromOutside(void* done) {
  // SetWindowPos on a window of another thread is delivered to the owning thread as a sent
  // message, so it arrives while the main thread waits in WaitEvent.
  HWND main = MainHwnd();
  RECT outer;
  GetWindowRect(main, &outer);
  // Shrinks the outer size by 20 pixels each way and keeps position, z-order and activation as
  // they are.
  SetWindowPos(main, nullptr, 0, 0, outer.right - outer.left - 20, outer.bottom - outer.top - 20,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // done is set after WaitEvent returns. If that does not happen within 5000 ms, the posted close
  // ends the wait with a Close event, and the check below fails instead of hanging.
  if (WaitForSingleObject(done, 5000) != WAIT_OBJECT_0) PostMessageA(main, WM_CLOSE, 0, 0);
  return 0;
}

void CheckEvents(Platform& os) {
  os.PumpEvents();  // nothing left over from the checks before
  // Manual reset and initially unset, so the thread waits until SetEvent and stays released
  // afterwards.
  HANDLE done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE shrinker = CreateThread(nullptr, 0, &ShrinkFromOutside, done, 0, nullptr);
  // Returns on the size change the thread causes; the thread is joined only afterwards, so it
  // cannot outlive the handles closed below.
  Event sized = os.WaitEvent();
  SetEvent(done);
  WaitForSingleObject(shrinker, INFINITE);
  CloseHandle(shrinker);
  CloseHandle(done);
  Check(sized.Kind == EventKind::Size && sized.Window == 0,
        "a size change made from outside ends the wait");

  ControlSpec button = Desc(601, ControlKind::Button, 320, 430, 100, 22);
  button.Text = "Search";
  os.NewControl(0, button);
  HWND main = MainHwnd();
  HWND toolbar = FindWindowExA(main, nullptr, TOOLBARCLASSNAMEA, nullptr);

  // BM_CLICK is posted, not sent, so the click is handled inside WaitEvent, which must report it
  // as a Control event of window 0.
  PostMessageA(GetDlgItem(main, 601), BM_CLICK, 0, 0);
  Event event = os.WaitEvent();
  Check(event.Kind == EventKind::Control && event.Id == 601 && event.Window == 0, "button click");

  // 704 is checked at this point, so clicking 705 must check it and clear 704 within group 1.
  PostMessageA(GetDlgItem(main, 705), BM_CLICK, 0, 0);
  event = os.WaitEvent();
  Check(event.Kind == EventKind::Control && event.Id == 705 && os.Checked(705) &&
            !os.Checked(704),
        "option click chooses it and clears its group");

  // The toolbar's handle as lParam makes this read as a toolbar command, so it must come back as a
  // Toolbar event with id 74.
  PostMessageA(main, WM_COMMAND, MAKEWPARAM(74, BN_CLICKED), reinterpret_cast<LPARAM>(toolbar));
  event = os.WaitEvent();
  Check(event.Kind == EventKind::Toolbar && event.Id == 74, "toolbar command");

  // CB_SETCURSEL does not notify the parent, so the change notice is posted by hand next, as a
  // user's choice would produce.
  SendMessageA(GetDlgItem(main, 3), CB_SETCURSEL, 0, 0);
  PostMessageA(main, WM_COMMAND, MAKEWPARAM(3, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(GetDlgItem(main, 3)));
  event = os.WaitEvent();
  Check(event.Kind == EventKind::Control && event.Id == 3 && os.SelectedEntry(3) == 0,
        "selector change");

  os.SelectRow(2, 1);
  HWND list = GetDlgItem(main, 2);
  // Row 1 exists because CheckListView left two rows. Enter on the selected row must give a
  // Control event for the list and keep the selection.
  PostMessageA(list, WM_KEYDOWN, VK_RETURN, 0);
  event = os.WaitEvent();
  Check(event.Kind == EventKind::Control && event.Id == 2 && os.SelectedRow(2) == 1,
        "Enter on a list row opens it");

  // Input that arrives while work runs is dropped; the close stays a close.
  PostMessageA(list, WM_KEYDOWN, VK_RETURN, 0);
  // A press and release on the Search button, which would make a click if it were not dropped.
  PostMessageA(GetDlgItem(main, 601), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  PostMessageA(GetDlgItem(main, 601), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  // These pumps drop the posted Enter and click, so the next WaitEvent sees only the close.
  os.PumpEvents();
  PostMessageA(main, WM_CLOSE, 0, 0);
  event = os.WaitEvent();
  Check(event.Kind == EventKind::Close && event.Window == 0, "PumpEvents drops user input");
  // The close is only reported; both the platform's window and the Win32 window must still exist
  // afterwards.
  Check(os.WindowExists(0) && IsWindow(main), "closing leaves the window to the program");

  // A dialog window owned by the main window, with the main window disabled.
  WindowSpec dialog;
  // Id 6 is the window's number for the platform, which events report back as Window 6.
  dialog.Id = 6;
  dialog.Title = " Search For";
  dialog.Width = 297;
  dialog.Height = 402;
  dialog.Owned = true;
  Check(os.NewWindow(dialog), "owned window");
  ControlSpec entry = Desc(600, ControlKind::TextEntry, 10, 10, 275, 20);
  os.NewControl(6, entry);
  ControlSpec cancel = Desc(602, ControlKind::Button, 170, 375, 115, 20);
  cancel.Text = "Cancel";
  os.NewControl(6, cancel);
  os.ShowWindow(6, true);
  os.ActivateWindow(6);
  os.SetFocus(600);
  // The main window is disabled after the dialog is shown, so the dialog's button must still
  // deliver its event.
  os.EnableWindow(0, false);
  os.PumpEvents();
  // The dialog shares the main window's class, so it is found by its title.
  HWND search = FindWindowA("PelagrimWindow", " Search For");
  // WM_SETTEXT is sent straight to the entry, so ControlText must read the control's current text.
  SendMessageA(GetDlgItem(search, 600), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("b0"));
  PostMessageA(GetDlgItem(search, 602), BM_CLICK, 0, 0);
  event = os.WaitEvent();
  Check(event.Kind == EventKind::Control && event.Id == 602 && event.Window == 6,
        "a button of the dialog while the main window is disabled");
  Same(os.ControlText(600), std::string("b0"), "text entry");
  // Escape is posted to the dialog window itself and must come back as a Close of window 6.
  PostMessageA(search, WM_KEYDOWN, VK_ESCAPE, 0);
  event = os.WaitEvent();
  Check(event.Kind == EventKind::Close && event.Window == 6, "Escape closes a dialog window");
  // Enables the main window again and hides the dialog, so the checks that follow work with the
  // main window as before.
  os.EnableWindow(0, true);
  os.ShowWindow(6, false);
}

void CheckImagesAndClipboard(Platform& os, const std::string& root) {
  // A 3x2 image, whose rows take 4 bytes each with padding.
  Image image = os.LoadImageMemory(EightBitBmp(3, 2));
  Check(image.Handle != 0 && image.Width == 3 && image.Height == 2, "BMP from memory");
  const std::string path = root + "texture.bmp";
  os.WriteNewFile(path, EightBitBmp(5, 7));
  Image fromFile = os.LoadImageFile(path);
  Check(fromFile.Handle != 0 && fromFile.Width == 5 && fromFile.Height == 7, "BMP from a file");
  // The header claims 4096 pixel bytes but only 2048 follow, so loading must fail with handle 0.
  Same(os.LoadImageMemory(EightBitBmp(64, 64, true)).Handle, 0, "truncated pixels are refused");
  // 62 bytes, as long as a header and colour table, but every field is zero, including the info
  // header size.
  Same(os.LoadImageMemory("BM" + std::string(60, '\0')).Handle, 0, "empty header is refused");
  std::string huge = EightBitBmp(4, 4);
  // Byte 18 is the width field: 14 bytes of file header plus the 4-byte info header size before
  // it.
  huge.replace(18, 4, Le32(0x7FFFFFFF));
  Same(os.LoadImageMemory(huge).Handle, 0, "absurd width is refused");
  Same(os.LoadImageFile(root + "missing.bmp").Handle, 0, "missing file");

  ControlSpec picture = Desc(300, ControlKind::Picture, 1, 1, 256, 256);
  picture.CentreImage = true;
  os.NewControl(0, picture);
  // The image is freed right after being set, and the pump lets the centred picture control paint.
  os.SetPictureImage(300, image);
  os.FreeImage(image);
  os.PumpEvents();

  Check(os.ClipboardSetImage(fromFile), "bitmap to the clipboard");
  if (OpenClipboard(nullptr)) {
    HANDLE data = GetClipboardData(CF_DIB);
    // CF_DIB data begins with a BITMAPINFOHEADER, so its width, height and bit count can be read
    // straight from the locked memory.
    auto* header = data ? static_cast<BITMAPINFOHEADER*>(GlobalLock(data)) : nullptr;
    Check(header && header->biWidth == 5 && header->biHeight == 7 && header->biBitCount == 8,
          "the clipboard holds the picture as an 8-bit DIB");
    if (header) GlobalUnlock(data);
    CloseClipboard();
  }
  // The text carries \r\n line ends and must come back byte for byte from CF_TEXT.
  Check(os.ClipboardSetText("line one\r\nline two\r\n"), "text to the clipboard");
  if (OpenClipboard(nullptr)) {
    HANDLE data = GetClipboardData(CF_TEXT);
    const char* text = data ? static_cast<const char*>(GlobalLock(data)) : nullptr;
    Check(text && std::string(text) == "line one\r\nline two\r\n", "clipboard text");
    if (text) GlobalUnlock(data);
    CloseClipboard();
  }
  os.ClipboardEmpty();
  Check(!IsClipboardFormatAvailable(CF_TEXT), "ClipboardEmpty");
  os.FreeImage(fromFile);

  os.WriteNewFile(root + "list.pelagrimnoassoc", "x");
  // The file's extension has no program registered for it, so ShellOpen must report NoAssociation
  // rather than a general failure.
  Same(os.ShellOpen(root + "list.pelagrimnoassoc"), ShellResult::NoAssociation,
       "a file type without a program");
}

}  // namespace

int main(int argc, char** argv) {
  // A wrong argument count exits with 2, apart from any failure count.
  if (argc != 2) {
    std::printf("usage: platform_check WORKFOLDER\n");
    return 2;
  }
  // Unbuffered, so a run that is stopped still shows the failures so far.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  std::string root = argv[1];
  // Every check builds paths by appending names straight after root, so it must end in a
  // backslash.
  if (root.back() != '\\') root += '\\';
  Win32Platform os(GetModuleHandleA(nullptr));
  Observer observer;
  // Order matters: the window made in CheckWindowGeometry holds every later control, and
  // CheckEvents uses the list rows, selector, options and toolbar made before it.
  CheckFiles(os, root);
  CheckRegistry(os);
  CheckUserRegistryAndSystemFolders(os);
  CheckWindowGeometry(os, observer);
  CheckListView(os);
  CheckSmallControls(os);
  CheckIcons(os);
  CheckEvents(os);
  CheckImagesAndClipboard(os, root);
  std::printf("%d passed, %d failed\n", passed, failed);
  // The exit code is the failure count, so 0 means every check passed.
  return failed;
}
