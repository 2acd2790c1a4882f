#include "base/file_rewrite.h"

#include <vector>

#include "base/ansi_text.h"
#include "base/work_files.h"

namespace pelagrim {

namespace {

constexpr char kTemporaryEnd[] = ".new";

/// A name beside path that nothing uses yet: "name.new", "name (2).new", ...;
/// empty when every one tried is taken.
std::string FreeTemporaryPath(Program& p, const std::string& path) {
  const std::string folder(FolderPart(path));
  const std::string name = std::string(FileNamePart(path)) + kTemporaryEnd;
  constexpr int kMostTries = 1000;
  for (int n = 1; n <= kMostTries; ++n) {
    const std::string candidate = folder + (n == 1 ? name : NumberedName(name, n));
    if (p.Os.PathKind(candidate) == FileKind::Missing) return candidate;
  }
  return "";
}

/// Deletes a temporary file; a scanner or indexer that has just opened the
/// new file may hold it for a moment, so a failed delete is tried once more.
void DeleteTemporary(Program& p, const std::string& temporary) {
  if (p.Os.PathKind(temporary) != FileKind::File) return;
  if (p.Os.FileDelete(temporary) == FileResult::Ok) return;
  constexpr int kPauseMs = 200;
  p.Os.Sleep(kPauseMs);
  p.Os.FileDelete(temporary);
}

/// The name a temporary file of the rewrite was made for: name without
/// ".new" and, when the first choice was taken, without " (n)".
std::vector<std::string> RewrittenNames(const std::string& name) {
  std::vector<std::string> names;
  const std::size_t end = name.size() - (sizeof kTemporaryEnd - 1);
  const std::string stem = name.substr(0, end);
  names.push_back(stem);
  const std::size_t open = stem.rfind(" (");
  if (open != std::string::npos && stem.back() == ')' && open + 3 < stem.size()) {
    const std::string number = stem.substr(open + 2, stem.size() - open - 3);
    if (number.find_first_not_of("0123456789") == std::string::npos) {
      names.push_back(stem.substr(0, open));
    }
  }
  return names;
}

}  // namespace

FileResult RewriteFile(Program& p, const std::string& path, const std::string& bytes,
                       Rewrite how) {
  // A file another program has deleted meanwhile is not made anew.
  if (how == Rewrite::Existing && p.Os.PathKind(path) != FileKind::File) {
    return FileResult::NotFound;
  }
  const std::string temporary = FreeTemporaryPath(p, path);
  if (temporary.empty()) return FileResult::Failed;
  FileResult result = p.Os.WriteNewFile(temporary, bytes);
  ClearedAttributes cleared;
  if (result == FileResult::Ok) {
    if (how != Rewrite::Own) cleared = ClearAttributes(p, path);
    result = p.Os.FileReplace(temporary, path, how == Rewrite::Existing);
  }
  if (result != FileResult::Ok) {
    RestoreAttributes(p, cleared);
    // A partial or unused temporary file is of no use to anyone.
    DeleteTemporary(p, temporary);
  }
  return result;
}

void RemoveLeftoverTemporaries(Program& p, const std::string& folder) {
  const std::string base = WithBackslash(folder);
  for (const std::string& name : p.Os.ListFileNames(base, std::string("*") + kTemporaryEnd)) {
    if (name.size() <= sizeof kTemporaryEnd - 1 ||
        !EqualNoCase(name.substr(name.size() - (sizeof kTemporaryEnd - 1)), kTemporaryEnd)) {
      continue;
    }
    // Only a copy of a file beside it is ours to delete: nothing is lost.
    for (const std::string& rewritten : RewrittenNames(name)) {
      if (p.Os.PathKind(base + rewritten) != FileKind::File) continue;
      if (SameFileBytes(p.Os, base + name, base + rewritten)) {
        p.Os.FileDelete(base + name);
        break;
      }
    }
  }
}

}  // namespace pelagrim
