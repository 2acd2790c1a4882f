/*
 * Writes the files of a generated game folder under a host root and records each written file in a
 * Manifest the caller owns. Loose files go straight to disk through WriteHost; archive members
 * wait in pending_, keyed by archive path, with order_ holding each archive once in order of first
 * mention, until Flush or Finish packs them with FarArchive and writes them through RawArchive.
 * Member skin names are counted only when their archive is flushed, so the manifest is complete
 * only after Finish.
 */
#include "samplegame/game_tree.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace samplegame {

namespace fs = std::filesystem;

bool IsSkinFileName(const std::string& name) {
  const auto dot = name.rfind('.');
  // A backslash after the last dot means the dot sits in a folder part, so "a.b\\file" does not
  // match; the extension is compared case-insensitively, so "B051MAFIT_01.CMX" counts.
  if (dot == std::string::npos || name.find('\\', dot) != std::string::npos) return false;
  std::string ext = name.substr(dot + 1);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == "cmx" || ext == "bcf" || ext == "skn" || ext == "bmf" || ext == "bmp";
}

std::string GameTree::HostPath(const std::string& path) const {
  std::string host = path;
  // Under root "/tmp/g", "Skins\\a.cmx" becomes "/tmp/g/Skins/a.cmx".
  std::replace(host.begin(), host.end(), '\\', '/');
  return root_ + "/" + host;
}

bool GameTree::WriteHost(const std::string& path, const std::string& bytes, bool readOnly) {
  const fs::path host(HostPath(path));
  std::error_code ec;
  // Errors from creating folders or changing permissions are not reported here; a failure surfaces
  // when the stream fails below.
  fs::create_directories(host.parent_path(), ec);
  // A read-only file from an earlier run is replaced all the same.
  if (fs::exists(host, ec)) {
    fs::permissions(host, fs::perms::owner_write, fs::perm_options::add, ec);
  }
  std::ofstream out(host, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // Checked after close so that a failure while flushing the data counts too.
  if (!out) {
    error_ = "cannot write " + host.string();
    return false;
  }
  if (readOnly) {
    // The owner-write bit off is what the headless layer shows as read-only.
    fs::permissions(host, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove, ec);
  }
  // The manifest keeps the relative backslash path, and only files that were written.
  manifest_.Files.push_back({path, bytes.size(), readOnly, {}});
  return true;
}

bool GameTree::File(const std::string& path, const std::string& bytes, bool readOnly) {
  if (IsSkinFileName(path)) ++manifest_.SkinFiles;
  return WriteHost(path, bytes, readOnly);
}

void GameTree::Member(const std::string& archive, const std::string& name,
                      const std::string& bytes) {
  // An archive enters order_ once, with its first member.
  if (!pending_.count(archive)) order_.push_back(archive);
  pending_[archive].push_back({name, bytes});
}

bool GameTree::RawArchive(const std::string& path, const std::string& bytes,
                          const std::vector<std::string>& memberNames) {
  if (!WriteHost(path, bytes, false)) return false;
  // back() is the entry WriteHost has just appended.
  manifest_.Files.back().Members = memberNames;
  ++manifest_.Archives;
  return true;
}

bool GameTree::Folder(const std::string& path) {
  std::error_code ec;
  fs::create_directories(HostPath(path), ec);
  return !ec;
}

bool GameTree::Flush(const std::string& archive) {
  const auto it = pending_.find(archive);
  if (it == pending_.end()) return true;
  std::vector<std::string> names;
  for (const FarMemberBytes& m : it->second) {
    names.push_back(m.Name);
    if (IsSkinFileName(m.Name)) ++manifest_.SkinFiles;
  }
  const bool ok = RawArchive(archive, FarArchive(it->second), names);
  pending_.erase(it);
  // The archive must leave order_ as well, or Finish would keep meeting it at the front and never
  // advance.
  order_.erase(std::find(order_.begin(), order_.end(), archive));
  return ok;
}

bool GameTree::Finish() {
  while (!order_.empty()) {
    // Flush removes the front archive; the first failure stops the loop and leaves later archives
    // pending.
    if (!Flush(order_.front())) return false;
  }
  return true;
}

}  // namespace samplegame
