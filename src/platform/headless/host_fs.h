#pragma once
// Thin helpers over the host's POSIX file system, in host paths. The
// read-only attribute of a Windows file is the host file's owner-write bit.

#include <cstdint>
#include <string>
#include <string_view>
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

/// What a folder listing tells of an entry without a stat of it: a file, a
/// folder, something else (a device, a pipe, a socket), or Unknown where it
/// cannot tell (links, file systems that do not say).
enum class ListedKind : unsigned char { Unknown, File, Folder, Other };

/// Names in a host folder that Windows could hold, sorted without regard to
/// letter case (names equal but for case in byte order); kinds, when given,
/// gets what the listing told of each name, in the same order.
std::vector<std::string> HostNames(const std::string& dir,
                                   std::vector<ListedKind>* kinds = nullptr);
/// The order of HostNames: true when a comes before b.
bool HostNameBefore(std::string_view a, std::string_view b);
/// The order of HostNames without regard to case alone: names equal but for
/// case are neither before the other.
bool HostNameBeforeNoCase(std::string_view a, std::string_view b);

bool HostReadAll(const std::string& host, std::string& bytes);
/// Writes bytes, replacing the content or appending; creates the file.
bool HostWrite(const std::string& host, const std::string& bytes, bool append);
/// Copies the content of from over to (created or truncated).
bool HostCopy(const std::string& from, const std::string& to);
bool HostMakeFolder(const std::string& host);
bool HostDelete(const std::string& host);
/// Renames from to to in one step, replacing a file there.
bool HostRename(const std::string& from, const std::string& to);

}  // namespace pelagrim
