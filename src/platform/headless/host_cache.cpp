#include "platform/headless/host_cache.h"

#include <sys/stat.h>

#include "app/ansi_text.h"
#include "platform/headless/win_path.h"

namespace pelagrim {

namespace {

bool Before(const timespec& a, const timespec& b) {
  return a.tv_sec != b.tv_sec ? a.tv_sec < b.tv_sec : a.tv_nsec < b.tv_nsec;
}

bool Same(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

const std::vector<std::string>& HostCache::Names(const std::string& dir) {
  // File times come from the kernel's coarse clock: a folder last changed
  // before this moment gets a later time from any further change, so its
  // listing can be kept until its time moves. One changed within the current
  // tick cannot be told from a later change in the same tick; it is read
  // again at every use until it settles.
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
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
  listing.Settled = Before(st.st_mtim, now);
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
  for (const std::string& candidate : Names(dir)) {
    if (EqualNoCase(candidate, name)) {
      kind = HostKindOf(dir + "/" + candidate);
      return candidate;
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
