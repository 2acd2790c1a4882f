#include "base/file_rewrite.h"

#include "base/ansi_text.h"
#include "base/work_files.h"

namespace pelagrim {

namespace {

/// A name beside path that nothing uses yet: "name.new", "name (2).new", ...;
/// empty when every one tried is taken.
std::string FreeTemporaryPath(Program& p, const std::string& path) {
  const std::string folder(FolderPart(path));
  const std::string name = std::string(FileNamePart(path)) + ".new";
  constexpr int kMostTries = 1000;
  for (int n = 1; n <= kMostTries; ++n) {
    const std::string candidate = folder + (n == 1 ? name : NumberedName(name, n));
    if (p.Os.PathKind(candidate) == FileKind::Missing) return candidate;
  }
  return "";
}

}  // namespace

FileResult RewriteFile(Program& p, const std::string& path, const std::string& bytes) {
  const std::string temporary = FreeTemporaryPath(p, path);
  if (temporary.empty()) return FileResult::Failed;
  FileResult result = p.Os.WriteNewFile(temporary, bytes);
  if (result == FileResult::Ok) {
    if (p.Os.PathKind(path) == FileKind::File) p.Os.ResetAttributes(path);
    result = p.Os.FileCopy(temporary, path, true);
  }
  // A partial temporary file is of no use to anyone.
  if (p.Os.PathKind(temporary) == FileKind::File) p.Os.FileDelete(temporary);
  return result;
}

}  // namespace pelagrim
