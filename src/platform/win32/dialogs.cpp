// The system's message box, folder requester and save-file requester.

#include "platform/win32/win32_platform.h"

#include <algorithm>

#include <cderr.h>
#include <commdlg.h>
#include <shlobj.h>

namespace pelagrim {
namespace {

// Runs when the folder requester has initialised. If a start folder was passed in as lParam, it is
// selected by path; the TRUE argument tells the requester that lParam is a string, not an item
// list.
int CALLBACK BrowseCallback(HWND hwnd, UINT message, LPARAM, LPARAM startFolder) {
  if (message == BFFM_INITIALIZED && startFolder)
    SendMessageA(hwnd, BFFM_SETSELECTIONA, TRUE, startFolder);
  return 0;
}

/// "doc File|*.doc" as the requester wants it: parts ended by NUL, and one
/// more NUL after the last.
std::string FilterList(const std::string& filter) {
  std::string list = filter;
  // Each '|' becomes a NUL, and two more NULs are appended. For example, "doc File|*.doc" becomes
  // "doc File\0*.doc\0\0", giving the double NUL at the end that the requester needs.
  for (char& c : list)
    if (c == '|') c = '\0';
  list.push_back('\0');
  list.push_back('\0');
  return list;
}

UINT IconFlags(int icon) {
  switch (icon) {
    case IconStop: return MB_ICONHAND;
    case IconQuestion: return MB_ICONQUESTION;
    case IconExclamation: return MB_ICONEXCLAMATION;
    case IconInformation: return MB_ICONINFORMATION;
    // Any unknown icon value shows no icon at all.
    default: return 0;
  }
}

}  // namespace

int Win32Platform::ShowMessageBox(const std::string& title, const std::string& text,
                                  MessageButtons buttons, int icon) {
  CatchUpControls();  // the dialog's own loop repaints the windows
  HWND owner = OwnerForDialogs();
  UINT flags = (buttons == MessageButtons::YesNo ? MB_YESNO : MB_OK) | IconFlags(icon);
  // Without an owner window, the box is made task-modal instead.
  if (!owner) flags |= MB_TASKMODAL;
  switch (MessageBoxA(owner, text.c_str(), title.c_str(), flags)) {
    case IDYES: return AnswerYes;
    case IDNO: return AnswerNo;
    case IDOK: return AnswerOk;
    // Any other return value, including a failed call, is taken as the negative answer for Yes/No,
    // or as Ok otherwise.
    default: return buttons == MessageButtons::YesNo ? AnswerNo : AnswerOk;
  }
}

bool Win32Platform::ChooseFolder(const std::string& title, const std::string& startFolder,
                                 std::string& chosen) {
  CatchUpControls();
  std::string start = startFolder;
  // The requester selects "C:\Games", not "C:\Games\"; a drive root keeps its backslash.
  while (start.size() > 3 && start.back() == '\\') start.pop_back();
  char displayName[MAX_PATH] = "";
  BROWSEINFOA browse{};
  browse.hwndOwner = OwnerForDialogs();
  browse.pszDisplayName = displayName;
  browse.lpszTitle = title.c_str();
  browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
  browse.lpfn = &BrowseCallback;
  // An empty start folder passes 0, so the callback selects nothing.
  browse.lParam = start.empty() ? 0 : reinterpret_cast<LPARAM>(start.c_str());
  PIDLIST_ABSOLUTE item = SHBrowseForFolderA(&browse);
  if (!item) return false;
  char path[MAX_PATH] = "";
  // An empty path counts as no choice, in the same way as a cancelled requester.
  bool ok = SHGetPathFromIDListA(item, path) && path[0] != '\0';
  CoTaskMemFree(item);
  if (!ok) return false;
  chosen = path;
  // Every folder returned ends with a backslash.
  if (chosen.back() != '\\') chosen += '\\';
  return true;
}

bool Win32Platform::ChooseSaveFile(const std::string& title, const std::string& defaultPath,
                                   const std::string& filter, std::string& chosen) {
  CatchUpControls();
  std::string folder;
  std::string name = defaultPath;
  // For example, "C:\Saves\game.sav" splits into the folder "C:\Saves\" and the name "game.sav". A
  // path with no backslash is taken whole as the name, with no starting folder.
  std::size_t cut = defaultPath.find_last_of('\\');
  if (cut != std::string::npos) {
    folder = defaultPath.substr(0, cut + 1);
    name = defaultPath.substr(cut + 1);
  }
  std::string filters = FilterList(filter);
  std::vector<char> file(32768, '\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    // A proposed name the requester refuses is dropped and the requester
    // opened again with an empty name.
    std::fill(file.begin(), file.end(), '\0');
    // Only the first attempt proposes the name, and lstrcpynA cuts it to fit the buffer.
    if (attempt == 0) lstrcpynA(file.data(), name.c_str(), static_cast<int>(file.size()));
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = OwnerForDialogs();
    dialog.lpstrFilter = filter.empty() ? nullptr : filters.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.lpstrTitle = title.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (GetSaveFileNameA(&dialog)) {
      chosen = file.data();
      return !chosen.empty();
    }
    // A cancelled requester, or any error other than an invalid file name, ends the loop with
    // false.
    if (CommDlgExtendedError() != FNERR_INVALIDFILENAME) return false;
  }
  return false;
}

}  // namespace pelagrim
