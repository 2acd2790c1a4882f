/*
 * Lists each scanned folder with opendir and readdir, then reads its files by extension through
 * one Reader, which adds folders, opened files, read calls and bytes to the FloorCount it shares
 * with FloorReads. Descriptions are read whole, loose meshes up to their second line, and archives
 * by header, directory and the heads of mesh members. Every read goes through At, so failed and
 * empty reads count as calls too.
 */
#include "floor_reads.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "floor_rules.h"

namespace {

using floor_rules::HasExtension;
using floor_rules::HeadIn;
using floor_rules::Int32At;
using floor_rules::ScannedFolders;

class Reader {
 public:
  // The buffer starts at 64 KiB and At grows it for larger reads; it never shrinks.
  explicit Reader(FloorCount& count) : count_(count), buffer_(1 << 16) {}

  /// Reads count bytes at offset into the buffer; the bytes read.
  std::size_t At(int fd, off_t offset, std::size_t count) {
    if (buffer_.size() < count) buffer_.resize(count);
    // pread leaves the file position alone, so the lseek in Archive does not disturb later reads.
    const ssize_t got = ::pread(fd, buffer_.data(), count, offset);
    ++count_.Reads;
    if (got <= 0) return 0;
    count_.Bytes += static_cast<std::uint64_t>(got);
    return static_cast<std::size_t>(got);
  }
  const char* Data() const { return buffer_.data(); }

  void WholeFile(int fd) {
    for (off_t at = 0;;) {
      const std::size_t got = At(fd, at, buffer_.size());
      // A short read is taken as the end; a 128 KiB file costs three reads: 64 KiB, 64 KiB and an
      // empty one.
      if (got < buffer_.size()) return;
      at += static_cast<off_t>(got);
    }
  }

  /// Reads until the second line has ended (or the file has).
  void TwoLines(int fd) {
    int ends = 0;
    for (off_t at = 0; ends < 2;) {
      const std::size_t got = At(fd, at, 4096);
      // Newlines are counted only up to two, and a short block ends the read even with fewer than
      // two lines.
      for (std::size_t i = 0; i < got && ends < 2; ++i) ends += buffer_[i] == '\n';
      if (got < 4096) return;
      at += static_cast<off_t>(got);
    }
  }

  void Archive(int fd) {
    // Bytes 12 to 15 hold the directory's offset, little-endian as Int32At reads it.
    if (At(fd, 12, 4) != 4) return;
    const off_t directory = Int32At(Data());
    const off_t end = ::lseek(fd, 0, SEEK_END);
    if (directory < 0 || directory >= end) return;
    // The directory is read up to the end of the file in one call, the buffer growing to fit it.
    const std::size_t size = At(fd, directory, static_cast<std::size_t>(end - directory));
    // Copied out because MemberHead reuses buffer_ and would overwrite the directory.
    const std::vector<char> listing(buffer_.begin(), buffer_.begin() + static_cast<long>(size));
    if (size < 4) return;
    const std::int32_t members = Int32At(listing.data());
    std::size_t at = 4;
    // Each entry takes 16 bytes, its size at 0, offset at 8 and name length at 12, followed by the
    // name; the loop stops at the first entry that does not fit.
    for (std::int32_t i = 0; i < members && at + 16 <= size; ++i) {
      const std::int32_t memberSize = Int32At(listing.data() + at);
      const std::int32_t offset = Int32At(listing.data() + at + 8);
      const auto length = static_cast<std::size_t>(Int32At(listing.data() + at + 12));
      at += 16;
      if (at + length > size) return;
      const std::string_view name(listing.data() + at, length);
      at += length;
      const bool text = HasExtension(name, ".skn");
      // Only .skn members (text) and .bmf members (binary) of positive size are read.
      if ((text || HasExtension(name, ".bmf")) && memberSize > 0) {
        count_.MeshMemberBytes += static_cast<std::uint64_t>(memberSize);
        MemberHead(fd, offset, static_cast<std::size_t>(memberSize), text);
      }
    }
  }

  /// Reads a mesh member's first 512 bytes and then twice as many each time
  /// until its first two lines (text) or strings (binary) are in, or the
  /// member is.
  void MemberHead(int fd, off_t offset, std::size_t size, bool text) {
    std::string head;
    // The window doubles up to the member's size, e.g. 512, 1024, 2048, 3000 for 3000 bytes, and
    // each read fetches only the bytes beyond head.
    for (std::size_t window = std::min<std::size_t>(512, size);;
         window = std::min(window * 2, size)) {
      const std::size_t got = At(fd, offset + static_cast<off_t>(head.size()), window - head.size());
      head.append(Data(), got);
      count_.MeshHeadBytes += got;
      if (head.size() < window || window == size || HeadIn(head, text)) return;
    }
  }

  // Only files that open are counted; how selects the way of reading them.
  void File(const std::string& path, void (Reader::*how)(int)) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return;
    ++count_.Files;
    (this->*how)(fd);
    ::close(fd);
  }

 private:
  FloorCount& count_;
  std::vector<char> buffer_;
};

}  // namespace

FloorCount FloorReads(const std::string& gameRoot) {
  FloorCount count;
  Reader reader(count);
  std::vector<std::string> names;
  for (const std::string& folder : ScannedFolders(gameRoot, '/')) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) continue;
    ++count.Folders;
    // The names are gathered and the folder is closed before any file is read.
    names.clear();
    while (const dirent* entry = ::readdir(dir)) {
      // Only entries that readdir reports as regular files are kept; a file system that reports
      // DT_UNKNOWN yields no names.
      if (entry->d_type == DT_REG) names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    for (const std::string& name : names) {
      // HasExtension needs a name longer than its extension, so a bare ".cmx" is passed over.
      if (HasExtension(name, ".cmx")) reader.File(folder + name, &Reader::WholeFile);
      if (HasExtension(name, ".skn")) reader.File(folder + name, &Reader::TwoLines);
      if (HasExtension(name, ".far")) reader.File(folder + name, &Reader::Archive);
    }
  }
  return count;
}
