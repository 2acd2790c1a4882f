// Headless file system, the queries: Windows paths resolved onto host
// folders, each component found without regard to letter case.

#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "base/ansi_text.h"
#include "platform/headless/headless_files_internal.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/host_fs.h"

namespace pelagrim {

HeadlessPlatform::HeadlessPlatform(HeadlessConfig config, Transcript& transcript)
    : config_(std::move(config)), out_(transcript) {
  std::string cwd = config_.CurrentFolder;
  if (cwd.empty()) cwd = std::string(FolderPart(config_.ProgramPath));
  ParseWinPath(cwd, WinPath{}, cwd_);
}

bool HeadlessPlatform::Absolute(const std::string& path, WinPath& out) const {
  return ParseWinPath(path, cwd_, out);
}

std::string HeadlessPlatform::HostRoot(char drive) const {
  const auto it = config_.Drives.find(drive);
  return it == config_.Drives.end() ? std::string() : it->second;
}

bool HeadlessPlatform::ParentHost(const WinPath& path, std::string& host, bool& remembered) const {
  const std::string_view key = path.ParentText();
  if (const std::string* known = cache_.Folder(key)) {
    remembered = true;
    host = *known;
    return true;
  }
  remembered = false;
  host = HostRoot(path.Drive());
  if (host.empty() || HostKindOf(host) != HostKind::Folder) {
    host.clear();
    return false;
  }
  bool allExact = true;
  const std::vector<std::string_view> parts = path.Parts();
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    HostKind kind = HostKind::Missing;
    bool exact = false;
    const std::string found = cache_.Find(host, parts[i], kind, exact);
    if (kind != HostKind::Folder) {
      host.clear();
      return false;
    }
    host += '/';
    host += found;
    allExact = allExact && exact;
  }
  // A folder found by its exact spelling stays found so: no other spelling
  // can win over it. Others are looked up again through the listings.
  if (allExact) cache_.RememberFolder(key, host);
  return true;
}

HostKind HeadlessPlatform::Locate(const WinPath& path, std::string& host) const {
  host.clear();
  if (path.IsRoot()) {
    host = HostRoot(path.Drive());
    const HostKind kind = HostKindOf(host);
    if (kind != HostKind::Folder) host.clear();
    return host.empty() ? HostKind::Missing : kind;
  }
  bool remembered = false;
  if (!ParentHost(path, host, remembered)) return HostKind::Missing;
  HostKind kind = HostKind::Missing;
  bool exact = false;
  const std::string found = cache_.Find(host, path.Name(), kind, exact);
  if (found.empty()) {
    if (remembered && HostKindOf(host) != HostKind::Folder) {
      // The remembered folder was moved or removed behind the program's back.
      cache_.ForgetFolder(path.ParentText());
      return Locate(path, host);
    }
    host.clear();
    return HostKind::Missing;
  }
  host += '/';
  host += found;
  return kind;
}

FileResult HeadlessPlatform::ResolveTarget(const WinPath& path, Target& target) const {
  target = Target{};
  if (path.IsRoot()) {
    if (Locate(path, target.Host) != HostKind::Folder) return FileResult::NotFound;
    target.Exists = target.Folder = true;
    return FileResult::Ok;
  }
  bool remembered = false;
  std::string parent;
  if (!ParentHost(path, parent, remembered)) return FileResult::NotFound;
  if (remembered && HostKindOf(parent) != HostKind::Folder) {
    cache_.ForgetFolder(path.ParentText());
    return ResolveTarget(path, target);
  }
  const std::string_view name = path.Name();
  if (!ValidWinName(name)) return FileResult::Failed;
  HostKind kind = HostKind::Missing;
  bool exact = false;
  const std::string found = cache_.Find(parent, name, kind, exact);
  target.Host = parent + "/";
  if (found.empty()) {
    target.Host += name;
  } else {
    target.Host += found;
  }
  target.Exists = kind != HostKind::Missing;
  target.Folder = kind == HostKind::Folder;
  target.ReadOnly = target.Exists && HostReadOnly(target.Host);
  return FileResult::Ok;
}

FileKind HeadlessPlatform::PathKind(const std::string& path) {
  WinPath p;
  std::string host;
  if (!Absolute(path, p)) return FileKind::Missing;
  Look(p);
  switch (Locate(p, host)) {
    case HostKind::File: return FileKind::File;
    case HostKind::Folder: return FileKind::Folder;
    case HostKind::Missing: break;
  }
  return FileKind::Missing;
}

namespace {

/// Stats names in one host folder, opening the folder at the first name.
class FolderStats {
 public:
  explicit FolderStats(const std::string& host) : host_(host) {}
  ~FolderStats() {
    if (dir_ >= 0) ::close(dir_);
  }
  FolderStats(const FolderStats&) = delete;
  FolderStats& operator=(const FolderStats&) = delete;

  /// False when the name is gone or the folder cannot be opened.
  bool Of(const std::string& name, struct stat& st) {
    if (dir_ < 0) dir_ = ::open(host_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return dir_ >= 0 && ::fstatat(dir_, name.c_str(), &st, 0) == 0;
  }

 private:
  const std::string& host_;
  int dir_ = -1;
};

}  // namespace

std::vector<DirEntry> HeadlessPlatform::ListFolder(const std::string& folder,
                                                   const std::string& pattern) {
  std::vector<DirEntry> entries;
  WinPath p;
  std::string host;
  if (!Absolute(folder, p) || Locate(p, host) != HostKind::Folder) return entries;
  FolderStats stats(host);
  const ListingMatcher matches(pattern);
  for (const std::string& name : cache_.Names(host)) {
    if (!matches(name)) continue;
    struct stat st {};
    if (!stats.Of(name, st)) continue;  // gone since it was listed
    const HostKind kind = HostKindOfMode(st.st_mode);
    if (kind == HostKind::Missing) continue;  // dangling links, devices
    DirEntry entry;
    entry.Name = name;
    entry.IsFolder = kind == HostKind::Folder;
    entry.ReadOnly = !entry.IsFolder && (st.st_mode & S_IWUSR) == 0;
    entry.Size = entry.IsFolder ? 0 : static_cast<std::int64_t>(st.st_size);
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<std::string> HeadlessPlatform::ListFileNames(const std::string& folder,
                                                         const std::string& pattern) {
  std::vector<std::string> names;
  WinPath p;
  std::string host;
  if (!Absolute(folder, p) || Locate(p, host) != HostKind::Folder) return names;
  FolderStats stats(host);
  const ListingMatcher matches(pattern);
  const HostCache::Listed listed = cache_.NamesAndKinds(host);
  // Where the files are in the listing, so that their names are copied
  // into a list made once at its size.
  std::vector<std::uint32_t>& files = listedFiles_;
  files.clear();
  for (std::size_t i = 0; i < listed.Names.size(); ++i) {
    const std::string& name = listed.Names[i];
    if (!matches(name)) continue;
    // The listing tells files from folders; only links and entries the
    // listing could not tell are looked at, so that a link to a file counts
    // as the file and a dangling one is left out.
    bool file = listed.Kinds[i] == ListedKind::File;
    if (listed.Kinds[i] == ListedKind::Unknown) {
      struct stat st {};
      file = stats.Of(name, st) && HostKindOfMode(st.st_mode) == HostKind::File;
    }
    if (file) files.push_back(static_cast<std::uint32_t>(i));
  }
  names.reserve(files.size());
  for (const std::uint32_t i : files) names.push_back(listed.Names[i]);
  return names;
}

bool HeadlessPlatform::SetReadOnly(const std::string& path) {
  WinPath p;
  std::string host;
  if (!Absolute(path, p)) return false;
  return Locate(p, host) == HostKind::File && HostSetReadOnly(host, true);
}

FileKind HeadlessPlatform::ReadWholeFile(const std::string& path, std::string& bytes) {
  bytes.clear();
  WinPath p;
  std::string host;
  if (!Absolute(path, p)) return FileKind::Missing;
  switch (Locate(p, host)) {
    case HostKind::Folder: return FileKind::Folder;
    case HostKind::File: return HostReadAll(host, bytes) ? FileKind::File : FileKind::Missing;
    case HostKind::Missing: break;
  }
  return FileKind::Missing;
}

}  // namespace pelagrim
