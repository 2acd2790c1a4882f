#pragma once
// Thin helpers over the host's POSIX file system, in host paths. The
// read-only attribute of a Windows file is the host file's owner-write bit.

#include <cstdint>
#include <string>
#include <vector>

namespace pelagrim {

enum class HostKind { Missing, File, Folder };

HostKind HostKindOf(const std::string& host);
/// The kind of a host entry from the st_mode of its stat.
HostKind HostKindOfMode(unsigned mode);
/// True when the owner-write bit is clear.
bool HostReadOnly(const std::string& host);
bool HostSetReadOnly(const std::string& host, bool readOnly);
std::int64_t HostSize(const std::string& host);
/// True when both name the same existing file (links and aliases included).
bool HostSameFile(const std::string& a, const std::string& b);

/// A name in a host folder with what the listing told of it: File or
/// Folder, Missing for anything else (devices, pipes, sockets). Known is
/// false where the listing could not tell (links, some file systems): a
/// stat must.
struct HostName {
  std::string Name;
  HostKind Kind = HostKind::Missing;
  bool Known = false;
};

/// Names in a host folder that Windows could hold, sorted without regard to
/// letter case (names equal but for case in byte order).
std::vector<HostName> HostNames(const std::string& dir);

bool HostReadAll(const std::string& host, std::string& bytes);
/// Writes bytes, replacing the content or appending; creates the file.
bool HostWrite(const std::string& host, const std::string& bytes, bool append);
/// Copies the content of from over to (created or truncated).
bool HostCopy(const std::string& from, const std::string& to);
bool HostMakeFolder(const std::string& host);
bool HostDelete(const std::string& host);

}  // namespace pelagrim
