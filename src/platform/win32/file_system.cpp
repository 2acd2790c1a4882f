// Files and folders through the ANSI file API.

#include "platform/win32/win32_platform.h"

#include <algorithm>

namespace pelagrim {
namespace {

// Maps a Win32 error code to one of the program's FileResult kinds. Codes not listed here fall to
// Failed, ERROR_FILE_EXISTS and ERROR_ALREADY_EXISTS among them, so callers that care about those
// test for them before calling this.
FileResult FromError(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_PATHNAME:
      return FileResult::NotFound;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
      return FileResult::AccessDenied;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return FileResult::InUse;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return FileResult::DiskFull;
    default:
      return FileResult::Failed;
  }
}

// GetLastError belongs to the calling thread and is overwritten by later API calls, so this must
// run directly after the call that failed.
FileResult LastResult() { return FromError(GetLastError()); }

// True only for "X:" or "X:\" with any character before the colon. For example, "C:" (size 2) and
// "C:\" (size 3) pass, "C:\a" (size 4) fails, and "ab\" fails because its second character is not
// a colon.
bool IsDriveRoot(const std::string& path) {
  return (path.size() == 2 || path.size() == 3) && path[1] == ':' &&
         (path.size() == 2 || path[2] == '\\');
}

/// The path as the attribute calls want it: no trailing backslash, except
/// that a bare drive ("C:" or "C:\") is its root ("C:" alone would name the
/// drive's current folder).
std::string Normalised(const std::string& path) {
  if (IsDriveRoot(path)) return path.substr(0, 2) + "\\";
  // Trailing backslashes are stripped but the first character is kept, so "C:\data\\" becomes
  // "C:\data" and a lone "\" stays "\".
  std::string result = path;
  while (result.size() > 1 && result.back() == '\\') result.pop_back();
  return result;
}

// Appends a backslash only when one is missing, so "C:\data" with "*.txt" searches
// "C:\data\*.txt". An empty folder stays empty, and the pattern is then searched as given.
std::string WithSeparator(const std::string& folder) {
  if (folder.empty() || folder.back() == '\\') return folder;
  return folder + "\\";
}

// Writes in pieces of at most 1 MiB (1 << 20) so each count fits a DWORD. A call that reports
// success but writes nothing ends the loop, since repeating it would never advance. Empty bytes
// write nothing and give Ok.
FileResult WriteAll(HANDLE file, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 20));
    DWORD written = 0;
    if (!::WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0)
      return LastResult();
    done += written;
  }
  return FileResult::Ok;
}

}  // namespace

// An empty path gives Missing without calling the system. Any failure to read attributes also
// gives Missing, whether the path is absent or unreadable.
FileKind Win32Platform::PathKind(const std::string& path) {
  if (path.empty()) return FileKind::Missing;
  DWORD attributes = GetFileAttributesA(Normalised(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return FileKind::Missing;
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? FileKind::Folder : FileKind::File;
}

// Searches "folder\pattern" and returns names with their folder, read-only and size flags. When
// the search finds nothing or fails, the result is empty, so an absent folder and an empty one
// look the same.
std::vector<DirEntry> Win32Platform::ListFolder(const std::string& folder,
                                                const std::string& pattern) {
  std::vector<DirEntry> entries;
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA((WithSeparator(folder) + pattern).c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return entries;
  do {
    std::string name = data.cFileName;
    // In a do-while loop, continue jumps to the FindNextFileA condition, so skipping "." and ".."
    // still moves on to the next entry.
    if (name == "." || name == "..") continue;
    DirEntry entry;
    entry.Name = name;
    entry.IsFolder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    entry.ReadOnly = (data.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
    // Only files get a size, built from two 32-bit halves; a high part of 1 and a low part of 5
    // give 4294967301. Folders keep DirEntry's default size.
    if (!entry.IsFolder)
      entry.Size = (static_cast<std::int64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    entries.push_back(entry);
  } while (FindNextFileA(find, &data));
  FindClose(find);
  return entries;
}

// Uses the same search as ListFolder but keeps only non-folder names, as strings.
std::vector<std::string> Win32Platform::ListFileNames(const std::string& folder,
                                                      const std::string& pattern) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA((WithSeparator(folder) + pattern).c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    // "." and ".." are folders too.
    if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) names.emplace_back(data.cFileName);
  } while (FindNextFileA(find, &data));
  FindClose(find);
  return names;
}

// Gives back a number that keys files_ instead of the HANDLE itself, and 0 on failure. Other
// programs may keep reading and writing the file while it is open here.
int Win32Platform::OpenRead(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  int handle = nextFile_++;
  files_[handle] = file;
  return handle;
}

// An unknown key and a failed size query both give 0, the same as an empty file.
std::int64_t Win32Platform::FileSize(int handle) {
  auto found = files_.find(handle);
  LARGE_INTEGER size;
  if (found == files_.end() || !GetFileSizeEx(found->second, &size)) return 0;
  return size.QuadPart;
}

// Reads count bytes starting at offset, in pieces of at most 16 MiB (1 << 24). It stops early at
// end of file or on error and returns the bytes actually read; asking for 10 bytes at offset 95 of
// a 100-byte file gives 5. An unknown key, a negative offset or a count of 0 or less gives 0.
std::int64_t Win32Platform::ReadAt(int handle, std::int64_t offset, void* buffer,
                                   std::int64_t count) {
  auto found = files_.find(handle);
  if (found == files_.end() || offset < 0 || count <= 0) return 0;
  LARGE_INTEGER position;
  position.QuadPart = offset;
  // The position is stored on the handle, so each call seeks again before reading. A position past
  // the end still succeeds; the first read then returns 0 bytes and the result is 0.
  if (!SetFilePointerEx(found->second, position, nullptr, FILE_BEGIN)) return 0;
  std::int64_t total = 0;
  auto* bytes = static_cast<char*>(buffer);
  while (total < count) {
    DWORD chunk = static_cast<DWORD>(std::min<std::int64_t>(count - total, 1 << 24));
    DWORD read = 0;
    if (!ReadFile(found->second, bytes + total, chunk, &read, nullptr) || read == 0) break;
    total += read;
  }
  return total;
}

// Unknown keys are ignored, so a second Close on the same key does nothing. Erasing the entry
// makes the key invalid for FileSize and ReadAt.
void Win32Platform::Close(int handle) {
  auto found = files_.find(handle);
  if (found == files_.end()) return;
  CloseHandle(found->second);
  files_.erase(found);
}

// With append, FILE_APPEND_DATA and OPEN_ALWAYS create a missing file and write at its end.
// Otherwise CREATE_ALWAYS creates the file or truncates an existing one. Others may read the file
// during the write but not write to it.
FileResult Win32Platform::WriteBytes(const std::string& path, const std::string& bytes,
                                     bool append) {
  HANDLE file = CreateFileA(path.c_str(), append ? FILE_APPEND_DATA : GENERIC_WRITE,
                            FILE_SHARE_READ, nullptr, append ? OPEN_ALWAYS : CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return LastResult();
  FileResult result = WriteAll(file, bytes);
  // A failed close is reported only when every write succeeded, so the first error found is the
  // one returned.
  if (!CloseHandle(file) && result == FileResult::Ok) result = LastResult();
  return result;
}

FileResult Win32Platform::WriteNewFile(const std::string& path, const std::string& bytes) {
  return WriteBytes(path, bytes, false);
}

FileResult Win32Platform::AppendToFile(const std::string& path, const std::string& bytes) {
  return WriteBytes(path, bytes, true);
}

// CopyFileA's third argument means "fail if the target exists", so it is the opposite of
// overwrite.
FileResult Win32Platform::FileCopy(const std::string& from, const std::string& to,
                                   bool overwrite) {
  if (CopyFileA(from.c_str(), to.c_str(), overwrite ? FALSE : TRUE)) return FileResult::Ok;
  DWORD error = GetLastError();
  // An existing target that may not be replaced is a plain failure, not a
  // permission problem.
  if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) return FileResult::Failed;
  return FromError(error);
}

FileResult Win32Platform::FileDelete(const std::string& path) {
  return DeleteFileA(path.c_str()) ? FileResult::Ok : LastResult();
}

// Moves from onto to, replacing an existing target. With replaceOnly, a missing target or a target
// that is a folder gives NotFound and nothing is moved.
FileResult Win32Platform::FileReplace(const std::string& from, const std::string& to,
                                      bool replaceOnly) {
  // The rename is one step for the file system; only the test before it
  // leaves a moment in which another program could delete the old file.
  const DWORD target = GetFileAttributesA(Normalised(to).c_str());
  if (replaceOnly && (target == INVALID_FILE_ATTRIBUTES || (target & FILE_ATTRIBUTE_DIRECTORY))) {
    return FileResult::NotFound;
  }
  // Windows refuses to rename over a read-only file; Wine does not, so it is
  // refused here for both.
  if (target != INVALID_FILE_ATTRIBUTES && (target & FILE_ATTRIBUTE_READONLY)) {
    return FileResult::AccessDenied;
  }
  // MOVEFILE_WRITE_THROUGH makes the call return only once the move has been written to disk.
  if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return FileResult::Ok;
  }
  return LastResult();
}

// On failure, attributes is left as the caller passed it.
bool Win32Platform::ReadAttributes(const std::string& path, std::uint32_t& attributes) {
  const DWORD found = GetFileAttributesA(Normalised(path).c_str());
  if (found == INVALID_FILE_ATTRIBUTES) return false;
  attributes = found;
  return true;
}

FileResult Win32Platform::WriteAttributes(const std::string& path, std::uint32_t attributes) {
  return SetFileAttributesA(Normalised(path).c_str(), attributes) ? FileResult::Ok : LastResult();
}

// FILE_ATTRIBUTE_NORMAL clears read-only, hidden, system and the other settable flags in one call.
FileResult Win32Platform::ResetAttributes(const std::string& path) {
  return SetFileAttributesA(Normalised(path).c_str(), FILE_ATTRIBUTE_NORMAL) ? FileResult::Ok
                                                                             : LastResult();
}

// Creates the folder and any missing parents, each parent before its child. For "C:\a\b" where
// only "C:\" exists, the parent "C:\a" is made first, then "C:\a\b". A file standing anywhere on
// the path gives AccessDenied.
FileResult Win32Platform::MakeFolders(const std::string& folder) {
  std::string path = Normalised(folder);
  if (path.empty()) return FileResult::NotFound;
  FileKind kind = PathKind(path);
  if (kind == FileKind::Folder) return FileResult::Ok;
  if (kind == FileKind::File) return FileResult::AccessDenied;
  // A path with no backslash, such as "a", has no parent to build from and gives NotFound.
  std::size_t cut = path.find_last_of('\\');
  if (cut == std::string::npos) return FileResult::NotFound;
  // For "\\server\share", the search from position 2 finds the backslash before "share", and no
  // further backslash follows, so it counts as a root. For "\\server\share\x" one more backslash
  // follows, so the recursion continues.
  std::string parent = path.substr(0, cut);
  // Stop at a drive ("C:") or the share of a network path ("\\server\share").
  bool parentIsRoot = parent.empty() || (parent.size() == 2 && parent[1] == ':') ||
                      (parent.rfind("\\\\", 0) == 0 &&
                       parent.find('\\', parent.find('\\', 2) + 1) == std::string::npos);
  if (!parentIsRoot) {
    FileResult result = MakeFolders(parent);
    if (result != FileResult::Ok) return result;
  }
  if (CreateDirectoryA(path.c_str(), nullptr)) return FileResult::Ok;
  DWORD error = GetLastError();
  // The folder may appear between the PathKind check and the create, made by another program, and
  // that still counts as Ok. If a file appeared instead, ERROR_ALREADY_EXISTS maps to Failed.
  if (error == ERROR_ALREADY_EXISTS && PathKind(path) == FileKind::Folder) return FileResult::Ok;
  return FromError(error);
}

}  // namespace pelagrim
