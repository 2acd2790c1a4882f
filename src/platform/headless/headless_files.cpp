// Headless file system, reading and changing files with Windows semantics:
// the read-only attribute refuses writes and deletes (even for root), a
// folder in the way is AccessDenied, a file the program holds open cannot be
// deleted or copied over (it is opened for reading without delete sharing),
// and every change is logged.
//
// Fault injection turns an operation on a matching path into the failure
// Windows would most likely report: open -> no handle, create -> AccessDenied,
// write -> DiskFull after half the bytes, copy -> AccessDenied,
// delete -> InUse (the game holds the file), mkdir -> AccessDenied,
// attrib -> AccessDenied.

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/ansi_text.h"
#include "platform/headless/headless_files_internal.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/host_fs.h"

namespace pelagrim {

HeadlessPlatform::~HeadlessPlatform() {
  for (const auto& [handle, file] : handles_) ::close(file.Fd);
}

void HeadlessPlatform::AddFault(FileOp op, const std::string& pattern, bool once) {
  std::string normal = pattern;
  // Folder patterns match the folder's path, which has no trailing backslash.
  if (normal.size() > 3 && normal.back() == '\\') normal.pop_back();
  faults_.push_back(FaultRule{op, normal, once, false});
}

void HeadlessPlatform::Vanish(const std::string& pattern, std::int64_t nth) {
  vanishing_.push_back(VanishRule{pattern, nth, 0});
}

std::int64_t HeadlessPlatform::VanishLooks() const {
  std::int64_t looks = 0;
  for (const VanishRule& rule : vanishing_) looks += rule.Seen;
  return looks;
}

void HeadlessPlatform::Look(const WinPath& path) {
  if (vanishing_.empty()) return;
  const std::string& text = path.Text();
  for (VanishRule& rule : vanishing_) {
    if (!WildcardMatch(rule.Pattern, text)) continue;
    ++rule.Seen;
    if (--rule.Remaining != 0) continue;
    std::string host;
    if (Locate(path, host) == HostKind::File && HostDelete(host)) {
      cache_.Changed(host.substr(0, host.rfind('/')));
    }
  }
}

bool HeadlessPlatform::Faulted(FileOp op, const WinPath& path, const WinPath* other) {
  if (operations_++ == failAt_) {
    failed_ = FileChange{FileOpName(op), path.Text()};
    return true;
  }
  for (auto& rule : faults_) {
    if (rule.Op != op || (rule.Once && rule.Used)) continue;
    for (const WinPath* each : {&path, other}) {
      if (each == nullptr || !WildcardMatch(rule.Pattern, each->Text())) continue;
      if (rule.Once) rule.Used = true;
      return true;
    }
  }
  return false;
}

namespace {

/// The host folder holding a host path.
std::string HostParent(const std::string& host) { return host.substr(0, host.rfind('/')); }

}  // namespace

bool HeadlessPlatform::OpenByProgram(const std::string& host) const {
  struct stat file {};
  if (::stat(host.c_str(), &file) != 0) return false;
  for (const auto& [handle, held] : handles_) {
    struct stat open {};
    if (::fstat(held.Fd, &open) == 0 && open.st_dev == file.st_dev && open.st_ino == file.st_ino) {
      return true;
    }
  }
  return false;
}

void HeadlessPlatform::LogChange(const char* kind, const WinPath& path) {
  changes_.push_back(FileChange{kind, path.Text()});
}

// ---------------------------------------------------------------- reading

namespace {

constexpr int kNoSuchName = -1;  // nothing spelled so: look for other spellings
constexpr int kNoFile = -2;      // there, but not a file that can be read

/// Opens a host file for reading, and tells its size. A FIFO or device is
/// not waited for.
int OpenHostFile(const std::string& host, std::int64_t& size) {
  const int fd = ::open(host.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? kNoSuchName : kNoFile;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    size = static_cast<std::int64_t>(st.st_size);
    return fd;
  }
  ::close(fd);
  return kNoFile;
}

}  // namespace

int HeadlessPlatform::OpenRead(const std::string& path) {
  // The path and host texts are kept between calls, so that opening file
  // after file reuses their room.
  WinPath& p = openPath_;
  if (!Absolute(path, p) || p.IsRoot()) return 0;
  Look(p);
  // A name spelled as on the host is opened at once; others are looked up.
  int fd = kNoSuchName;
  std::int64_t size = 0;
  bool remembered = false;
  std::string& host = openHost_;
  if (ParentHost(p, host, remembered) && ValidWinName(p.Name())) {
    host += '/';
    host += p.Name();
    fd = OpenHostFile(host, size);
  }
  if (fd == kNoSuchName) {
    if (Locate(p, host) != HostKind::File) return 0;
    fd = OpenHostFile(host, size);
  }
  if (fd < 0) return 0;
  if (Faulted(FileOp::Open, p)) {
    ::close(fd);
    return 0;
  }
  // Handles only grow, so the vector stays in handle order.
  handles_.emplace_back(nextHandle_, OpenFile{fd, size, writes_});
  return nextHandle_++;
}

std::vector<std::pair<int, HeadlessPlatform::OpenFile>>::iterator HeadlessPlatform::Held(
    int handle) {
  const auto it = std::lower_bound(
      handles_.begin(), handles_.end(), handle,
      [](const std::pair<int, OpenFile>& held, int h) { return held.first < h; });
  return it != handles_.end() && it->first == handle ? it : handles_.end();
}

std::int64_t HeadlessPlatform::FileSize(int handle) {
  const auto held = Held(handle);
  if (held == handles_.end()) return 0;
  const OpenFile* file = &held->second;
  if (file->Writes == writes_) return file->Size;
  struct stat st {};
  if (::fstat(file->Fd, &st) != 0) return 0;
  return static_cast<std::int64_t>(st.st_size);
}

std::int64_t HeadlessPlatform::ReadAt(int handle, std::int64_t offset, void* buffer,
                                      std::int64_t count) {
  const auto held = Held(handle);
  if (held == handles_.end() || offset < 0 || count <= 0) return 0;
  const int fd = held->second.Fd;
  auto* bytes = static_cast<char*>(buffer);
  std::int64_t done = 0;
  while (done < count) {
    const ssize_t got = ::pread(fd, bytes + done, static_cast<size_t>(count - done),
                                static_cast<off_t>(offset + done));
    if (got <= 0) break;
    done += got;
  }
  bytesRead_ += done;
  return done;
}

void HeadlessPlatform::Close(int handle) {
  const auto held = Held(handle);
  if (held == handles_.end()) return;
  ::close(held->second.Fd);
  handles_.erase(held);
}

// ---------------------------------------------------------------- changes

FileResult HeadlessPlatform::WriteFile(const std::string& path, const std::string& bytes,
                                       bool append) {
  WinPath p;
  if (!Absolute(path, p)) return FileResult::NotFound;
  Look(p);
  Target target;
  if (const FileResult r = ResolveTarget(p, target); r != FileResult::Ok) return r;
  if (target.Folder || target.ReadOnly) return FileResult::AccessDenied;
  if (Faulted(FileOp::Create, p)) return FileResult::AccessDenied;
  const bool writeFails = Faulted(FileOp::Write, p);
  const std::string written = writeFails ? bytes.substr(0, bytes.size() / 2) : bytes;
  const bool wrote = HostWrite(target.Host, written, append);
  ++writes_;
  cache_.Changed(HostParent(target.Host));
  if (!wrote) return FileResult::Failed;
  LogChange(append ? "append" : "create", p);
  return writeFails ? FileResult::DiskFull : FileResult::Ok;
}

FileResult HeadlessPlatform::WriteNewFile(const std::string& path, const std::string& bytes) {
  return WriteFile(path, bytes, false);
}

FileResult HeadlessPlatform::AppendToFile(const std::string& path, const std::string& bytes) {
  return WriteFile(path, bytes, true);
}

FileResult HeadlessPlatform::ResolveTransfer(const std::string& from, const std::string& to,
                                             WinPath& source, WinPath& dest,
                                             std::string& sourceHost, Target& target) {
  if (!Absolute(from, source) || !Absolute(to, dest)) return FileResult::NotFound;
  Look(source);
  Look(dest);
  switch (Locate(source, sourceHost)) {
    case HostKind::Missing: return FileResult::NotFound;
    case HostKind::Folder: return FileResult::AccessDenied;
    case HostKind::File: break;
  }
  if (const FileResult r = ResolveTarget(dest, target); r != FileResult::Ok) return r;
  return target.Folder ? FileResult::AccessDenied : FileResult::Ok;
}

FileResult HeadlessPlatform::TargetTakesOver(const std::string& sourceHost,
                                             const Target& target) const {
  // Windows refuses to copy a file onto itself; doing it here would empty it.
  if (HostSameFile(sourceHost, target.Host)) return FileResult::InUse;
  if (target.ReadOnly) return FileResult::AccessDenied;
  if (OpenByProgram(target.Host)) return FileResult::InUse;
  return FileResult::Ok;
}

FileResult HeadlessPlatform::FileCopy(const std::string& from, const std::string& to,
                                      bool overwrite) {
  WinPath source, dest;
  std::string sourceHost;
  Target target;
  if (const FileResult r = ResolveTransfer(from, to, source, dest, sourceHost, target);
      r != FileResult::Ok) {
    return r;
  }
  if (target.Exists) {
    if (!overwrite) return FileResult::Failed;
    if (const FileResult r = TargetTakesOver(sourceHost, target); r != FileResult::Ok) return r;
  }
  if (Faulted(FileOp::Copy, dest, &source)) return FileResult::AccessDenied;
  const bool copied = HostCopy(sourceHost, target.Host);
  ++writes_;
  cache_.Changed(HostParent(target.Host));
  if (!copied) return FileResult::Failed;
  // The copy takes the source's attributes, read-only included.
  HostSetReadOnly(target.Host, HostReadOnly(sourceHost));
  LogChange("copy", dest);
  return FileResult::Ok;
}

FileResult HeadlessPlatform::FileDelete(const std::string& path) {
  WinPath p;
  std::string host;
  if (!Absolute(path, p)) return FileResult::NotFound;
  Look(p);
  switch (Locate(p, host)) {
    case HostKind::Missing: return FileResult::NotFound;
    case HostKind::Folder: return FileResult::AccessDenied;
    case HostKind::File: break;
  }
  if (HostReadOnly(host)) return FileResult::AccessDenied;
  if (OpenByProgram(host)) return FileResult::InUse;
  if (Faulted(FileOp::Delete, p)) return FileResult::InUse;
  const bool deleted = HostDelete(host);
  ++writes_;
  cache_.Changed(HostParent(host));
  if (!deleted) return FileResult::Failed;
  LogChange("delete", p);
  return FileResult::Ok;
}

FileResult HeadlessPlatform::FileReplace(const std::string& from, const std::string& to,
                                         bool replaceOnly) {
  WinPath source, dest;
  std::string sourceHost;
  Target target;
  if (const FileResult r = ResolveTransfer(from, to, source, dest, sourceHost, target);
      r != FileResult::Ok) {
    return r;
  }
  if (!target.Exists && replaceOnly) return FileResult::NotFound;
  if (target.Exists) {
    if (const FileResult r = TargetTakesOver(sourceHost, target); r != FileResult::Ok) return r;
  }
  // A file held open without delete sharing cannot be renamed either.
  if (OpenByProgram(sourceHost)) return FileResult::InUse;
  if (Faulted(FileOp::Copy, dest, &source)) return FileResult::AccessDenied;
  const bool renamed = HostRename(sourceHost, target.Host);
  ++writes_;
  cache_.Changed(HostParent(sourceHost));
  cache_.Changed(HostParent(target.Host));
  if (!renamed) return FileResult::Failed;
  // Logged as what it amounts to: the target holds the new bytes, the
  // source is gone.
  LogChange("copy", dest);
  LogChange("delete", source);
  return FileResult::Ok;
}

FileResult HeadlessPlatform::ResetAttributes(const std::string& path) {
  return WriteAttributes(path, AttributeNormal);
}

bool HeadlessPlatform::ReadAttributes(const std::string& path, std::uint32_t& attributes) {
  WinPath p;
  std::string host;
  if (!Absolute(path, p)) return false;
  Look(p);
  switch (Locate(p, host)) {
    case HostKind::Missing: return false;
    case HostKind::Folder: attributes = 0x10; return true;  // FILE_ATTRIBUTE_DIRECTORY
    case HostKind::File: break;
  }
  attributes = HostReadOnly(host) ? AttributeReadOnly : AttributeNormal;
  return true;
}

FileResult HeadlessPlatform::WriteAttributes(const std::string& path, std::uint32_t attributes) {
  WinPath p;
  std::string host;
  if (!Absolute(path, p)) return FileResult::NotFound;
  Look(p);
  if (Locate(p, host) == HostKind::Missing) return FileResult::NotFound;
  if (Faulted(FileOp::Attrib, p)) return FileResult::AccessDenied;
  if (!HostSetReadOnly(host, (attributes & AttributeReadOnly) != 0)) return FileResult::Failed;
  LogChange("attrib", p);
  return FileResult::Ok;
}

void HeadlessPlatform::PrepareFolder(const std::string& folder) {
  const std::size_t logged = changes_.size();
  const std::int64_t counted = operations_;
  const std::int64_t failAt = failAt_;
  failAt_ = -1;
  MakeFolders(folder);
  changes_.resize(logged);
  operations_ = counted;
  failAt_ = failAt;
}

FileResult HeadlessPlatform::MakeFolders(const std::string& folder) {
  WinPath p;
  if (!Absolute(folder, p)) return FileResult::NotFound;
  std::string host = HostRoot(p.Drive());
  if (HostKindOf(host) != HostKind::Folder) return FileResult::NotFound;
  for (const std::string_view part : p.Parts()) {
    const WinPath made = p.Through(part);
    HostKind kind = HostKind::Missing;
    bool exact = false;
    const std::string found = cache_.Find(host, part, kind, exact);
    if (!found.empty()) {
      host += '/';
      host += found;
      if (kind != HostKind::Folder) return FileResult::Failed;  // a file in the way
      continue;
    }
    if (!ValidWinName(part)) return FileResult::Failed;
    if (Faulted(FileOp::Mkdir, made)) return FileResult::AccessDenied;
    const std::string parent = host;
    host += '/';
    host += part;
    const bool madeFolder = HostMakeFolder(host);
    cache_.Changed(parent);
    if (!madeFolder) return FileResult::Failed;
    LogChange("mkdir", made);
  }
  return FileResult::Ok;
}

}  // namespace pelagrim
