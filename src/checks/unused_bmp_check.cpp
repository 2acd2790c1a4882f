// The unused texture check: a playable texture is used only when some skin
// description carries its skin key (for a child body texture, also the
// unisex child key). Keys are looked up in a set built once per run.

#include <string>
#include <unordered_set>

#include "app/ansi_text.h"
#include "catalogue/skin_naming.h"
#include "checks/check_support.h"
#include "checks/checks.h"
#include "checks/texture_checks.h"

namespace pelagrim {

namespace {

/// Playable loose textures and playable members of archives other than the
/// game's own pack, texture and deluxe archives.
bool Examined(const BmpEntry& e, ArchiveFilter& gameArchives) {
  if (e.Playable == 0) return false;
  if (e.Source == SourceFolder) return true;
  return e.Source == SourceFarText && !gameArchives.Contains(e.Location);
}

/// Every skin key of the catalogued descriptions, moved away or not.
std::unordered_set<std::string> DescriptionKeys(const std::vector<CmxEntry>& list) {
  std::unordered_set<std::string> keys;
  keys.reserve(list.size());
  for (const CmxEntry& e : list) keys.insert(e.SkinKey);
  return keys;
}

}  // namespace

void UnusedBmpCheck(Program& p) {
  CheckState& c = p.St.Check;
  const std::unordered_set<std::string> keys = DescriptionKeys(p.St.Catalogue.CmxList);
  const auto described = [&keys](std::string_view key) {
    return keys.count(std::string(key)) != 0;
  };
  ArchiveFilter gameArchives({"EXPANSIONPACK", "TEXTURE", "DELUXE"});
  VisitTextures(p, [&](BmpEntry& e) {
    if (!Examined(e, gameArchives) || TextureKeyUsed(FileNamePart(e.FileName), described)) return;
    ++c.BmpProblemCount;
    AddProblemRow(p, RowInformation, e.FileName, e.Location);
    if (c.RemoveUnusedBmps == 1) MoveTextureOut(p, e, "Unused BMP Files\\");
  });
}

}  // namespace pelagrim
