#include "platform/headless/host_cache.h"

#include <sys/stat.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/inotify.h>
#endif

#include <algorithm>
#include <cstring>

#include "base/ansi_text.h"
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

#if defined(__linux__)
constexpr std::uint32_t kNamesChanged = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
constexpr std::uint32_t kFolderGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED;
#endif

/// Adds a name a notice told of, or takes what came in under a name already
/// there (moved over it); a notice tells folders from the rest only.
void InsertName(std::vector<std::string>& names, std::vector<ListedKind>& kinds,
                std::string_view name, bool folder) {
  if (!ValidWinName(name)) return;
  const auto at = std::lower_bound(names.begin(), names.end(), name, HostNameBefore);
  const auto index = at - names.begin();
  const ListedKind kind = folder ? ListedKind::Folder : ListedKind::Unknown;
  if (at != names.end() && *at == name) {
    kinds[static_cast<std::size_t>(index)] = kind;
    return;
  }
  kinds.insert(kinds.begin() + index, kind);
  names.emplace(at, name);
}

void EraseName(std::vector<std::string>& names, std::vector<ListedKind>& kinds,
               std::string_view name) {
  const auto at = std::lower_bound(names.begin(), names.end(), name, HostNameBefore);
  if (at == names.end() || *at != name) return;
  kinds.erase(kinds.begin() + (at - names.begin()));
  names.erase(at);
}

}  // namespace

HostCache::HostCache() {
#if defined(__linux__)
  notify_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
#endif
}

HostCache::~HostCache() {
  if (notify_ >= 0) ::close(notify_);
}

bool HostCache::WatchFolder(const std::string& dir, Listing& listing) {
#if defined(__linux__)
  if (notify_ < 0) return false;
  const int watch = ::inotify_add_watch(notify_, dir.c_str(), kNamesChanged | kFolderGone | IN_ONLYDIR);
  if (watch < 0) return false;
  // One folder reached by two paths has one watch: its notices would have to
  // keep two listings, so the second is checked by its time instead.
  const auto [it, added] = watched_.emplace(watch, dir);
  if (!added && it->second != dir) return false;
  listing.Watch = watch;
  return true;
#else
  (void)dir;
  (void)listing;
  return false;
#endif
}

void HostCache::Unwatch(Listing& listing) {
#if defined(__linux__)
  if (listing.Watch < 0) return;
  ::inotify_rm_watch(notify_, listing.Watch);
  watched_.erase(listing.Watch);
  listing.Watch = -1;
#else
  (void)listing;
#endif
}

void HostCache::Forget(const std::string& dir) {
  const auto it = listings_.find(dir);
  if (it == listings_.end()) return;
  Unwatch(it->second);
  listings_.erase(it);
}

void HostCache::TakeNotices() {
#if defined(__linux__)
  if (notify_ < 0 || watched_.empty()) return;
  alignas(inotify_event) char buffer[16 * 1024];
  for (;;) {
    const ssize_t got = ::read(notify_, buffer, sizeof buffer);
    if (got <= 0) return;  // none waiting
    for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= got;) {
      inotify_event e;
      std::memcpy(&e, buffer + at, sizeof e);
      const char* name = buffer + at + sizeof(inotify_event);
      TakeNotice(e.wd, e.mask, e.len > 0 ? name : "");
      at += static_cast<ssize_t>(sizeof(inotify_event) + e.len);
    }
  }
#endif
}

void HostCache::TakeNotice(int watch, std::uint32_t mask, const char* name) {
#if defined(__linux__)
  if ((mask & IN_Q_OVERFLOW) != 0) {
    // Notices were lost: every listing they kept is read again.
    std::vector<std::string> dirs;
    for (const auto& [w, dir] : watched_) dirs.push_back(dir);
    for (const std::string& dir : dirs) Forget(dir);
    return;
  }
  const auto folder = watched_.find(watch);
  if (folder == watched_.end()) return;
  const auto it = listings_.find(folder->second);
  if (it == listings_.end() || it->second.Watch != watch) return;
  if ((mask & kFolderGone) != 0) {
    Forget(folder->second);
  } else if ((mask & (IN_CREATE | IN_MOVED_TO)) != 0) {
    InsertName(it->second.Names, it->second.Kinds, name, (mask & IN_ISDIR) != 0);
  } else if ((mask & (IN_DELETE | IN_MOVED_FROM)) != 0) {
    EraseName(it->second.Names, it->second.Kinds, name);
  }
#else
  (void)watch;
  (void)mask;
  (void)name;
#endif
}

const std::vector<std::string>& HostCache::Names(const std::string& dir) {
  return NamesAndKinds(dir).Names;
}

HostCache::Listed HostCache::NamesAndKinds(const std::string& dir) {
  // A folder's modification time moves with every entry made, renamed or
  // removed in it, so its listing is kept while the time stays put. A change
  // within the granularity of the file system's times (up to two seconds)
  // may leave the time as it was, so a folder changed as recently as that is
  // read again at every use until it settles.
  timespec settled{};
  ::clock_gettime(CLOCK_REALTIME_COARSE, &settled);
  settled.tv_sec -= kSettleSeconds;
  TakeNotices();
  struct stat st {};
  if (dir.empty() || ::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    Forget(dir);
    return {none_, noKinds_};
  }
  Listing& listing = listings_[dir];
  const bool sameFolder = listing.Device == st.st_dev && listing.Inode == st.st_ino;
  // A listing kept by its folder's notices is as the folder is now.
  if (listing.Watch >= 0 && sameFolder) return {listing.Names, listing.Kinds};
  if (listing.Settled && sameFolder && Same(listing.Modified, st.st_mtim)) {
    return {listing.Names, listing.Kinds};
  }
  // The notices start before the folder is read, so no change falls between.
  Unwatch(listing);
  WatchFolder(dir, listing);
  listing.Names = HostNames(dir, &listing.Kinds);
  ++reads_;
  listing.Device = st.st_dev;
  listing.Inode = st.st_ino;
  listing.Modified = st.st_mtim;
  listing.Settled = Before(st.st_mtim, settled);
  return {listing.Names, listing.Kinds};
}

std::string HostCache::Find(const std::string& dir, std::string_view name, HostKind& kind,
                            bool& exact) {
  kind = HostKind::Missing;
  exact = false;
  if (!ValidWinName(name)) return "";
  struct stat st {};
  std::string host;
  host.reserve(dir.size() + 1 + name.size());
  host.append(dir).append(1, '/').append(name);
  if (::stat(host.c_str(), &st) == 0) {
    kind = HostKindOfMode(st.st_mode);
    exact = true;
    return std::string(name);
  }
  // Names equal but for case stand together, the first in listing order first.
  const std::vector<std::string>& names = Names(dir);
  const auto it = std::lower_bound(names.begin(), names.end(), name, HostNameBeforeNoCase);
  if (it == names.end() || !EqualNoCase(*it, name)) return "";
  kind = HostKindOf(dir + "/" + *it);
  return *it;
}

const std::string* HostCache::Folder(std::string_view winFolder) const {
  if (lastFolder_ != nullptr && lastFolder_->first == winFolder) return &lastFolder_->second;
  const auto it = folders_.find(winFolder);
  if (it == folders_.end()) return nullptr;
  lastFolder_ = &*it;
  return &it->second;
}

void HostCache::RememberFolder(std::string_view winFolder, const std::string& host) {
  // Entries stay where they are as the map grows, so lastFolder_ holds.
  const auto it = folders_.find(winFolder);
  if (it != folders_.end()) {
    it->second = host;
  } else {
    folders_.emplace(winFolder, host);
  }
}

void HostCache::ForgetFolder(std::string_view winFolder) {
  const auto it = folders_.find(winFolder);
  if (it == folders_.end()) return;
  if (lastFolder_ == &*it) lastFolder_ = nullptr;
  folders_.erase(it);
}

void HostCache::Changed(const std::string& dir) {
  // A listing kept by notices learns of the change from its notice.
  const auto it = listings_.find(dir);
  if (it != listings_.end() && it->second.Watch < 0) listings_.erase(it);
}

}  // namespace pelagrim
