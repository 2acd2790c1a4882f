/*
 * Does the least work each benchmark phase must do, using plain POSIX and standard-library calls,
 * so that a phase's time can be set beside it. HostPaths maps the program's names for the game's
 * files to host paths once. PlanTextureHeaders uses that map to turn the catalogue's texture
 * entries into a list of reads before any timing, and ReadTextureHeaders carries that list out.
 * PassOverLists and WriteListLines stand in for the phases that only walk the catalogue lists or
 * write a saved list.
 */
#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

#include "base/ansi_text.h"
#include "checks/texture_checks.h"
#include "floor_work.h"

namespace fs = std::filesystem;

namespace bench {

using namespace pelagrim;

HostPaths::HostPaths(const std::string& gameRoot) {
  std::error_code ec;
  // Walks gameRoot once. An iterator error ends the walk quietly and keeps whatever was found up
  // to then.
  for (auto it = fs::recursive_directory_iterator(gameRoot, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    std::string relative = fs::relative(it->path(), gameRoot).string();
    // Keys take the program's form: "skins/b.bmp" becomes "skins\b.bmp", and the folder "skins"
    // becomes "skins\" with its trailing backslash, before UpperAnsi is applied.
    std::replace(relative.begin(), relative.end(), '/', '\\');
    if (it->is_directory()) relative += '\\';
    // emplace keeps the first host path when two host names give the same key.
    paths_.emplace(UpperAnsi(relative), it->path().string());
  }
}

std::string HostPaths::Find(std::string_view relative) const {
  // The lookup passes through UpperAnsi just as the keys did. An unknown name gives an empty path,
  // which then fails to open and is skipped by ReadTextureHeaders.
  const auto it = paths_.find(UpperAnsi(relative));
  return it == paths_.end() ? std::string() : it->second;
}

TexturePlan PlanTextureHeaders(const SkinCatalogue& c, const HostPaths& hosts) {
  TexturePlan plan;
  std::unordered_map<std::string, int> archives;
  for (const BmpEntry& e : c.BmpList) {
    TexturePlan::Read read;
    // A loose texture is read from offset 0 for a full TextureHeaderSize bytes. Entries of any
    // source other than a folder or a far archive are skipped. So are entries in archives for
    // which ArchiveNameContains reports either name.
    if (e.Source == SourceFolder) {
      read.Loose = hosts.Find(e.Location + e.FileName);
      read.Bytes = TextureHeaderSize;
    } else if (e.Source == SourceFarText &&
               !ArchiveNameContains(e.Location, {"EXPANSIONPACK", "TEXTURE"})) {
      // The size is taken before insertion, so indices follow first appearance. Locations A, B, A
      // give indices 0, 1, 0, and Archives holds the host paths of A and B in that order.
      const auto [it, added] = archives.emplace(e.Location, static_cast<int>(archives.size()));
      if (added) plan.Archives.push_back(hosts.Find(e.Location));
      read.Archive = it->second;
      read.Offset = e.FarOffset;
      // A member smaller than TextureHeaderSize is read whole, and a negative FarSize reads
      // nothing.
      read.Bytes = static_cast<std::size_t>(
          std::clamp<std::int64_t>(e.FarSize, 0, static_cast<std::int64_t>(TextureHeaderSize)));
    } else {
      continue;
    }
    plan.Reads.push_back(std::move(read));
  }
  return plan;
}

std::uint64_t ReadTextureHeaders(const TexturePlan& plan) {
  std::vector<int> archives;
  archives.reserve(plan.Archives.size());
  // Each archive is opened once, before the reads. A failed open leaves -1 in its slot.
  for (const std::string& host : plan.Archives) archives.push_back(::open(host.c_str(), O_RDONLY));
  char header[TextureHeaderSize];
  std::uint64_t bytes = 0;
  for (const TexturePlan::Read& r : plan.Reads) {
    // Archive -1 marks a loose file, which is opened and closed around its own read.
    const bool loose = r.Archive < 0;
    const int fd = loose ? ::open(r.Loose.c_str(), O_RDONLY) : archives[r.Archive];
    // Reads whose file could not be opened are skipped and add nothing to the total.
    if (fd < 0) continue;
    // pread carries its own offset, so one archive descriptor serves every member without a seek.
    // A short read counts only the bytes actually got.
    const ssize_t got = ::pread(fd, header, r.Bytes, r.Offset);
    if (got > 0) bytes += static_cast<std::uint64_t>(got);
    if (loose) ::close(fd);
  }
  for (int fd : archives) {
    if (fd >= 0) ::close(fd);
  }
  return bytes;
}

namespace {

template <typename List>
std::size_t UpperEveryName(const List& list) {
  std::size_t bytes = 0;
  // The sum of the lengths of the upper-cased name parts, returned so the work is not dropped as
  // unused.
  for (const auto& e : list) bytes += UpperAnsi(FileNamePart(e.FileName)).size();
  return bytes;
}

/// The lines of a saved list: the name padded to 55 characters, a tab, the
/// game folder and the location.
template <typename List>
void AppendLines(const List& list, std::int8_t playable, std::string& text) {
  constexpr std::size_t kNameWidth = 55;
  for (const auto& e : list) {
    if (e.Playable != playable) continue;
    text += e.FileName;
    // Pads the name to the width: a 10-character name gets 45 spaces. A name of 55 or more
    // characters gets no padding.
    if (e.FileName.size() < kNameWidth) text.append(kNameWidth - e.FileName.size(), ' ');
    text += "\tG:\\";
    text += e.Location;
    text += "\r\n";
  }
}

}  // namespace

std::size_t PassOverLists(const SkinCatalogue& c, unsigned lists) {
  std::size_t bytes = 0;
  if (lists & CmxLists) bytes += UpperEveryName(c.CmxList);
  if (lists & SknLists) bytes += UpperEveryName(c.SknList);
  if (lists & BmpLists) bytes += UpperEveryName(c.BmpList);
  return bytes;
}

// Lines go in the order cmx, skn, bmp. The result is the length of the text built, not the outcome
// of PlainWrite.
std::size_t WriteListLines(const SkinCatalogue& c, std::int8_t playable, const std::string& host) {
  std::string text;
  AppendLines(c.CmxList, playable, text);
  AppendLines(c.SknList, playable, text);
  AppendLines(c.BmpList, playable, text);
  PlainWrite(host, text);
  return text.size();
}

bool PlainWrite(const std::string& host, const std::string& bytes) {
  // O_TRUNC makes each call replace the file's earlier contents.
  const int fd = ::open(host.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const ssize_t written = ::write(fd, bytes.data(), bytes.size());
  // Success needs one write call to take every byte and the close to succeed. A partial write
  // counts as failure.
  return ::close(fd) == 0 && written == static_cast<ssize_t>(bytes.size());
}

}  // namespace bench
