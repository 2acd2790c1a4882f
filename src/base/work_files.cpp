/*
 * Copies a file into a work folder without overwriting a different file. CopyIntoWorkFolder tries
 * the plain name, then the " (2)", " (3)" forms from NumberedName, and uses SameFileBytes to
 * decide whether a namesake may be replaced.
 */
#include "base/work_files.h"

#include <algorithm>

#include "base/ansi_text.h"
#include "base/byte_reader.h"
#include "base/file_bytes.h"

namespace pelagrim {

namespace {

/// Enough numbered names for any folder; past it the copy gives up rather
/// than loop.
constexpr int kMaxNumber = 100000;

}  // namespace

std::string NumberedName(const std::string& name, int n) {
  const std::string suffix = " (" + Decimal(n) + ")";
  // rfind takes the last dot, so "a.tar.bmp" with n 2 becomes "a.tar (2).bmp", and "readme"
  // becomes "readme (2)".
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return name + suffix;
  return name.substr(0, dot) + suffix + name.substr(dot);
}

bool SameFileBytes(Platform& os, const std::string& a, const std::string& b) {
  OpenedFile fa(os, a), fb(os, b);
  if (!fa.IsOpen() || !fb.IsOpen()) return false;
  const ByteReader ra = fa.Bytes(), rb = fb.Bytes();
  // When the sizes differ, neither file is read. Equal sizes are compared in 64 KiB chunks,
  // stopping at the first failed read or difference.
  if (ra.Size != rb.Size) return false;
  constexpr std::int64_t kChunk = 1 << 16;
  std::string ca, cb;
  for (std::int64_t at = 0; at < ra.Size; at += kChunk) {
    const std::int64_t n = std::min(kChunk, ra.Size - at);
    if (!ReadRange(ra, at, n, ca) || !ReadRange(rb, at, n, cb) || ca != cb) return false;
  }
  return true;
}

WorkCopy CopyIntoWorkFolder(Program& p, const std::string& from, const std::string& folder,
                            const std::string& name) {
  WorkCopy copy;
  const std::string target = WithBackslash(folder);
  p.Os.MakeFolders(target);
  for (int n = 1; n <= kMaxNumber; ++n) {
    const std::string candidate = n == 1 ? name : NumberedName(name, n);
    const std::string path = target + candidate;
    const FileKind kind = p.Os.PathKind(path);
    // A folder cannot be replaced by a file, so the next number is tried.
    if (kind == FileKind::Folder) continue;
    // An identical earlier copy loses nothing when it is replaced.
    if (kind == FileKind::File && !SameFileBytes(p.Os, from, path)) continue;
    copy.Result = p.Os.FileCopy(from, path, true);
    // Only an existing namesake gets a second try after its attributes are reset.
    if (copy.Result == FileResult::AccessDenied && kind == FileKind::File) {
      p.Os.ResetAttributes(path);
      copy.Result = p.Os.FileCopy(from, path, true);
    }
    copy.Name = candidate;
    return copy;
  }
  // Once every number up to kMaxNumber is taken, Result stays Failed and Name stays empty.
  return copy;
}

}  // namespace pelagrim
