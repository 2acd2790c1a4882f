/*
 * Maps a file name to the viewed kind its extension names, or Other.
 */
#include "formats/file_kinds.h"

#include <string>

#include "base/ansi_text.h"

namespace pelagrim {

ViewedKind KindOfName(std::string_view name) {
  // Only the last dot counts, so "old.bmp.cmx" is Cmx; ext keeps the dot, and lowering lets ".BMP"
  // match.
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return ViewedKind::Other;
  const std::string ext = LowerAnsi(name.substr(dot));
  if (ext == ".bmp") return ViewedKind::Bmp;
  if (ext == ".cmx") return ViewedKind::Cmx;
  if (ext == ".bcf") return ViewedKind::Bcf;
  if (ext == ".skn") return ViewedKind::Skn;
  if (ext == ".bmf") return ViewedKind::Bmf;
  return ViewedKind::Other;
}

}  // namespace pelagrim
