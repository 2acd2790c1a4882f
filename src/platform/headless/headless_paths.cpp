// Headless file system, the queries: Windows paths resolved onto host
// folders, each component found without regard to letter case.

#include <utility>

#include "app/ansi_text.h"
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

std::string HeadlessPlatform::HostPath(const WinPath& path) const {
  std::string host = HostRoot(path.Drive);
  if (host.empty() || HostKindOf(host) != HostKind::Folder) return "";
  for (const auto& part : path.Parts) {
    const std::string found = HostFind(host, part);
    if (found.empty()) return "";
    host += "/" + found;
  }
  return host;
}

FileResult HeadlessPlatform::ResolveTarget(const WinPath& path, Target& target) const {
  target = Target{};
  if (path.IsRoot()) {
    target.Host = HostRoot(path.Drive);
    if (HostKindOf(target.Host) != HostKind::Folder) return FileResult::NotFound;
    target.Exists = target.Folder = true;
    return FileResult::Ok;
  }
  const std::string parent = HostPath(path.Parent());
  if (parent.empty() || HostKindOf(parent) != HostKind::Folder) return FileResult::NotFound;
  const std::string& name = path.Parts.back();
  if (!ValidWinName(name)) return FileResult::Failed;
  const std::string found = HostFind(parent, name);
  target.Host = parent + "/" + (found.empty() ? name : found);
  const HostKind kind = HostKindOf(target.Host);
  target.Exists = kind != HostKind::Missing;
  target.Folder = kind == HostKind::Folder;
  target.ReadOnly = target.Exists && HostReadOnly(target.Host);
  return FileResult::Ok;
}

FileKind HeadlessPlatform::PathKind(const std::string& path) {
  WinPath p;
  if (!Absolute(path, p)) return FileKind::Missing;
  switch (HostKindOf(HostPath(p))) {
    case HostKind::File: return FileKind::File;
    case HostKind::Folder: return FileKind::Folder;
    case HostKind::Missing: break;
  }
  return FileKind::Missing;
}

std::vector<DirEntry> HeadlessPlatform::ListFolder(const std::string& folder,
                                                   const std::string& pattern) {
  std::vector<DirEntry> entries;
  WinPath p;
  if (!Absolute(folder, p)) return entries;
  const std::string host = HostPath(p);
  if (HostKindOf(host) != HostKind::Folder) return entries;
  for (const auto& name : HostNames(host)) {
    if (!ListingMatch(pattern, name)) continue;
    const std::string item = host + "/" + name;
    const HostKind kind = HostKindOf(item);
    if (kind == HostKind::Missing) continue;  // dangling links, devices
    DirEntry entry;
    entry.Name = name;
    entry.IsFolder = kind == HostKind::Folder;
    entry.ReadOnly = !entry.IsFolder && HostReadOnly(item);
    entry.Size = entry.IsFolder ? 0 : HostSize(item);
    entries.push_back(entry);
  }
  return entries;
}

bool HeadlessPlatform::SetReadOnly(const std::string& path) {
  WinPath p;
  if (!Absolute(path, p)) return false;
  const std::string host = HostPath(p);
  return HostKindOf(host) == HostKind::File && HostSetReadOnly(host, true);
}

FileKind HeadlessPlatform::ReadWholeFile(const std::string& path, std::string& bytes) {
  bytes.clear();
  WinPath p;
  if (!Absolute(path, p)) return FileKind::Missing;
  const std::string host = HostPath(p);
  switch (HostKindOf(host)) {
    case HostKind::Folder: return FileKind::Folder;
    case HostKind::File: return HostReadAll(host, bytes) ? FileKind::File : FileKind::Missing;
    case HostKind::Missing: break;
  }
  return FileKind::Missing;
}

}  // namespace pelagrim
