// The blank face icon check: a loose, playable head description none of
// whose skins hangs on the bone "HEAD" gives a blank face icon in the game.
// The repair writes "HEAD" as the bone of the head mesh.

#include <algorithm>
#include <string>

#include "base/text_lines.h"
#include "base/ui_helpers.h"
#include "base/ui_ids.h"
#include "catalogue/classify.h"
#include "catalogue/description_files.h"
#include "catalogue/list_views.h"
#include "checks/check_support.h"
#include "checks/checks.h"
#include "checks/description_repair.h"
#include "formats/cmx_text.h"

namespace pelagrim {

namespace {

constexpr std::size_t kSkinCountLine = 8;

bool HasHeadBone(const CmxEntry& entry) {
  for (const SkinPair& skin : SkinPairs(entry.BoneSkins, entry.SkinCount)) {
    // The game wants the bone name exactly as written here.
    if (skin.Bone == "HEAD") return true;
  }
  return false;
}

/// Puts "HEAD" on the line before the first line naming a HEAD-HEAD mesh
/// (the bone of that skin). False when there is no such line.
bool PutHeadBone(std::vector<std::string>& lines) {
  const auto mesh = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("HEAD-HEAD") != std::string::npos;
  });
  if (mesh == lines.end() || mesh == lines.begin()) return false;
  *(mesh - 1) = "HEAD";
  return true;
}

/// Skin count and skins of the entry from the rewritten file in CmxLines.
void RefreshEntry(const std::vector<std::string>& lines, CmxEntry& entry) {
  const std::int32_t number =
      lines.size() >= kSkinCountLine ? LeadingNumber(lines[kSkinCountLine - 1]) : 0;
  // The count field is a byte: only the low byte of the number is kept.
  entry.SkinCount = static_cast<std::int8_t>(static_cast<std::uint8_t>(number & 0xFF));
  entry.BoneSkins = BoneSkinsOf(lines, entry.SkinCount);
}

/// Repairs the description's file. True when the file was rewritten.
bool RepairBlankFace(Program& p, CmxEntry& entry) {
  const std::string path = p.St.GameFolder + entry.Location + entry.FileName;
  if (!CmxTextReader(p, path)) return false;
  // The viewer may still show the description as it was.
  p.Os.ClearLines(CmxTextList);
  std::vector<std::string>& lines = p.St.Buffers.CmxLines;
  if (!PutHeadBone(lines)) return false;
  if (!BackUpAndRewrite(p, path, entry.FileName)) return false;
  if (CmxTextReader(p, path)) RefreshEntry(p.St.Buffers.CmxLines, entry);
  return true;
}

}  // namespace

void BlankFaceCheck(Program& p) {
  ProgramState& st = p.St;
  CheckState& c = st.Check;
  SkinCatalogue& catalogue = st.Catalogue;
  StartCheck(p, static_cast<std::size_t>(std::max(catalogue.HeadCount, 0)));
  c.CurrentRowKind = RowWarning;
  c.FixedCount = 0;
  const std::size_t size = catalogue.CmxList.size();
  const std::size_t first = static_cast<std::size_t>(std::max(catalogue.FirstHeadIndex, 0));
  const std::size_t after =
      std::min(static_cast<std::size_t>(std::max(catalogue.AfterHeadsIndex, 0)), size);
  for (std::size_t i = first; catalogue.HeadCount > 0 && i < after; ++i) {
    CmxEntry& entry = catalogue.CmxList[i];
    ShowHeadCounters(p);
    UpdateProgress(p, ProgressBar);
    st.ProgressValue += 1.0f;
    if (entry.Playable == 0 || entry.Source != SourceFolder || HasHeadBone(entry)) continue;
    const bool fixed = c.FixBlankFaces == 1 && RepairBlankFace(p, entry);
    AddCmxRow(p, entry);
    if (!fixed) continue;
    c.FixedCount += 1;
    AddProblemRow(p, RowInformation, "- FIXED", "");
    AddSeparatorRow(p);
  }
  EndProgress(p);
}

}  // namespace pelagrim
