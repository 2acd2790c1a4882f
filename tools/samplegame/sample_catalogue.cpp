// A small game for the catalogue's own checks: one file for each way a name,
// a description's lines, an archive member or a damaged archive directory
// changes what the scan catalogues and what the list views show.

#include "samplegame/sample_groups.h"
#include "samplegame/skin_sets.h"

namespace samplegame {
namespace {

const std::string kMembersFar = kSkins + "Members.far";
const std::string kSecondFar = kShared + "Second.far";

Suit OneSkin(const std::string& base, const std::string& bone, const std::string& part) {
  return Suit{Lower(base), 0, 0, {{bone, MeshName(base, part), 0, 0}}};
}

std::string Description(const std::string& base, const std::string& comment,
                        const std::string& lineEnd = "\r\n",
                        const std::string& lastLineEnd = "\r\n") {
  return CmxText(OneSkin(base, "PELVIS", "PELVIS-BODY"), comment, lineEnd, lastLineEnd);
}

/// CMX text of the given lines, each ended by CR LF.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::string TextMesh(const std::string& name, const std::string& texture, int seed) {
  return SknText(SampleMesh(name, texture, {"PELVIS"}, seed));
}

void AddLooseDescriptions(GameTree& t) {
  t.File(kSkins + "B003FAFit_01.cmx", Description("B003FAFit_01", "// playable body"));
  t.File(kSkins + "C001MA_name.cmx",
         CmxText(OneSkin("C001MA_name", "HEAD", "HEAD-HEAD"), "// head"));
  t.File(kSkins + "C003XX_x.cmx", CmxText(OneSkin("C003XX_x", "HEAD", "HEAD-HEAD"), "// no age"));
  t.File(kSkins + "F011MAFit_01.cmx", Description("F011MAFit_01", "// formal"));
  std::vector<std::string> lines = CmxLinesOf(OneSkin("B104MATon_01", "PELVIS", "PELVIS-BODY"),
                                              "// thirteen skins");
  lines[7] = "13";
  t.File(kSkins + "B104MATon_01.cmx", Lines(lines));
  t.File(kSkins + "B106MATwo_01.cmx",
         Lines({"// two skins, twelve lines", "version 300", "0", "1", "b106matwo_01", "0", "0",
                "2", "PELVIS", "xskin-b106matwo_01-PELVIS-BODY", "0", "0"}));
  // No line break after the final "0": rewritten at the scan, in two
  // folders under one name, so the second backup must not replace the first.
  t.File(kSkins + "B111FAUnt_01.cmx", Description("B111FAUnt_01", "// unterminated", "\r\n", ""));
  t.File(kShared + "B111FAUnt_01.cmx",
         Description("B111FAUnt_01", "// unterminated namesake", "\r\n", ""));
  t.File(kShared + "B060MAFit_01.cmx", Description("B060MAFit_01", "// loose beside members"));
  t.File(kSkins + "B032MAFit_01.bcf", BcfSuit(OneSkin("B032MAFit_01", "PELVIS", "PELVIS-BODY")));
}

void AddLooseMeshesAndTextures(GameTree& t) {
  t.File(kSkins + "xskin-b003fafit_01-PELVIS-BODY.skn",
         TextMesh("xskin-b003fafit_01-PELVIS-BODY", "B003FAFitLgt_01", 1));
  t.File(kSkins + "xskin-b003fafit_01-L_HAND-HAND.skn",
         TextMesh("xskin-b003fafit_01-L_HAND-HAND", "B003FAFitLgt_01", 2));
  t.File(kSkins + "B003FAFitLgt_01.bmp", BmpImage(Bitmap{}));
  t.File(kSkins + "b003fafit_01.bmp", BmpImage(Bitmap{}));
  t.File(kTextures + "zz_this_texture_name_is_much_longer_than_fifty_five_characters.bmp",
         BmpImage(Bitmap{}));
}

void AddMembers(GameTree& t) {
  const Place at = InArchive(kMembersFar);
  const std::string bmp = BmpImage(Bitmap{});
  // Passed over by the member filter.
  Put(t, at, "accessories\\hat.bmp", bmp);
  Put(t, at, "Accessories\\xskin-hat-HEAD-HAT.skn", TextMesh("xskin-hat-HEAD-HAT", "hat", 3));
  Put(t, at, "animations\\B070MAFit_01.cmx", Description("B070MAFit_01", "// animation"));
  Put(t, at, "a2o-stand.cmx", Description("a2o_stand", "// animation"));
  Put(t, at, "kitchen.bmp", bmp);
  // Catalogued: a deeper folder part, a sub-path, upper-case extensions.
  Put(t, at, "deep\\accessories\\B071MAFitLgt_01.bmp", bmp);
  Put(t, at, "Skins\\B053FAFit_01.cmx", Description("B053FAFit_01", "// sub-path"));
  Put(t, at, "B051MAFIT_01.CMX", Description("B051MAFit_01", "// upper case"));
  Put(t, at, "B051MAFITLGT_01.BMP", bmp);
  Put(t, at, "XSKIN-B051MAFIT_01-PELVIS-BODY.SKN",
      TextMesh("xskin-b051mafit_01-PELVIS-BODY", "B051MAFitLgt_01", 4));
  Put(t, at, "xskin-b052mafit_01-PELVIS-BODY.bmf",
      BmfMesh(SampleMesh("xskin-b052mafit_01-PELVIS-BODY", "B052MAFitLgt_01", {"PELVIS"}, 5)));
  Put(t, at, "B052MAFit_01.bcf", BcfSuit(OneSkin("B052MAFit_01", "PELVIS", "PELVIS-BODY")));
  Put(t, at, "B051MAFitLgt_01.tga", std::string(18, '\0'));
  // Members that other archives and a loose file repeat.
  Put(t, at, "B060MAFit_01.cmx", Description("B060MAFit_01", "// first member"));
  Put(t, at, "B061MAFit_01.cmx", Description("B061MAFit_01", "// first member"));

  const Place second = InArchive(kSecondFar);
  Put(t, second, "B060MAFit_01.cmx", Description("B060MAFit_01", "// repeated member"));
  Put(t, second, "B061MAFit_01.cmx", Description("B061MAFit_01", "// repeated member"));
  Put(t, second, "B051MAFITLGT_01.BMP", bmp);
}

RawFarEntry Entry(std::int32_t size, std::int32_t offset, const std::string& name) {
  return RawFarEntry{size, size, offset, static_cast<std::int32_t>(name.size()), name};
}

void AddDamagedArchives(GameTree& t) {
  t.RawArchive(kShared + "Empty.far", FarArchive({}), {});
  // The mesh's data lies past the end; the count promises far more entries
  // than the file holds.
  const std::string data(64, 'x');
  const std::string mesh = "xskin-b081mafit_01-PELVIS-BODY.skn";
  const std::string texture = "B080MAFitLgt_01.bmp";
  t.RawArchive(kShared + "Broken.far",
               RawFarArchive(data, 1000, {Entry(8, 16, texture), Entry(64, 1 << 20, mesh)}),
               {texture, mesh});
  t.RawArchive(kShared + "OffsetPast.far",
               RawFarArchive(data, 1, {Entry(8, 16, "B082MAFitLgt_01.bmp")}, 1 << 20),
               {"B082MAFitLgt_01.bmp"});
}

}  // namespace

void AddCatalogue(GameTree& t) {
  AddLooseDescriptions(t);
  AddLooseMeshesAndTextures(t);
  AddMembers(t);
  AddDamagedArchives(t);
}

}  // namespace samplegame
