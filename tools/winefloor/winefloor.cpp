// winefloor: the floor of the start-up under Wine. Lists each folder the
// scan visits once and reads exactly the bytes the scan must read, with the
// ANSI file calls the Windows program makes (FindFirstFileA, CreateFileA,
// SetFilePointerEx and ReadFile), and prints how long that took.
//
// Usage: winefloor GAMEFOLDER
// Prints "floor: X s (F folders listed once, N files opened, R reads, B MB)".
//
// What is read: loose descriptions (.cmx) whole; loose meshes (.skn) up to
// the end of their second line; of each archive (.far) the directory
// position, the directory in one piece, the head of each mesh member (512
// bytes, then twice as many while its second line or second string runs
// past, never past the member), leaving out the members the scan passes
// over by name; at the end the last mesh member of the whole scan, its
// archive opened once more. Textures are not opened.

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "floor_rules.h"

namespace {

struct Count {
  std::uint64_t Folders = 0;
  std::uint64_t Files = 0;
  std::uint64_t Reads = 0;
  std::uint64_t Bytes = 0;
};

using floor_rules::HasExtension;
using floor_rules::HeadIn;
using floor_rules::Int32At;
using floor_rules::LowerEquals;
using floor_rules::LowerStarts;
using floor_rules::ScannedFolders;

/// Members the scan passes over by name: those in an "accessories" or
/// "animations" folder, with a '-' as fifth character, or starting with
/// "ac", "ad" or "ki".
bool PassedOver(std::string_view name) {
  const std::size_t slash = name.rfind('\\');
  const std::string_view folder = slash == std::string_view::npos ? "" : name.substr(0, slash + 1);
  if (LowerEquals(folder, "accessories\\") || LowerEquals(folder, "animations\\")) return true;
  const std::string_view file = slash == std::string_view::npos ? name : name.substr(slash + 1);
  if (file.size() > 4 && file[4] == '-') return true;
  return LowerStarts(file, "ac") || LowerStarts(file, "ad") || LowerStarts(file, "ki");
}

class Reader {
 public:
  explicit Reader(Count& count) : count_(count) {}

  void File(const std::string& path, void (Reader::*how)()) {
    path_ = &path;
    file_ = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file_ == INVALID_HANDLE_VALUE) return;
    ++count_.Files;
    LARGE_INTEGER size;
    size_ = GetFileSizeEx(file_, &size) ? size.QuadPart : 0;
    (this->*how)();
    CloseHandle(file_);
  }

  void WholeFile() { At(0, size_); }

  /// Reads until the second line has ended (or the file has).
  void TwoLines() {
    constexpr std::int64_t kStep = 4096;
    int ends = 0;
    for (std::int64_t at = 0; ends < 2; at += kStep) {
      const std::int64_t got = At(at, kStep);
      for (std::int64_t i = 0; i < got && ends < 2; ++i) ends += buffer_[i] == '\n';
      if (got < kStep) return;
    }
  }

  void Archive() {
    if (At(12, 4) != 4) return;
    const std::int64_t directory = Int32At(buffer_.data());
    if (directory < 0 || directory >= size_) return;
    const std::int64_t size = At(directory, size_ - directory);
    const std::vector<char> listing(buffer_.begin(), buffer_.begin() + size);
    if (size < 4) return;
    const std::int32_t members = Int32At(listing.data());
    bool lastHere = false;
    std::size_t at = 4;
    for (std::int32_t i = 0; i < members && at + 16 <= listing.size(); ++i) {
      const std::int32_t memberSize = Int32At(listing.data() + at);
      const std::int32_t offset = Int32At(listing.data() + at + 8);
      const auto length = static_cast<std::size_t>(Int32At(listing.data() + at + 12));
      at += 16;
      if (at + length > listing.size()) break;
      const std::string_view name(listing.data() + at, length);
      at += length;
      const bool text = HasExtension(name, ".skn");
      if (PassedOver(name) || (!text && !HasExtension(name, ".bmf"))) continue;
      lastHere = true;
      lastOffset_ = -1;
      if (offset < 0 || memberSize <= 0 || offset > size_ - memberSize) continue;
      if (MemberHead(offset, memberSize, text)) {
        lastOffset_ = offset;
        lastSize_ = memberSize;
      }
    }
    if (lastHere) lastArchive_ = *path_;
  }

  /// The program keeps the last mesh member of the scan whole.
  void LastMesh() {
    if (lastOffset_ >= 0) File(lastArchive_, &Reader::LastMember);
  }

 private:
  /// Reads count bytes at offset into the buffer as the program does: one
  /// seek, then ReadFile until done or short. The bytes read.
  std::int64_t At(std::int64_t offset, std::int64_t count) {
    if (count <= 0) return 0;
    if (static_cast<std::int64_t>(buffer_.size()) < count) buffer_.resize(count);
    LARGE_INTEGER position;
    position.QuadPart = offset;
    if (!SetFilePointerEx(file_, position, nullptr, FILE_BEGIN)) return 0;
    std::int64_t total = 0;
    while (total < count) {
      const auto chunk = static_cast<DWORD>(std::min<std::int64_t>(count - total, 1 << 24));
      DWORD read = 0;
      ++count_.Reads;
      if (!ReadFile(file_, buffer_.data() + total, chunk, &read, nullptr) || read == 0) break;
      total += read;
    }
    count_.Bytes += static_cast<std::uint64_t>(total);
    return total;
  }

  /// Reads a mesh member's first 512 bytes, then twice as many each time
  /// until its first two lines or strings are in, or the member is. False
  /// when a read comes up short.
  bool MemberHead(std::int64_t offset, std::int64_t size, bool text) {
    head_.clear();
    for (std::int64_t window = std::min<std::int64_t>(512, size);;
         window = std::min(window * 2, size)) {
      const std::int64_t want = window - static_cast<std::int64_t>(head_.size());
      const std::int64_t got = At(offset + static_cast<std::int64_t>(head_.size()), want);
      head_.append(buffer_.data(), static_cast<std::size_t>(got));
      if (got < want) return false;
      if (window == size || HeadIn(head_, text)) return true;
    }
  }

  void LastMember() { At(lastOffset_, lastSize_); }

  Count& count_;
  const std::string* path_ = nullptr;  // the file open
  std::string lastArchive_;             // the archive of the last mesh member
  std::int64_t lastOffset_ = -1;        // -1: none, or it could not be read
  std::int64_t lastSize_ = 0;
  HANDLE file_ = INVALID_HANDLE_VALUE;
  std::int64_t size_ = 0;
  std::vector<char> buffer_ = std::vector<char>(1 << 16);
  std::string head_;
};

Count FloorReads(const std::string& root) {
  Count count;
  Reader reader(count);
  std::vector<std::string> names;
  for (const std::string& folder : ScannedFolders(root, '\\')) {
    WIN32_FIND_DATAA data;
    const HANDLE find = FindFirstFileA((folder + "*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) continue;
    ++count.Folders;
    names.clear();
    do {
      if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) names.emplace_back(data.cFileName);
    } while (FindNextFileA(find, &data));
    FindClose(find);
    for (const std::string& name : names) {
      if (HasExtension(name, ".cmx")) reader.File(folder + name, &Reader::WholeFile);
      if (HasExtension(name, ".skn")) reader.File(folder + name, &Reader::TwoLines);
      if (HasExtension(name, ".far")) reader.File(folder + name, &Reader::Archive);
    }
  }
  reader.LastMesh();
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: winefloor GAMEFOLDER\n");
    return 2;
  }
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  const Count count = FloorReads(argv[1]);
  QueryPerformanceCounter(&end);
  const double seconds =
      static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
  std::printf("floor: %.3f s (%llu folders listed once, %llu files opened, %llu reads, %.1f MB)\n",
              seconds, static_cast<unsigned long long>(count.Folders),
              static_cast<unsigned long long>(count.Files),
              static_cast<unsigned long long>(count.Reads), static_cast<double>(count.Bytes) / 1e6);
  return count.Folders > 0 ? 0 : 1;
}
