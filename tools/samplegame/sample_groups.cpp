/*
 * Writes the content of each sample-game group into a GameTree. It uses the skin_sets helpers for
 * healthy body and head sets, single descriptions, meshes and textures, and a Place that is either
 * a loose folder or a member path inside a named archive. Most groups pair one kind of fault with
 * the healthy files around it: missing meshes, odd line ends, bad bitmaps, unused textures, shared
 * skin keys, duplicates across archives, read-only files and high-byte names. The archive paths at
 * the top are shared by several groups, so their members gather in the same archive files.
 */
#include "samplegame/sample_groups.h"

#include "samplegame/skin_sets.h"

namespace samplegame {
namespace {

// Archive paths used by more than one group. AddHealthy, AddBadBmp, AddUnused, AddReplacement and
// AddHighBytes all add members to kSharedFar or kDeluxeFar.
const std::string kCustomFar = kSkins + "CustomSkins.far";
const std::string kSharedFar = kShared + "ExpansionShared.far";
const std::string kDeluxeFar = kDeluxe + "Deluxe.far";
const std::string kPackFar = kPack + "ExpansionPack.far";
const std::string kTexturesFar = kTextures + "Textures.far";

void PutBitmap(GameTree& t, const Place& at, const std::string& name, Bitmap b,
               bool readOnly = false) {
  // Encodes the Bitmap with BmpImage and writes it at the Place, loose or as an archive member.
  Put(t, at, name, BmpImage(b), readOnly);
}

// Only the size and bit depth are set. A negative height, as in Picture(64, -64), asks for a
// top-down picture.
Bitmap Picture(int width, int height, int bits = 8) {
  Bitmap b;
  b.Width = width;
  b.Height = height;
  b.BitsPerPixel = bits;
  return b;
}

/// A description file given as raw text.
void PutCmxText(GameTree& t, const std::string& path, const std::string& text,
                bool readOnly = false) {
  // The path includes the folder, so the file is always written loose.
  t.File(path, text, readOnly);
}

// One PELVIS skin whose mesh is MeshName(base, "PELVIS-BODY"); the suit name is the lower-case
// base, and the two numeric fields are zero.
Suit BodySuit(const std::string& base) {
  return Suit{Lower(base), 0, 0, {{"PELVIS", MeshName(base, "PELVIS-BODY"), 0, 0}}};
}

/// A one-skin body description whose skin count line says count.
std::string WithSkinCount(const std::string& base, const std::string& count) {
  // Index 7 is the skin count line, matching the raw texts below: comment, "version 300", 0, 1,
  // name, 0, 0, count. WithSkinCount(x, "13") therefore claims thirteen skins while holding the
  // lines of one. Every line, the last included, ends in CR LF.
  std::vector<std::string> lines = CmxLinesOf(BodySuit(base), "// skin count " + count);
  lines[7] = count;
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

}  // namespace

void AddHealthy(GameTree& t) {
  // A body with three tones and an accessory, a head set, and a child body, all loose.
  PutBodySet(t, Loose(kSkins), {"B001MAFit", "01", {"Lgt", "Med", "Drk"}, "glasses001", true, 1});
  PutHeadSet(t, Loose(kSkins), {"C001MA", "casual", 2});
  PutBodySet(t, Loose(kSkins), {"B003MCCHD", "01", {"Lgt"}, "", true, 3});
  // A unisex child body whose textures are named for boys and girls.
  PutDescription(t, Loose(kSkins), "B004UCCHD_01", BodySuit("B004UCCHD_01"));
  PutMesh(t, Loose(kSkins), MeshName("B004UCCHD_01", "PELVIS-BODY"), "B004UCCHDLgt_01", {"PELVIS"},
          4);
  PutTexture(t, Loose(kSkins), "B004FCCHDLgt_01.bmp", 4);
  PutTexture(t, Loose(kSkins), "b004mcchdlgt_01.bmp", 5);

  PutBodySet(t, InArchive(kSharedFar, "Skins\\", true),
             {"B002FAFat", "01", {"Lgt", "Drk"}, "", true, 6});
  PutHeadSet(t, InArchive(kSharedFar, "Skins\\", true), {"C002FA", "formal", 7});
  PutBodySet(t, InArchive(kDeluxeFar), {"B005FASkn", "01", {"Lgt"}, "scarf005", true, 8});
  PutBodySet(t, InArchive(kPackFar, "", true), {"B020MAFit", "01", {"Lgt"}, "", true, 9});
  PutHeadSet(t, InArchive(PackFolder(4) + "SkinsBuy\\Buy.far"), {"C021FC", "pigtails", 10});

  const Place clothes = Loose(PackFolder(2) + "Skins\\");
  PutBodySet(t, clothes, {"S010FAFit", "01", {"Lgt"}, "", true, 11});
  PutBodySet(t, clothes, {"F011MAFit", "01", {"Lgt"}, "", true, 12});
  PutBodySet(t, clothes, {"L012FCCHD", "01", {"Lgt"}, "", true, 13});
  PutBodySet(t, clothes, {"W013MAFat", "01", {"Lgt"}, "", true, 14});
  PutBodySet(t, clothes, {"H014FASkn", "01", {"Lgt"}, "", true, 15});

  // Textures the naming code calls "other": nude, hands and pets.
  for (const char* name : {"NMlgt_x.bmp", "NMlgtnud_x.bmp", "NUchd_body.bmp", "NFchdlgt_x.bmp",
                           "Hlgt.bmp", "Hlgtmal.bmp", "cat_tabby.bmp", "mydog_spots.bmp"}) {
    PutTexture(t, Loose(kTextures), name, 16);
  }
  // Two textures inside Textures.far; the second uses the key of the loose head set C001MA.
  PutTexture(t, InArchive(kTexturesFar), "B022MAFitLgt_01.bmp", 17);
  PutTexture(t, InArchive(kTexturesFar), "C001MADrk_casual.bmp", 18);
}

void AddArchives(GameTree& t) {
  // One archive mixes members the filter must drop, members it must keep despite unusual spelling,
  // and extensions it ignores.
  const std::string mixed = kShared + "Skins\\Mixed.far";
  const Place at = InArchive(mixed);
  // Skipped by the member filter.
  Put(t, at, "accessories\\xskin-hat-HEAD-HAT.skn", SknText(SampleMesh("hat", "hat", {"HEAD"}, 1)));
  Put(t, at, "Accessories\\hat.bmp", BmpImage(Picture(16, 16)));
  Put(t, at, "animations\\a2o-stand.cmx", CmxText(BodySuit("a2o_stand"), "// animation"));
  // The same animation description both inside a folder part and at the archive's top level.
  Put(t, at, "a2o-stand.cmx", CmxText(BodySuit("a2o_stand"), "// animation"));
  Put(t, at, "adult-skeleton.cmx", CmxText(BodySuit("adult"), "// skeleton"));
  Put(t, at, "kitchen.bmp", BmpImage(Picture(16, 16)));
  // Kept: a deeper folder part, upper-case extensions, a plain ".bcf".
  Put(t, at, "deep\\accessories\\B030MAFitLgt_01.bmp", BmpImage(Picture(32, 32)));
  Put(t, at, "B030MAFit_01.CMX", CmxText(BodySuit("B030MAFit_01"), "// upper-case extension"));
  Put(t, at, "XSKIN-B030MAFIT_01-PELVIS-BODY.SKN",
      SknText(SampleMesh("xskin-b030mafit_01-PELVIS-BODY", "B030MAFitLgt_01", {"PELVIS"}, 2)));
  Put(t, at, "B030MAFITLGT_02.BMP", BmpImage(Picture(32, 32)));
  // A binary description member with the single ".bcf" extension.
  Put(t, at, "B031MAFit_01.bcf", BcfSuit(BodySuit("B031MAFit_01")));
  // A text mesh member with tabs and high bytes in its header lines.
  Put(t, at, "xskin-b031mafit_01-PELVIS-BODY.skn",
      "xskin-b031mafit_01-PELVIS-BODY\t\r\nB031MAFit\xe9Lgt_01\r\n1\r\n\tPELVIS\r\n"
      "0\r\n0\r\n0\r\n0\r\n0\r\n");
  PutTexture(t, at, "B031MAFitLgt_01.bmp", 3);
  // Ignored extensions.
  Put(t, at, "B030MAFitLgt_01.tga", std::string(18, '\0'));
  Put(t, at, "a2o-walk.cfp", "not a skin");
  Put(t, at, "readme", "no extension");
  // The same member in a second archive: the list views show it once.
  Put(t, InArchive(kShared + "Skins\\Mixed2.far"), "B030MAFit_01.CMX",
      CmxText(BodySuit("B030MAFit_01"), "// the same member again"));
  // An archive that holds no members at all.
  t.RawArchive(kShared + "Empty.far", FarArchive({}), {});
  // Loose binary files are never catalogued.
  t.File(kSkins + "B032MAFit_01.bcf", BcfSuit(BodySuit("B032MAFit_01")));
  t.File(kSkins + "xskin-b032mafit_01-PELVIS-BODY.bmf",
         BmfMesh(SampleMesh("xskin-b032mafit_01-PELVIS-BODY", "B032MAFitLgt_01", {"PELVIS"}, 4)));
}

void AddSkeletons(GameTree& t) {
  const Place at = InArchive(kAnimation + "Animation.far");
  // A four-bone chain shared by the child, adult and walk skeletons; the dog skeleton has only
  // ROOT and TAIL.
  const std::vector<SkeletonBone> child = {
      {"ROOT", ""}, {"PELVIS", "ROOT"}, {"SPINE", "PELVIS"}, {"HEAD", "SPINE"}};
  Put(t, at, "child-skeleton.cmx.bcf", BcfSkeleton("child-skeleton", child));
  Put(t, at, "adult-skeleton.cmx.bcf", BcfSkeleton("adult-skeleton", child));
  Put(t, at, "dogskeleton.cmx.bcf", BcfSkeleton("dog", {{"ROOT", ""}, {"TAIL", "ROOT"}}));
  Put(t, at, "animations\\a2o-walk.cmx.bcf", BcfSkeleton("walk", child));
  // Suits whose suit and skin values are not zero, in their first bytes
  // only and in later ones.
  Suit firstBytes = BodySuit("B040MAFit_01");
  // A non-zero suit type and first skin value; both sit in the first byte of their fields.
  firstBytes.Type = 1;
  firstBytes.Skins[0].Value1 = 1;
  Put(t, at, "B040MAFit_01.cmx.bcf", BcfSuit(firstBytes));
  Suit laterBytes = BodySuit("B041MAFit_01");
  // 0x200 leaves the low byte zero and sets only the second byte. The extra HEAD skin's last value
  // is 3.
  laterBytes.Unknown = 0x200;
  laterBytes.Skins.push_back({"HEAD", MeshName("B041MAFit_01", "HEAD-HAT"), 0, 3});
  Put(t, at, "B041MAFit_01.cmx.bcf", BcfSuit(laterBytes));
  // A mesh that names no bone.
  Put(t, at, "xskin-b040mafit_01-PELVIS-BODY.bmf",
      BmfMesh(SampleMesh("xskin-b040mafit_01-PELVIS-BODY", "B040MAFitLgt_01", {}, 5)));
}

void AddFolders(GameTree& t) {
  std::vector<std::string> folders = {kDeluxe, kShared, kPack};
  for (int n = 2; n <= 7; ++n) folders.push_back(PackFolder(n));
  for (const std::string& f : folders) {
    for (const std::string& sub :
         {std::string(), std::string("Skins\\"), std::string("SkinsBuy\\")}) {
      PutTexture(t, Loose(f + sub), "folder_mark.bmp", 1);
    }
  }
  // Never scanned: pack 1, pack 8 and a folder below Skins\.
  for (const std::string& f : {PackFolder(1), PackFolder(8)}) {
    PutBodySet(t, Loose(f + "Skins\\"), {"B060MAFit", "01", {"Lgt"}, "", true, 2});
  }
  PutBodySet(t, Loose(kSkins + "Deeper\\"), {"B061MAFit", "01", {"Lgt"}, "", true, 3});
}

void AddBadCmx(GameTree& t) {
  const Place at = Loose(kSkins);
  // The body mesh is missing.
  PutDescription(t, at, "B100MAMis_01", BodySuit("B100MAMis_01"));
  // The texture exists, so only the mesh is missing.
  PutTexture(t, at, "B100MAMisLgt_01.bmp", 1);
  // The accessory's texture is missing.
  PutBodySet(t, at, {"B101FAAcc", "01", {"Lgt"}, "hat101", false, 2});
  // A mesh name with a trailing blank matches no mesh file.
  Suit blank = BodySuit("B102MABlk_01");
  // The description's mesh name becomes "xskin-b102mablk_01-PELVIS-BODY ", while the mesh file is
  // written under the name without the blank.
  blank.Skins[0].Mesh += " ";
  PutDescription(t, at, "B102MABlk_01", blank);
  PutMesh(t, at, MeshName("B102MABlk_01", "PELVIS-BODY"), "B102MABlkLgt_01", {"PELVIS"}, 3);
  PutTexture(t, at, "B102MABlkLgt_01.bmp", 3);
  // Too few lines, too many skins, a negative count, a short two-skin suit.
  PutCmxText(t, kSkins + "B103MAFew_01.cmx",
             "// too short\r\nversion 300\r\n0\r\n1\r\nb103mafew_01\r\n0\r\n0\r\n1\r\n");
  PutCmxText(t, kSkins + "B104MATon_01.cmx", WithSkinCount("B104MATon_01", "13"));
  PutCmxText(t, kSkins + "B105MANeg_01.cmx", WithSkinCount("B105MANeg_01", "-3"));
  // Twelve lines declaring two skins, with only one skin's four lines after the count.
  PutCmxText(t, kSkins + "B106MATwo_01.cmx",
             "// two skins, twelve lines\r\nversion 300\r\n0\r\n1\r\nb106matwo_01\r\n0\r\n0\r\n"
             "2\r\nPELVIS\r\nxskin-b106matwo_01-PELVIS-BODY\r\n0\r\n0\r\n");
  // Inside an archive a description is never checked, missing mesh or not.
  PutDescription(t, InArchive(kCustomFar), "B107MAFar_01", BodySuit("B107MAFar_01"));
}

void AddLineEnds(GameTree& t) {
  const Place at = Loose(kSkins);
  const struct {
    const char* base;
    const char* lineEnd;
    const char* last;
  } files[] = {
      {"B110FACro_01", "\r", "\r"},   // CR only: repaired
      {"B111FAUnt_01", "\r\n", ""},   // no break after the final "0": repaired
      {"B112FALfu_01", "\n", ""},     // LF only and unterminated: repaired
      {"B113FASpc_01", "\r\n", " "},  // ends in a blank: nothing read
      {"B114FALfo_01", "\n", "\n"},   // LF only, terminated: fine
  };
  for (const auto& f : files) {
    // The description is written with the chosen line end and final text. Each mesh names the
    // texture base plus "Lgt", for example "B110FACro_01Lgt", and no texture is written.
    t.File(kSkins + f.base + ".cmx", CmxText(BodySuit(f.base), "// line ends", f.lineEnd, f.last));
    PutMesh(t, at, MeshName(f.base, "PELVIS-BODY"), std::string(f.base) + "Lgt", {"PELVIS"}, 1);
  }
}

void AddBlankFace(GameTree& t) {
  const Place at = Loose(kSkins);
  // Writes a head description with the given skins, one HEAD-bone mesh per skin, and a texture
  // whose name inserts "Lgt" after six characters: "C120MA_neck" gives "C120MALgt_neck.bmp".
  auto head = [&](const std::string& base, std::vector<SuitSkin> skins) {
    PutDescription(t, at, base, Suit{Lower(base), 0, 0, skins});
    for (const SuitSkin& s : skins) PutMesh(t, at, s.Mesh, base + "Lgt", {"HEAD"}, 2);
    PutTexture(t, at, base.substr(0, 6) + "Lgt" + base.substr(6) + ".bmp", 2);
  };
  // Each head misses an exact "HEAD" bone in a different way: NECK, lower-case "head", a second
  // skin, a HEAD-FACE mesh on NECK, or SPINE2.
  head("C120MA_neck", {{"NECK", MeshName("C120MA_neck", "HEAD-HEAD"), 0, 0}});
  head("C121FA_lower", {{"head", MeshName("C121FA_lower", "HEAD-HEAD"), 0, 0}});
  head("C122MA_twoskins", {{"NECK", MeshName("C122MA_twoskins", "NECK-COLLAR"), 0, 0},
                           {"HEAD", MeshName("C122MA_twoskins", "HEAD-HEAD"), 0, 0}});
  head("C123FA_nohh", {{"NECK", MeshName("C123FA_nohh", "HEAD-FACE"), 0, 0}});
  head("C124MA_sixlt", {{"SPINE2", MeshName("C124MA_sixlt", "HEAD-HEAD"), 0, 0}});
}

void AddGreySkin(GameTree& t) {
  const Place at = Loose(kSkins);
  // Builds one PELVIS skin and one mesh per name; the description is written last, after all its
  // meshes.
  auto put = [&](const std::string& base, const std::vector<std::string>& meshes) {
    Suit suit{Lower(base), 0, 0, {}};
    for (const std::string& m : meshes) {
      suit.Skins.push_back({"PELVIS", m, 0, 0});
      PutMesh(t, at, m, base + "Lgt", {"PELVIS"}, 3);
    }
    PutDescription(t, at, base, suit);
  };
  // The suffix after the bone is spelled "body", "head", or "Body".
  put("B130FAGry_01", {"xskin-b130fagry_01-PELVIS-body"});
  put("C131FA_grey", {"xskin-c131fa_grey-head-head"});
  put("B132MAGr2_01", {"xskin-b132magr2_01-PELVIS-body", "xskin-b132magr2_01-SPINE-Body"});
  put("B133MAGr3_01", {"xskin-b133magr3_01-l_hand-hand"});  // not a body part suffix: fine
}

void AddBadBmp(GameTree& t) {
  const Place at = Loose(kSkins);
  // Each loose bitmap has one fault: 24 bits, width 100, 100 × 100, top-down, or OS/2 format. B145
  // is the healthy 64 × 64 control.
  PutBitmap(t, at, "B140MAFitLgt_24.bmp", Picture(64, 64, 24));
  PutBitmap(t, at, "B141MAFitLgt_w100.bmp", Picture(100, 64));
  PutBitmap(t, at, "B142MAFitLgt_100.bmp", Picture(100, 100));
  PutBitmap(t, at, "B143MAFitLgt_top.bmp", Picture(64, -64));
  Bitmap os2 = Picture(64, 64);
  os2.Kind = BitmapKind::Os2;
  PutBitmap(t, at, "B144MAFitLgt_os2.bmp", os2);
  PutBitmap(t, at, "B145MAFitLgt_ok.bmp", Picture(64, 64));
  // A six-byte file that ends inside the bitmap header.
  t.File(kSkins + "B146MAFitLgt_tiny.bmp", std::string("BM\x1a\0\0\0", 6));
  // The same faults inside the custom and Deluxe archives, which are examined.
  PutBitmap(t, InArchive(kCustomFar), "B147MAFitLgt_24.bmp", Picture(32, 32, 24));
  PutBitmap(t, InArchive(kCustomFar), "B148MAFitLgt_os2.bmp", os2);
  PutBitmap(t, InArchive(kDeluxeFar), "B149MAFitLgt_top.bmp", Picture(32, -32));
  // Archives named for packs or textures are not examined.
  PutBitmap(t, InArchive(kPackFar), "B150MAFitLgt_24.bmp", Picture(32, 32, 24));
  PutBitmap(t, InArchive(kTexturesFar), "B151MAFitLgt_w48.bmp", Picture(48, 32));
}

void AddUnused(GameTree& t) {
  const Place at = Loose(kSkins);
  // Textures whose keys match no description written by this group.
  PutTexture(t, at, "B155FAUnuLgt_01.bmp", 1);
  PutTexture(t, at, "C156MALgt_gone.bmp", 2);
  // A boy's texture used through the unisex child description, and one that is not.
  PutDescription(t, at, "B152UCCHD_01", BodySuit("B152UCCHD_01"));
  PutMesh(t, at, MeshName("B152UCCHD_01", "PELVIS-BODY"), "B152UCCHDLgt_01", {"PELVIS"}, 3);
  PutTexture(t, at, "b152mcchdlgt_z.bmp", 3);
  PutTexture(t, at, "b153fcchdlgt_z.bmp", 4);
  PutTexture(t, at, "zz_other.bmp", 5);  // not playable: never listed
  PutTexture(t, InArchive(kDeluxeFar), "B154MAUnuLgt_01.bmp", 6);
  PutTexture(t, InArchive(kSharedFar, "Skins\\", true), "B157FAUnuLgt_01.bmp", 7);
}

void AddConflicts(GameTree& t) {
  const Place at = Loose(kSkins);
  // Suffixes 01 and 02 of the same lower-case body key, and of one head key, collide. b161
  // collides three ways and b162 two ways.
  for (const char* suffix : {"01", "02"}) {
    PutBodySet(t, at, {"b160fafat", suffix, {"lgt"}, "", true, 1});
    PutHeadSet(t, at, {"c160fa", suffix, 2});
  }
  for (const char* suffix : {"01", "02", "03"}) {
    PutBodySet(t, at, {"b161mafit", suffix, {"lgt"}, "", true, 3});
  }
  for (const char* suffix : {"01", "02"}) {
    PutBodySet(t, at, {"b162mafit", suffix, {"lgt"}, "", true, 4});
  }
  // A collision inside one pack folder rather than kSkins.
  PutBodySet(t, Loose(PackFolder(3)), {"B163FAFit", "01", {"Lgt"}, "", true, 5});
  PutBodySet(t, Loose(PackFolder(3)), {"B163FAFit", "02", {"Lgt"}, "", true, 6});
}

void AddReplacement(GameTree& t) {
  const BodySet set{"B170MAFit", "01", {"Lgt"}, "", true, 1};
  // The identical set both loose and in the shared archive. A second Drk set for the same key goes
  // to the same archive with the flag set.
  PutBodySet(t, Loose(kSkins), set);
  PutBodySet(t, InArchive(kSharedFar, "Skins\\"), set);
  PutBodySet(t, InArchive(kSharedFar, "Skins\\", true), {"B170MAFit", "01", {"Drk"}, "", true, 2});
  // x.cmx loose and x.bcf in an archive.
  PutDescription(t, Loose(kSkins), "B171MAFit_01", BodySuit("B171MAFit_01"));
  Put(t, InArchive(kSharedFar), "B171MAFit_01.bcf", BcfSuit(BodySuit("B171MAFit_01")));
  PutMesh(t, Loose(kSkins), MeshName("B171MAFit_01", "PELVIS-BODY"), "B171MAFitLgt_01", {"PELVIS"},
          3);
  // The same binary members in two archives.
  for (const std::string& far : {kSharedFar, PackFolder(2) + "Skins\\Pack2.far"}) {
    PutBodySet(t, InArchive(far, "", true), {"B172FAFit", "01", {"Lgt"}, "", true, 4});
  }
}

void AddReadOnly(GameTree& t) {
  const std::string base = "B180FACro_01";
  // A read-only description with CR-only lines, which a repair has to rewrite.
  t.File(kSkins + base + ".cmx", CmxText(BodySuit(base), "// read-only, CR only", "\r", "\r"),
         true);
  PutMesh(t, Loose(kSkins), MeshName(base, "PELVIS-BODY"), "B180FACroLgt_01", {"PELVIS"}, 1);
  // A read-only 24-bit texture, which a repair or removal must still handle.
  PutBitmap(t, Loose(kSkins), "B181MAFitLgt_ro.bmp", Picture(64, 64, 24), true);
  const std::string head = "C182MA_ro";
  // A head description on NECK with no HEAD bone, plus its texture, both read-only.
  PutDescription(t, Loose(kSkins), head,
                 Suit{Lower(head), 0, 0, {{"NECK", MeshName(head, "HEAD-HEAD"), 0, 0}}}, true);
  PutMesh(t, Loose(kSkins), MeshName(head, "HEAD-HEAD"), "C182MALgt_ro", {"HEAD"}, 2);
  PutTexture(t, Loose(kSkins), "C182MALgt_ro.bmp", 2, true);
}

void AddHighBytes(GameTree& t) {
  // Keys with bytes above 223, loose and in the shared archive.
  PutBodySet(t, Loose(kSkins), {"B190FA\xe9l\xe8", "01", {"Lgt"}, "", true, 1});
  // The texture spells 0xE9 and 0xE8 as 0xC9 and 0xC8, each 32 lower.
  PutTexture(t, Loose(kSkins), "B190FA\xc9L\xc8Lgt_02.bmp", 2);  // upper-case spelling
  PutHeadSet(t, Loose(kSkins), {"C191MA", "\xe0\xff", 3});
  PutBodySet(t, InArchive(kSharedFar, "Skins\\", true),
             {"B192FA\xe7\xe0t", "01", {"Lgt"}, "", true, 4});
}

void AddLights(GameTree& t, bool readOnlyAmbient) {
  // The ambient file is written read-only only when the caller asks for it.
  t.File(kLights + "ambient.txt", AmbientLightText(100), readOnlyAmbient);
  t.File(kLights + "stdlight.lgt", StandardLightBytes());
}

}  // namespace samplegame
