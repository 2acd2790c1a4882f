/*
 * Copies a skin description file into BackupFolder, then rewrites it with CmxLines; the rewrite is
 * tried only after the copy succeeds.
 */
#include "checks/description_repair.h"

#include "base/file_rewrite.h"
#include "base/work_files.h"
#include "formats/cmx_text.h"

namespace pelagrim {

bool BackUpAndRewrite(Program& p, const std::string& path, std::string_view fileName) {
  const WorkCopy backup = CopyIntoWorkFolder(p, path, p.St.BackupFolder, std::string(fileName));
  if (backup.Result != FileResult::Ok) return false;
  return RewriteFile(p, path, JoinCmxText(p.St.Buffers.CmxLines), Rewrite::Existing) ==
         FileResult::Ok;
}

}  // namespace pelagrim
