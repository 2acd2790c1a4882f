#include "platform/headless/host_cache.h"

#include <sys/stat.h>

#include "app/ansi_text.h"
#include "platform/headless/win_path.h"

namespace pelagrim {

namespace {

constexpr time_t kSettleSeconds = 2;

bool Before(const timespec& a, const timespec& b) {
  return a.tv_sec != b.tv_sec ? a.tv_sec < b.tv_sec : a.tv_nsec < b.tv_nsec;
}

bool Same(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

const std::vector<HostName>& HostCache::Names(const std::string& dir) {
  // A folder's modification time moves with every entry made, renamed or
  // removed in it, so its listing is kept while the time stays put. A change
  // within the granularity of the file system's times (up to two seconds)
  // may leave the time as it was, so a folder changed as recently as that is
  // read again at every use until it settles.
  timespec settled{};
  ::clock_gettime(CLOCK_REALTIME_COARSE, &settled);
  settled.tv_sec -= kSettleSeconds;
  struct stat st {};
  if (dir.empty() || ::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    listings_.erase(dir);
    return none_;
  }
  Listing& listing = listings_[dir];
  if (listing.Settled && listing.Device == st.st_dev && listing.Inode == st.st_ino &&
      Same(listing.Modified, st.st_mtim)) {
    return listing.Names;
  }
  listing.Names = HostNames(dir);
  listing.Device = st.st_dev;
  listing.Inode = st.st_ino;
  listing.Modified = st.st_mtim;
  listing.Settled = Before(st.st_mtim, settled);
  return listing.Names;
}

std::string HostCache::Find(const std::string& dir, const std::string& name, HostKind& kind,
                            bool& exact) {
  kind = HostKind::Missing;
  exact = false;
  if (!ValidWinName(name)) return "";
  struct stat st {};
  if (::stat((dir + "/" + name).c_str(), &st) == 0) {
    kind = HostKindOfMode(st.st_mode);
    exact = true;
    return name;
  }
  for (const HostName& candidate : Names(dir)) {
    if (EqualNoCase(candidate.Name, name)) {
      kind = HostKindOf(dir + "/" + candidate.Name);
      return candidate.Name;
    }
  }
  return "";
}

const std::string* HostCache::Folder(const std::string& winFolder) const {
  const auto it = folders_.find(winFolder);
  return it == folders_.end() ? nullptr : &it->second;
}

void HostCache::RememberFolder(const std::string& winFolder, const std::string& host) {
  folders_[winFolder] = host;
}

void HostCache::ForgetFolder(const std::string& winFolder) { folders_.erase(winFolder); }

void HostCache::Changed(const std::string& dir) { listings_.erase(dir); }

}  // namespace pelagrim
