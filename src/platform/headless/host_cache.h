#pragma once
// What the headless layer remembers of host folders between calls, so that
// a scan that lists a folder once per pattern and opens every file in it
// reads the folder from the host once and resolves its path once:
// - listings, sorted without regard to case. Where the host tells of
//   changes (inotify), a listing is kept up to date from its folder's change
//   notices, the program's own changes and anyone else's alike, so that
//   moving thousands of files through one folder reads it once. Elsewhere a
//   listing is checked against the folder's modification time at every use
//   and dropped when the program changes the folder;
// - the host folders of Windows folder paths whose every component was
//   spelled exactly as on the host (no other spelling can take their place).

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/headless/host_fs.h"

namespace pelagrim {

class HostCache {
 public:
  HostCache();
  ~HostCache();
  HostCache(const HostCache&) = delete;
  HostCache& operator=(const HostCache&) = delete;

  /// Names in a host folder that Windows could hold, sorted without regard to
  /// letter case (names equal but for case in byte order); empty when dir is
  /// no folder. The reference stays valid until the next call.
  const std::vector<std::string>& Names(const std::string& dir);

  /// Names(dir) with what the listing told of each name, in the same order.
  /// The references stay valid until the next call.
  struct Listed {
    const std::vector<std::string>& Names;
    const std::vector<ListedKind>& Kinds;
  };
  Listed NamesAndKinds(const std::string& dir);

  /// The entry of dir spelled like name and what it is: the exact spelling
  /// wins, else the first match in listing order; "" (Missing) for none.
  /// exact tells which of the two it was.
  std::string Find(const std::string& dir, std::string_view name, HostKind& kind, bool& exact);

  /// The host folder remembered for a Windows folder path; null if none.
  /// The pointer stays valid until that folder is forgotten.
  const std::string* Folder(std::string_view winFolder) const;
  void RememberFolder(std::string_view winFolder, const std::string& host);
  void ForgetFolder(std::string_view winFolder);

  /// The program changed dir (an entry created, written or deleted).
  void Changed(const std::string& dir);

  /// How many times a folder was read from the host.
  std::size_t Reads() const { return reads_; }
  /// True when listings follow their folders' change notices.
  bool Notified() const { return notify_ >= 0; }

 private:
  struct Listing {
    std::vector<std::string> Names;
    std::vector<ListedKind> Kinds;  // of each name, in the same order
    dev_t Device = 0;
    ino_t Inode = 0;
    timespec Modified{};
    bool Settled = false;  // changed long enough before it was read: a later change shows
    int Watch = -1;        // the folder's change notices; -1 for none
  };

  /// Starts the change notices of dir for its listing; false when the host
  /// gives none.
  bool WatchFolder(const std::string& dir, Listing& listing);
  void Unwatch(Listing& listing);
  void Forget(const std::string& dir);
  /// Applies every change notice that has come in.
  void TakeNotices();
  void TakeNotice(int watch, std::uint32_t mask, const char* name);

  std::unordered_map<std::string, Listing> listings_;
  int notify_ = -1;
  std::unordered_map<int, std::string> watched_;  // watch -> folder of its listing
  std::size_t reads_ = 0;
  /// Looks texts up without a string made of them.
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  using Folders = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;
  Folders folders_;
  /// The folder found last: a scan opens the files of one folder in a row.
  mutable const Folders::value_type* lastFolder_ = nullptr;
  std::vector<std::string> none_;
  std::vector<ListedKind> noKinds_;
};

}  // namespace pelagrim
