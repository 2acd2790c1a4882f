#include "platform/headless/host_fs.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "base/ansi_text.h"
#include "platform/headless/win_path.h"

namespace pelagrim {

HostKind HostKindOf(const std::string& host) {
  struct stat st {};
  if (host.empty() || ::stat(host.c_str(), &st) != 0) return HostKind::Missing;
  return HostKindOfMode(st.st_mode);
}

HostKind HostKindOfMode(unsigned mode) {
  if (S_ISDIR(mode)) return HostKind::Folder;
  return S_ISREG(mode) ? HostKind::File : HostKind::Missing;
}

bool HostReadOnly(const std::string& host) {
  struct stat st {};
  return ::stat(host.c_str(), &st) == 0 && (st.st_mode & S_IWUSR) == 0;
}

bool HostSetReadOnly(const std::string& host, bool readOnly) {
  struct stat st {};
  if (::stat(host.c_str(), &st) != 0) return false;
  mode_t mode = st.st_mode & 07777;
  mode = readOnly ? (mode & ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH)) : (mode | S_IWUSR);
  return ::chmod(host.c_str(), mode) == 0;
}

std::int64_t HostSize(const std::string& host) {
  struct stat st {};
  if (::stat(host.c_str(), &st) != 0) return 0;
  return static_cast<std::int64_t>(st.st_size);
}

bool HostSameFile(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

namespace {

ListedKind KindOf(unsigned char type) {
  switch (type) {
    case DT_REG: return ListedKind::File;
    case DT_DIR: return ListedKind::Folder;
    case DT_LNK:
    case DT_UNKNOWN: return ListedKind::Unknown;
    default: return ListedKind::Other;
  }
}

}  // namespace

std::vector<std::string> HostNames(const std::string& dir, std::vector<ListedKind>* kinds) {
  std::vector<std::string> found;
  std::vector<ListedKind> foundKinds;
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) {
    if (kinds != nullptr) kinds->clear();
    return found;
  }
  while (const dirent* entry = ::readdir(d)) {
    if (!ValidWinName(entry->d_name)) continue;
    found.emplace_back(entry->d_name);
    foundKinds.push_back(KindOf(entry->d_type));
  }
  ::closedir(d);
  // Keys are made once per name rather than once per comparison.
  std::vector<std::string> keys;
  keys.reserve(found.size());
  for (const std::string& name : found) keys.push_back(UpperAnsi(name));
  std::vector<std::size_t> order(found.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const int byKey = keys[a].compare(keys[b]);
    return byKey != 0 ? byKey < 0 : found[a] < found[b];
  });
  std::vector<std::string> names;
  names.reserve(found.size());
  for (std::size_t i : order) names.push_back(std::move(found[i]));
  if (kinds != nullptr) {
    kinds->clear();
    kinds->reserve(found.size());
    for (std::size_t i : order) kinds->push_back(foundKinds[i]);
  }
  return names;
}

namespace {

/// Compares the upper-cased names: below, at or above 0.
int CompareNoCase(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto ua = static_cast<unsigned char>(UpperAnsi(a[i]));
    const auto ub = static_cast<unsigned char>(UpperAnsi(b[i]));
    if (ua != ub) return ua < ub ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

bool HostNameBefore(std::string_view a, std::string_view b) {
  const int byKey = CompareNoCase(a, b);
  return byKey != 0 ? byKey < 0 : a < b;
}

bool HostNameBeforeNoCase(std::string_view a, std::string_view b) {
  return CompareNoCase(a, b) < 0;
}

bool HostReadAll(const std::string& host, std::string& bytes) {
  std::ifstream in(host, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool HostWrite(const std::string& host, const std::string& bytes, bool append) {
  std::ofstream out(host, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return !out.fail();
}

bool HostCopy(const std::string& from, const std::string& to) {
  std::ifstream in(from, std::ios::binary);
  if (!in) return false;
  std::ofstream out(to, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  std::vector<char> chunk(1 << 16);
  while (in) {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    out.write(chunk.data(), in.gcount());
  }
  out.close();
  return !in.bad() && !out.fail();
}

bool HostMakeFolder(const std::string& host) { return ::mkdir(host.c_str(), 0777) == 0; }

bool HostDelete(const std::string& host) { return ::unlink(host.c_str()) == 0; }

}  // namespace pelagrim
