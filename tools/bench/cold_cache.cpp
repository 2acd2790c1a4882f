/*
 * Writes back dirty pages, drops the page cache, directory entries and inodes through
 * /proc/sys/vm/drop_caches, then reads the kept file back in whole; CanDropCaches tells beforehand
 * whether this process may write there.
 */
#include "cold_cache.h"

#include <fcntl.h>
#include <unistd.h>

#include <vector>

namespace bench {

namespace {

constexpr char kDropCaches[] = "/proc/sys/vm/drop_caches";

void ReadWhole(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return;
  std::vector<char> buffer(1 << 20);
  while (::read(fd, buffer.data(), buffer.size()) > 0) {
  }
  ::close(fd);
}

}  // namespace

bool CanDropCaches() { return ::geteuid() == 0 && ::access(kDropCaches, W_OK) == 0; }

bool DropCaches(const std::string& keep) {
  ::sync();
  const int fd = ::open(kDropCaches, O_WRONLY);
  if (fd < 0) return false;
  // 3: the page cache, and the directory entries and inodes.
  const bool dropped = ::write(fd, "3", 1) == 1;
  ::close(fd);
  ReadWhole(keep);
  return dropped;
}

}  // namespace bench
