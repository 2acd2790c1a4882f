#pragma once
// What the headless layer remembers of host folders between calls, so that
// a scan that lists a folder once per pattern and opens every file in it
// reads the folder from the host once and resolves its path once:
// - listings, sorted without regard to case, checked against the folder's
//   modification time at every use and dropped when the program changes
//   the folder;
// - the host folders of Windows folder paths whose every component was
//   spelled exactly as on the host (no other spelling can take their place).

#include <sys/types.h>

#include <ctime>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/headless/host_fs.h"

namespace pelagrim {

class HostCache {
 public:
  /// Names in a host folder that Windows could hold, sorted without regard to
  /// letter case (names equal but for case in byte order); empty when dir is
  /// no folder. The reference stays valid until the next call.
  const std::vector<HostName>& Names(const std::string& dir);

  /// The entry of dir spelled like name and what it is: the exact spelling
  /// wins, else the first match in listing order; "" (Missing) for none.
  /// exact tells which of the two it was.
  std::string Find(const std::string& dir, const std::string& name, HostKind& kind, bool& exact);

  /// The host folder remembered for a Windows folder path; null if none.
  const std::string* Folder(const std::string& winFolder) const;
  void RememberFolder(const std::string& winFolder, const std::string& host);
  void ForgetFolder(const std::string& winFolder);

  /// The program changed dir (an entry created, written or deleted).
  void Changed(const std::string& dir);

 private:
  struct Listing {
    std::vector<HostName> Names;
    dev_t Device = 0;
    ino_t Inode = 0;
    timespec Modified{};
    bool Settled = false;  // changed long enough before it was read: a later change shows
  };

  std::unordered_map<std::string, Listing> listings_;
  std::unordered_map<std::string, std::string> folders_;
  std::vector<HostName> none_;
};

}  // namespace pelagrim
