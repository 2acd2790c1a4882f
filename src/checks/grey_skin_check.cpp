// The grey skin check: a mesh name whose body-part suffix (such as
// PELVIS-BODY or HEAD-HEAD at its end) holds lower-case letters gives an
// all-grey skin in the game. The repair upper-cases the description.

#include <string>
#include <string_view>

#include "base/ansi_text.h"
#include "base/ui_helpers.h"
#include "base/ui_ids.h"
#include "catalogue/description_files.h"
#include "catalogue/list_views.h"
#include "checks/check_support.h"
#include "checks/checks.h"
#include "checks/description_repair.h"
#include "formats/cmx_text.h"

namespace pelagrim {

namespace {

/// Lines 1 to 5, with the suit name, keep their letters.
constexpr std::size_t kFirstUpperLine = 6;
/// The dash of a leading "xskin-", which never starts the body-part suffix.
constexpr std::size_t kPrefixDash = 6;

}  // namespace

bool GreySkinMesh(std::string_view mesh) {
  const std::size_t last = mesh.rfind('-');
  if (last == std::string_view::npos) return false;
  const std::size_t previous = last == 0 ? std::string_view::npos : mesh.rfind('-', last - 1);
  // Positions below are 0-based; the dash of "xskin-" is at index 5.
  const bool previousCounts = previous != std::string_view::npos && previous + 1 > kPrefixDash;
  const std::size_t split = previousCounts ? previous : last;
  const std::string upper = UpperAnsi(mesh);
  if (upper.find("BODY", split) == std::string::npos &&
      upper.find("HEAD-HEAD", split) == std::string::npos) {
    return false;
  }
  const std::string_view suffix = mesh.substr(split + 1);
  return suffix != UpperAnsi(suffix);
}

namespace {

/// Upper-cases the description's file from line 6 on. True when rewritten.
bool RepairGreySkin(Program& p, CmxEntry& entry) {
  const std::string path = p.St.GameFolder + entry.Location + entry.FileName;
  if (!CmxTextReader(p, path)) return false;
  std::vector<std::string>& lines = p.St.Buffers.CmxLines;
  for (std::size_t i = kFirstUpperLine - 1; i < lines.size(); ++i) lines[i] = UpperAnsi(lines[i]);
  if (!BackUpAndRewrite(p, path, entry.FileName)) return false;
  entry.BoneSkins = UpperAnsi(entry.BoneSkins);
  return true;
}

}  // namespace

void GreySkinCheck(Program& p) {
  ProgramState& st = p.St;
  CheckState& c = st.Check;
  BlockList<CmxEntry>& list = st.Catalogue.CmxList;
  StartCheck(p, list.size());
  c.CurrentRowKind = RowGreySkin;
  c.CmxProblemCount = 0;
  c.FixedCount = 0;
  for (CmxEntry& entry : list) {
    st.ProgressValue += 1.0f;
    UpdateProgress(p, ProgressBar);
    ShowCmxCounters(p);
    if (entry.Source != SourceFolder || entry.Playable == 0) continue;
    int offending = 0;
    for (const SkinPair& skin : SkinPairs(entry.BoneSkins, entry.SkinCount)) {
      if (!GreySkinMesh(skin.Mesh)) continue;
      AddCmxRow(p, entry);
      c.CmxProblemCount += 1;
      offending += 1;
    }
    if (offending == 0 || c.FixGreySkins != 1 || !RepairGreySkin(p, entry)) continue;
    c.FixedCount += offending;
    AddProblemRow(p, RowInformation, "  FIXED!", "");
    AddSeparatorRow(p);
  }
  EndProgress(p);
}

}  // namespace pelagrim
