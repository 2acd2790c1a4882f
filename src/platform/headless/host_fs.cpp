#include "platform/headless/host_fs.h"

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "base/ansi_text.h"
#include "base/byte_words.h"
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

/// A name read from a folder: where it and its upper-cased key are in the
/// names' and the keys' buffers (at the same place in both). Head holds the
/// key's first sixteen bytes as two numbers (zeros past its end), so that
/// most comparisons are of numbers: no name holds a zero byte, so a shorter
/// key's zeros order it first, as the bytes would. Names in one folder often
/// share a long start.
struct ListedName {
  std::uint64_t Head[2];
  std::uint32_t At;
  std::uint16_t Size;  // a host name has at most 255 bytes
  ListedKind Kind;
};

constexpr std::size_t kHeadPart = sizeof(std::uint64_t);

}  // namespace

std::vector<std::string> HostNames(const std::string& dir, std::vector<ListedKind>* kinds) {
  std::vector<std::string> names;
  if (kinds != nullptr) kinds->clear();
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return names;
  // The names and their keys go into two buffers rather than a string each,
  // are sorted as an index, and only then made into strings, in order. The
  // buffers and the index are kept for the next folder, unless a huge folder
  // made them huge.
  thread_local std::string spelled;
  thread_local std::string keys;
  thread_local std::vector<ListedName> listed;
  spelled.clear();
  keys.clear();
  listed.clear();
  constexpr std::size_t kUsualNames = 1024, kUsualKeyBytes = 16 * kUsualNames;
  spelled.reserve(kUsualKeyBytes);
  keys.reserve(kUsualKeyBytes);
  listed.reserve(kUsualNames);
  while (const dirent* entry = ::readdir(d)) {
    const std::string_view name(entry->d_name);
    if (!ValidWinName(name)) continue;
    const std::size_t at = keys.size();
    spelled.append(name);
    keys.append(name);
    char* key = keys.data() + at;
    UpperAnsiInto(key, name.size(), key);
    const std::size_t second = std::min(name.size(), kHeadPart);
    const std::uint64_t head[2] = {LeadingBytesNumber(key, name.size()),
                                   LeadingBytesNumber(key + second, name.size() - second)};
    listed.push_back(ListedName{{head[0], head[1]}, static_cast<std::uint32_t>(at),
                                static_cast<std::uint16_t>(name.size()), KindOf(entry->d_type)});
  }
  ::closedir(d);
  const std::string_view allKeys(keys);
  const std::string_view allNames(spelled);
  std::sort(listed.begin(), listed.end(), [&](const ListedName& a, const ListedName& b) {
    if (a.Head[0] != b.Head[0]) return a.Head[0] < b.Head[0];
    if (a.Head[1] != b.Head[1]) return a.Head[1] < b.Head[1];
    const int byKey = allKeys.substr(a.At, a.Size).compare(allKeys.substr(b.At, b.Size));
    if (byKey != 0) return byKey < 0;
    return allNames.substr(a.At, a.Size) < allNames.substr(b.At, b.Size);
  });
  names.reserve(listed.size());
  for (const ListedName& n : listed) names.emplace_back(allNames.substr(n.At, n.Size));
  if (kinds != nullptr) {
    kinds->reserve(listed.size());
    for (const ListedName& n : listed) kinds->push_back(n.Kind);
  }
  constexpr std::size_t kKeptBytes = 1 << 20;
  if (spelled.capacity() + keys.capacity() + listed.capacity() * sizeof(ListedName) > kKeptBytes) {
    std::string().swap(spelled);
    std::string().swap(keys);
    std::vector<ListedName>().swap(listed);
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

bool HostRename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace pelagrim
