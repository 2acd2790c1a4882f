// Headless file system, reading and changing files with Windows semantics:
// the read-only attribute refuses writes and deletes (even for root), a
// folder in the way is AccessDenied, a file the program holds open cannot be
// deleted or copied over (it is opened for reading without delete sharing),
// and every change is logged.
//
// Fault injection turns an operation on a matching path into the failure
// Windows would most likely report: open -> no handle, create -> AccessDenied,
// write -> DiskFull after half the bytes, copy -> AccessDenied,
// delete -> InUse (the game holds the file), mkdir -> AccessDenied.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/ansi_text.h"
#include "platform/headless/headless_files_internal.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/host_fs.h"

namespace pelagrim {

HeadlessPlatform::~HeadlessPlatform() {
  for (const auto& [handle, fd] : handles_) ::close(fd);
}

void HeadlessPlatform::AddFault(FileOp op, const std::string& pattern, bool once) {
  std::string normal = pattern;
  // Folder patterns match the folder's path, which has no trailing backslash.
  if (normal.size() > 3 && normal.back() == '\\') normal.pop_back();
  faults_.push_back(FaultRule{op, normal, once, false});
}

bool HeadlessPlatform::Faulted(FileOp op, const std::vector<std::string>& paths) {
  for (auto& rule : faults_) {
    if (rule.Op != op || (rule.Once && rule.Used)) continue;
    for (const auto& path : paths) {
      if (!WildcardMatch(rule.Pattern, path)) continue;
      if (rule.Once) rule.Used = true;
      return true;
    }
  }
  return false;
}

bool HeadlessPlatform::OpenByProgram(const std::string& host) const {
  struct stat file {};
  if (::stat(host.c_str(), &file) != 0) return false;
  for (const auto& [handle, fd] : handles_) {
    struct stat open {};
    if (::fstat(fd, &open) == 0 && open.st_dev == file.st_dev && open.st_ino == file.st_ino) {
      return true;
    }
  }
  return false;
}

void HeadlessPlatform::LogChange(const char* kind, const WinPath& path) {
  changes_.push_back(FileChange{kind, path.Text()});
}

// ---------------------------------------------------------------- reading

int HeadlessPlatform::OpenRead(const std::string& path) {
  WinPath p;
  if (!Absolute(path, p)) return 0;
  const std::string host = HostPath(p);
  if (HostKindOf(host) != HostKind::File) return 0;
  if (Faulted(FileOp::Open, {p.Text()})) return 0;
  const int fd = ::open(host.c_str(), O_RDONLY);
  if (fd < 0) return 0;
  handles_[nextHandle_] = fd;
  return nextHandle_++;
}

std::int64_t HeadlessPlatform::FileSize(int handle) {
  const auto it = handles_.find(handle);
  struct stat st {};
  if (it == handles_.end() || ::fstat(it->second, &st) != 0) return 0;
  return static_cast<std::int64_t>(st.st_size);
}

std::int64_t HeadlessPlatform::ReadAt(int handle, std::int64_t offset, void* buffer,
                                      std::int64_t count) {
  const auto it = handles_.find(handle);
  if (it == handles_.end() || offset < 0 || count <= 0) return 0;
  auto* bytes = static_cast<char*>(buffer);
  std::int64_t done = 0;
  while (done < count) {
    const ssize_t got = ::pread(it->second, bytes + done, static_cast<size_t>(count - done),
                                static_cast<off_t>(offset + done));
    if (got <= 0) break;
    done += got;
  }
  return done;
}

void HeadlessPlatform::Close(int handle) {
  const auto it = handles_.find(handle);
  if (it == handles_.end()) return;
  ::close(it->second);
  handles_.erase(it);
}

// ---------------------------------------------------------------- changes

FileResult HeadlessPlatform::WriteFile(const std::string& path, const std::string& bytes,
                                       bool append) {
  WinPath p;
  if (!Absolute(path, p)) return FileResult::NotFound;
  Target target;
  if (const FileResult r = ResolveTarget(p, target); r != FileResult::Ok) return r;
  if (target.Folder || target.ReadOnly) return FileResult::AccessDenied;
  if (Faulted(FileOp::Create, {p.Text()})) return FileResult::AccessDenied;
  const bool writeFails = Faulted(FileOp::Write, {p.Text()});
  const std::string written = writeFails ? bytes.substr(0, bytes.size() / 2) : bytes;
  if (!HostWrite(target.Host, written, append)) return FileResult::Failed;
  LogChange(append ? "append" : "create", p);
  return writeFails ? FileResult::DiskFull : FileResult::Ok;
}

FileResult HeadlessPlatform::WriteNewFile(const std::string& path, const std::string& bytes) {
  return WriteFile(path, bytes, false);
}

FileResult HeadlessPlatform::AppendToFile(const std::string& path, const std::string& bytes) {
  return WriteFile(path, bytes, true);
}

FileResult HeadlessPlatform::FileCopy(const std::string& from, const std::string& to,
                                      bool overwrite) {
  WinPath source, dest;
  if (!Absolute(from, source) || !Absolute(to, dest)) return FileResult::NotFound;
  const std::string sourceHost = HostPath(source);
  switch (HostKindOf(sourceHost)) {
    case HostKind::Missing: return FileResult::NotFound;
    case HostKind::Folder: return FileResult::AccessDenied;
    case HostKind::File: break;
  }
  Target target;
  if (const FileResult r = ResolveTarget(dest, target); r != FileResult::Ok) return r;
  if (target.Folder) return FileResult::AccessDenied;
  if (target.Exists) {
    if (!overwrite) return FileResult::Failed;
    // Windows refuses to copy a file onto itself; doing it here would empty it.
    if (HostSameFile(sourceHost, target.Host)) return FileResult::InUse;
    if (target.ReadOnly) return FileResult::AccessDenied;
    if (OpenByProgram(target.Host)) return FileResult::InUse;
  }
  if (Faulted(FileOp::Copy, {dest.Text(), source.Text()})) return FileResult::AccessDenied;
  if (!HostCopy(sourceHost, target.Host)) return FileResult::Failed;
  // The copy takes the source's attributes, read-only included.
  HostSetReadOnly(target.Host, HostReadOnly(sourceHost));
  LogChange("copy", dest);
  return FileResult::Ok;
}

FileResult HeadlessPlatform::FileDelete(const std::string& path) {
  WinPath p;
  if (!Absolute(path, p)) return FileResult::NotFound;
  const std::string host = HostPath(p);
  switch (HostKindOf(host)) {
    case HostKind::Missing: return FileResult::NotFound;
    case HostKind::Folder: return FileResult::AccessDenied;
    case HostKind::File: break;
  }
  if (HostReadOnly(host)) return FileResult::AccessDenied;
  if (OpenByProgram(host)) return FileResult::InUse;
  if (Faulted(FileOp::Delete, {p.Text()})) return FileResult::InUse;
  if (!HostDelete(host)) return FileResult::Failed;
  LogChange("delete", p);
  return FileResult::Ok;
}

FileResult HeadlessPlatform::ResetAttributes(const std::string& path) {
  WinPath p;
  if (!Absolute(path, p)) return FileResult::NotFound;
  const std::string host = HostPath(p);
  if (HostKindOf(host) == HostKind::Missing) return FileResult::NotFound;
  if (!HostSetReadOnly(host, false)) return FileResult::Failed;
  LogChange("attrib", p);
  return FileResult::Ok;
}

void HeadlessPlatform::PrepareFolder(const std::string& folder) {
  const std::size_t logged = changes_.size();
  MakeFolders(folder);
  changes_.resize(logged);
}

FileResult HeadlessPlatform::MakeFolders(const std::string& folder) {
  WinPath p;
  if (!Absolute(folder, p)) return FileResult::NotFound;
  std::string host = HostRoot(p.Drive);
  if (HostKindOf(host) != HostKind::Folder) return FileResult::NotFound;
  WinPath made{p.Drive, {}};
  for (const auto& part : p.Parts) {
    made.Parts.push_back(part);
    const std::string found = HostFind(host, part);
    if (!found.empty()) {
      host += "/" + found;
      if (HostKindOf(host) != HostKind::Folder) return FileResult::Failed;  // a file in the way
      continue;
    }
    if (!ValidWinName(part)) return FileResult::Failed;
    if (Faulted(FileOp::Mkdir, {made.Text()})) return FileResult::AccessDenied;
    host += "/" + part;
    if (!HostMakeFolder(host)) return FileResult::Failed;
    LogChange("mkdir", made);
  }
  return FileResult::Ok;
}

}  // namespace pelagrim
