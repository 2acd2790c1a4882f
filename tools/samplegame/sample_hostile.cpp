// Files made to break careless readers: damaged archive directories, member
// names that climb out of folders, counts and lengths far beyond the data,
// pictures claiming sizes no file holds. Each entry of the table makes one
// file (an archive, a member or a loose file); members of the same archive
// gather in it when several entries are made together.

#include <limits>

#include "samplegame/sample_groups.h"
#include "samplegame/skin_sets.h"

namespace samplegame {
namespace {

// Extreme 32-bit values written into counts, lengths and offsets.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
// Every hostile archive and loose file goes into the skins folder.
const std::string kHostile = kSkins;

// Four bytes, least significant first.
void PutInt(std::string& out, std::int32_t v) { AppendLittle32(out, v); }

// One length byte, then the text. Only the low byte of the size is kept, so a 300-byte string
// would claim 44 bytes.
std::string Str(const std::string& s) { return static_cast<char>(s.size()) + s; }

/// An archive whose entries are written as given after 64 bytes of data.
void PutRaw(GameTree& t, const std::string& name, std::int32_t count,
            const std::vector<RawFarEntry>& entries,
            std::optional<std::int32_t> directoryOffset = std::nullopt) {
  // The member names are passed along so the tree can record them, even though the directory bytes
  // are written exactly as given.
  std::vector<std::string> names;
  for (const RawFarEntry& e : entries) names.push_back(e.Name);
  // With 64 bytes of data, offset 16 with size 8 fits inside it, while Entry(20, 60) ends at byte
  // 80, 16 past the data.
  const std::string data(64, 'x');
  t.RawArchive(kHostile + name, RawFarArchive(data, count, entries, directoryOffset), names);
}

RawFarEntry Entry(std::int32_t size, std::int32_t offset, const std::string& name) {
  // Both size fields get the same value, and the name length is the real length of the name.
  return RawFarEntry{size, size, offset, static_cast<std::int32_t>(name.size()), name};
}

/// Bytes with the 32-bit value at `at` replaced.
std::string Patched(std::string bytes, std::size_t at, std::int32_t value) {
  // The value is written little-endian over four bytes starting at at, and the string length stays
  // the same.
  std::string le;
  AppendLittle32(le, value);
  bytes.replace(at, 4, le);
  return bytes;
}

// ---------------------------------------------------------------- archives

void ClimbingNames(GameTree& t) {
  // Member names climb out with "..", a drive letter, a network share, or a ".." inside a key.
  const Place traversal = InArchive(kHostile + "Traversal.far");
  for (const char* name :
       {"..\\..\\x.bmp", "..\\..\\..\\Windows\\evil.cmx", "C:\\evil.skn", "C:\\x.bmp",
        "Skins\\..\\..\\B001MAFit_01.cmx", "\\\\server\\share\\y.bmp", "B900MA..\\..\\z.bmp"}) {
    // Names ending in 'p' get a bitmap and all others a description, so "C:\evil.skn" also gets
    // description text.
    Put(t, traversal, name,
        name[std::string(name).size() - 1] == 'p'
            ? BmpImage(Bitmap{})
            : CmxText(Suit{"evil", 0, 0, {}}, "// climbs out"));
  }
  PutTexture(t, Loose(kSkins), "x.bmp", 1);  // what "..\..\x.bmp" may resolve to
}

/// Names padded to exactly 255 bytes with the extension kept at the end.
std::string Long(const std::string& head, const std::string& tail) {
  // Fills with 'n' up to 255 bytes. "B960MAFit_" and ".cmx" take 14 bytes, which leaves 241 fill
  // bytes; head and tail must not exceed 255 together.
  return head + std::string(255 - head.size() - tail.size(), 'n') + tail;
}

void LongNames(GameTree& t) {
  const Place at = InArchive(kHostile + "LongNames.far");
  // The description cites the first 200 bytes of the 255-byte mesh name. The mesh member is 251
  // bytes plus ".bmf", and its internal name is 100 bytes, so none of the three matches.
  const std::string mesh = Long("xskin-b960mafit_01-PELVIS-BODY", "");
  Put(t, at, Long("B960MAFit_", ".cmx"),
      CmxText(Suit{"b960mafit_01", 0, 0, {{"PELVIS", mesh.substr(0, 200)}}}, "// long names"));
  Put(t, at, Long("B960MAFitLgt_", ".bmp"), BmpImage(Bitmap{}));
  Put(t, at, mesh.substr(0, 251) + ".bmf",
      BmfMesh(SampleMesh(mesh.substr(0, 100), "B960MAFitLgt_01", {"PELVIS"}, 3)));
  // A 255-byte name that climbs out of the folder.
  Put(t, at, Long("Skins\\..\\..\\..\\", ".bmp"), BmpImage(Bitmap{}));
}

void ControlBytes(GameTree& t) {
  const Place at = InArchive(kHostile + "ControlNames.far");
  const std::string cmx = CmxText(
      Suit{"b961mafit_01", 0, 0, {{"PELVIS", "xskin-b961\x1b-PELVIS-BODY"}}}, "// control bytes");
  Put(t, at, "B961MAFit\x01_01.cmx", cmx);
  // A 21-byte name with a zero byte after ".cmx", followed by ".bmp".
  Put(t, at, std::string("B961MAFit_02.cmx\0.bmp", 21), cmx);
  // A tab, CR LF, 0x7F, characters Windows forbids in names, a reserved device name, and a
  // trailing dot.
  for (const char* name : {"B961MAFitLgt_\t01.bmp", "B961MAFitLgt_\r\n.bmp", "B961MAFitLgt\x7f.bmp",
                           "B961MAFitLgt_|<>\".bmp", "CON.bmp", "B961MAFitLgt_01.bmp."}) {
    Put(t, at, name, BmpImage(Bitmap{}));
  }
  Put(t, at, "xskin-b961\x1b-PELVIS-BODY.bmf",
      BmfMesh(SampleMesh("xskin-b961", "B961MAFitLgt_\t01", {"PELVIS"}, 1)));
}

void DirCount(GameTree& t) {
  // Claims 2147483647 entries while listing two.
  PutRaw(t, "DirCount.far", kMax, {Entry(8, 16, "B901MAFitLgt_01.bmp"), Entry(8, 24, "x.cmx")});
}
void DirNegativeCount(GameTree& t) {
  PutRaw(t, "DirNegativeCount.far", -1, {Entry(8, 16, "B902MAFitLgt_01.bmp")});
}
void DirOffsetPast(GameTree& t) {
  // The directory offset points 1 MiB past the archive's end.
  PutRaw(t, "DirOffsetPast.far", 1, {Entry(8, 16, "B903MAFitLgt_01.bmp")}, 1 << 20);
}
void DirOffsetNegative(GameTree& t) {
  PutRaw(t, "DirOffsetNegative.far", 1, {Entry(8, 16, "B904MAFitLgt_01.bmp")}, -16);
}
void DirOffsetZero(GameTree& t) {
  // The directory read from the archive's own signature: a count of 0x21524146.
  PutRaw(t, "DirOffsetZero.far", 1, {Entry(8, 16, "B908MAFitLgt_01.bmp")}, 0);
}
void MemberOffsets(GameTree& t) {
  // Seven entries: an offset past the end, a negative size, the largest size, a negative offset,
  // offset plus size exceeding 32 bits by 0xF0, a zero size, and a range crossing the end of the
  // data.
  PutRaw(t, "Offsets.far", 7,
         {Entry(64, 1 << 20, "B905MAFitLgt_past.bmp"), Entry(-8, 16, "B905MAFit_01.cmx.bcf"),
          Entry(kMax, 16, "xskin-b905mafit_01-PELVIS-BODY.skn"),
          Entry(16, -4, "xskin-b905mafit_01-PELVIS-BODY.bmf"),
          Entry(0x100, kMax - 0x10, "B905MAFitLgt_wrap.bmp"),
          Entry(0, 16, "B905MAFitLgt_empty.bmp"), Entry(20, 60, "B905MAFitLgt_end.bmp")});
}
void NameNegative(GameTree& t) {
  // A negative name length, followed by an entry that would be healthy.
  PutRaw(t, "NameNegative.far", 2, {RawFarEntry{8, 8, 16, -5, "B906.bmp"}, Entry(8, 16, "ok.bmp")});
}
void NameHuge(GameTree& t) {
  PutRaw(t, "NameHuge.far", 1, {RawFarEntry{8, 8, 16, kMax, "B907.bmp"}});
}
// Six bytes only, so the header is cut short; the empty archive beside it has no bytes at all.
void ShortArchive(GameTree& t) { t.RawArchive(kHostile + "Short.far", "FAR!by", {}); }
void EmptyArchive(GameTree& t) { t.RawArchive(kHostile + "Zero.far", "", {}); }

// ---------------------------------------------------------------- meshes

const Place kMeshes = InArchive(kHostile + "Meshes.far");

// MeshMember(3) gives "xskin-b913mahos_01-PELVIS-BODY".
std::string MeshMember(int n) { return "xskin-b91" + std::to_string(n) + "mahos_01-PELVIS-BODY"; }

// Two length-prefixed strings: the mesh name, then the texture name.
std::string MeshHeader() { return Str("xskin-hostile") + Str("hostile"); }

/// The header with one bone, then the counts as given and nothing more.
std::string BmfWithCounts(const std::vector<std::int32_t>& counts) {
  // One bone named PELVIS, then each count in turn. Callers put kMax at one position after zeros,
  // so a reader reaches the huge count after only empty sections.
  std::string out = MeshHeader();
  PutInt(out, 1);
  out += Str("PELVIS");
  for (std::int32_t c : counts) PutInt(out, c);
  return out;
}

void PutBmf(GameTree& t, int n, const std::string& bytes) {
  Put(t, kMeshes, MeshMember(n) + ".bmf", bytes);
}

void BmfFaces(GameTree& t) { PutBmf(t, 0, BmfWithCounts({kMax})); }
void BmfBlends(GameTree& t) { PutBmf(t, 1, BmfWithCounts({0, 0, 0, kMax})); }
void BmfVertices(GameTree& t) { PutBmf(t, 2, BmfWithCounts({0, 0, 0, 0, kMax})); }
void BmfNegative(GameTree& t) {
  // The bone count is -1 and no bone names follow, only five counts of -5.
  std::string out = MeshHeader();
  for (std::int32_t c : {-1, -5, -5, -5, -5, -5}) PutInt(out, c);
  PutBmf(t, 3, out);
}
void BmfBones(GameTree& t) {
  std::string out = MeshHeader();
  // The largest bone count with no bone names after it.
  PutInt(out, kMax);
  PutBmf(t, 4, out);
}
// The length byte claims 200 bytes, but only five follow before the texture string.
void BmfLengthByte(GameTree& t) { PutBmf(t, 5, std::string("\xc8xskin") + Str("tex")); }
// Nine bytes end inside the mesh name, whose prefixed string is 14 bytes long.
void BmfCutInHeader(GameTree& t) { PutBmf(t, 6, MeshHeader().substr(0, 9)); }
void BmfOddFloats(GameTree& t) {
  std::string odd = BmfWithCounts({0, 0, 1});
  PutInt(odd, 0x7FC00000);  // NaN
  PutInt(odd, 0x7F800000);  // infinity
  PutBmf(t, 7, odd + std::string(12, '\0'));
}
void BmfManyBones(GameTree& t) {
  // As many bones as a mesh may name, every name empty: one byte each.
  std::string out = MeshHeader();
  // 65536 empty bone names of one zero byte each; the mesh takes its own name, outside
  // MeshMember's numbering.
  PutInt(out, 1 << 16);
  Put(t, kMeshes, "xskin-b939mahos_01-PELVIS-BODY.bmf", out + std::string(1 << 16, '\0'));
}
void BmfBindings(GameTree& t) {
  Put(t, kMeshes, "xskin-b924mahos_01-PELVIS-BODY.bmf", BmfWithCounts({0, kMax}));
}
void BmfTextureVertices(GameTree& t) {
  Put(t, kMeshes, "xskin-b925mahos_01-PELVIS-BODY.bmf", BmfWithCounts({0, 0, kMax}));
}
void BmfEveryCount(GameTree& t) {
  // Every count at its largest over a few rows of real data.
  std::string out = BmfWithCounts({kMax, kMax, kMax, kMax, kMax});
  Put(t, kMeshes, "xskin-b926mahos_01-PELVIS-BODY.bmf", out + std::string(256, '\x01'));
}

void SknMemberCrOnly(GameTree& t) {
  // CR-only line ends with no final line break.
  Put(t, kMeshes, MeshMember(8) + ".skn", "xskin-no-line-feed\rB918Lgt\r1\rPELVIS");
}
void SknMemberBones(GameTree& t) {
  // Claims 2147483647 bones but lists one.
  Put(t, kMeshes, MeshMember(9) + ".skn", "xskin-huge\r\ntex\r\n2147483647\r\nPELVIS\r\n");
}
void SknMemberEmpty(GameTree& t) { Put(t, kMeshes, "xskin-b920mahos_01-PELVIS-BODY.skn", ""); }
void SknBones(GameTree& t) {
  t.File(kSkins + "xskin-b921mahos_01-PELVIS-BODY.skn",
         "xskin-b921\r\ntex\r\n2147483647\r\nPELVIS\r\n");
}
void SknManyBones(GameTree& t) {
  // 65536 bones, each an empty line.
  t.File(kSkins + "xskin-b931mahos_01-PELVIS-BODY.skn",
         "xskin-b931\r\ntex\r\n65536\r\n" + std::string(1 << 16, '\n'));
}
void SknEmpty(GameTree& t) { t.File(kSkins + "xskin-b922mahos_01-PELVIS-BODY.skn", ""); }
void SknNegative(GameTree& t) {
  t.File(kSkins + "xskin-b923mahos_01-PELVIS-BODY.skn", "xskin-b923\r\ntex\r\n-5\r\n");
}
void SknFaces(GameTree& t) {
  // One bone, then a face count of 2147483647 with a single face line, then another huge count.
  t.File(kSkins + "xskin-b927mahos_01-PELVIS-BODY.skn",
         "xskin-b927\r\ntex\r\n1\r\nPELVIS\r\n2147483647\r\n0 1 2\r\n2147483647\r\n");
}
void SknTenMegabytes(GameTree& t) {
  // 10 << 20 bytes, which is 10 MiB of 'x' with no line break; the next entry puts the same bytes
  // inside an archive.
  t.File(kSkins + "xskin-b928mahos_01-PELVIS-BODY.skn", std::string(10 << 20, 'x'));
}
void SknMemberTenMegabytes(GameTree& t) {
  Put(t, InArchive(kHostile + "HugeMeshes.far"), "xskin-b929mahos_01-PELVIS-BODY.skn",
      std::string(10 << 20, 'x'));
}

// ---------------------------------------------------------------- descriptions

const Place kDescriptions = InArchive(kHostile + "Descriptions.far");

std::string BcfHead() {
  // Zero skeletons and one suit, which is the start of every suit file built here.
  std::string head;
  PutInt(head, 0);
  PutInt(head, 1);
  return head;
}

/// A suit with the given skin count and nothing after it.
std::string BcfSkins(const std::string& name, std::int32_t skins) {
  // Suit name, two zero values, then the skin count, with nothing after it.
  std::string suit = BcfHead() + Str(name);
  PutInt(suit, 0);
  PutInt(suit, 0);
  PutInt(suit, skins);
  return suit;
}

void PutBcf(GameTree& t, const std::string& key, const std::string& bytes) {
  // PutBcf(t, "B930", ...) writes the member "B930MAHos_01.cmx.bcf".
  Put(t, kDescriptions, key + "MAHos_01.cmx.bcf", bytes);
}

// The suit name's length byte claims 200 bytes, followed by 300 bytes.
void BcfSuitName(GameTree& t) { PutBcf(t, "B930", BcfHead() + "\xc8" + std::string(300, 'n')); }
void BcfBoneName(GameTree& t) {
  PutBcf(t, "B931", BcfSkins("b931mahos_01", 1) + "\xc8" + std::string(300, 'b'));
}
void BcfManySkins(GameTree& t) {
  // Claims 200 skins but holds the bone and mesh strings of one.
  PutBcf(t, "B932", BcfSkins("b932mahos_01", 200) + Str("PELVIS") + Str("x"));
}
// Ends right after the suit name.
void BcfEndsEarly(GameTree& t) { PutBcf(t, "B933", BcfHead() + Str("b933mahos_01")); }
void BcfEmpty(GameTree& t) { PutBcf(t, "B934", ""); }
// 64 zero bytes, so every count read from them is zero.
void BcfZeros(GameTree& t) { PutBcf(t, "B935", std::string(64, '\0')); }
void BcfCounts(GameTree& t) {
  std::string out;
  PutInt(out, kMax);  // skeletons
  PutInt(out, kMax);  // suits
  // Dropping the first 8 bytes removes BcfSkins' own header, so the maximum skeleton and suit
  // counts take its place ahead of the maximum skin count.
  PutBcf(t, "B937", out + BcfSkins("b937mahos_01", kMax).substr(8) + Str("PELVIS"));
}
void CmxMemberCount(GameTree& t) {
  // An archived text description whose skin count is 2147483647, with one skin after it.
  Put(t, kDescriptions, "B936MAHos_01.cmx",
      "// huge count\r\nversion 300\r\n0\r\n1\r\nx\r\n0\r\n0\r\n"
      "2147483647\r\nPELVIS\r\nxskin\r\n0\r\n0\r\n0\r\n");
}
void CmxMemberLineEnds(GameTree& t) {
  // 2 << 20 line feeds, which is 2 MiB, inside an archive.
  Put(t, kDescriptions, "B938MAHos_01.cmx", "// many lines" + std::string(2 << 20, '\n'));
}

void CmxBeyond32Bits(GameTree& t) {
  // A skin count of 99999999999999, too large for 32 bits.
  t.File(kSkins + "B950MAHug_01.cmx",
         "// count beyond 32 bits\r\nversion 300\r\n0\r\n1\r\nx\r\n0\r\n0\r\n"
         "99999999999999\r\nPELVIS\r\nxskin\r\n0\r\n0\r\n0\r\n");
}
void CmxLowestCount(GameTree& t) {
  t.File(kSkins + "B951MAHug_01.cmx",
         "// lowest count\r\nversion 300\r\n0\r\n1\r\nx\r\n0\r\n0\r\n"
         "-2147483648\r\nPELVIS\r\nxskin\r\n0\r\n0\r\n0\r\n");
}
void CmxLongLine(GameTree& t) {
  // A single 1 MiB line, followed by "0" with no line break.
  t.File(kSkins + "B952MAHug_01.cmx", std::string(1 << 20, 'x') + "0");
}
void CmxEmpty(GameTree& t) { t.File(kSkins + "B953MAHug_01.cmx", ""); }
void CmxTenMegabytes(GameTree& t) {
  t.File(kSkins + "B954MAHug_01.cmx", std::string(10 << 20, 'x'));
}
void CmxLineEnds(GameTree& t) {
  // Just under the largest description read: half a million empty lines.
  t.File(kSkins + "B955MAHug_01.cmx", "// many lines" + std::string((1 << 20) - 32, '\n'));
}

// ---------------------------------------------------------------- textures

/// A healthy 32 x 32 texture with one header field replaced.
void PutBmp(GameTree& t, const std::string& name, std::size_t at, std::int32_t value) {
  // Header offsets follow the standard bitmap layout: file size at 2, pixel offset at 10, info
  // size at 14, width at 18, height at 22, image size at 34, palette count at 46.
  t.File(kSkins + name, Patched(BmpImage(Bitmap{}), at, value));
}

void BmpWidth(GameTree& t) { PutBmp(t, "B970MAFitLgt_01.bmp", 18, kMax); }
void BmpHeight(GameTree& t) { PutBmp(t, "B971MAFitLgt_01.bmp", 22, kMax); }
void BmpHeightMin(GameTree& t) { PutBmp(t, "B972MAFitLgt_01.bmp", 22, kMin); }
void BmpImageSize(GameTree& t) { PutBmp(t, "B973MAFitLgt_01.bmp", 34, kMax); }
void BmpPalette(GameTree& t) { PutBmp(t, "B974MAFitLgt_01.bmp", 46, kMax); }
void BmpPixelOffset(GameTree& t) { PutBmp(t, "B975MAFitLgt_01.bmp", 10, kMax); }
void BmpInfoSize(GameTree& t) { PutBmp(t, "B976MAFitLgt_01.bmp", 14, -1); }
void BmpFileSize(GameTree& t) { PutBmp(t, "B977MAFitLgt_01.bmp", 2, kMax); }
void BmpOs2Sizes(GameTree& t) {
  Bitmap os2;
  os2.Kind = BitmapKind::Os2;
  // The OS/2 header stores 16-bit width and height at 18 and 20, so four 0xFF bytes set both.
  t.File(kSkins + "B981MAFitLgt_01.bmp", Patched(BmpImage(os2), 18, -1));  // 65535 x 65535
}
void BmpTruncated(GameTree& t) {
  // Twenty bytes end halfway through the width field.
  t.File(kSkins + "B978MAFitLgt_01.bmp", BmpImage(Bitmap{}).substr(0, 20));
}
void BmpEmpty(GameTree& t) { t.File(kSkins + "B979MAFitLgt_01.bmp", ""); }
void BmpMemberHuge(GameTree& t) {
  // Width, height, image size and palette count all set to the maximum, inside an archive.
  std::string bytes = Patched(Patched(BmpImage(Bitmap{}), 18, kMax), 22, kMax);
  Put(t, InArchive(kHostile + "HugeTextures.far"), "B980MAFitLgt_01.bmp",
      Patched(Patched(bytes, 34, kMax), 46, kMax));
}

// HostileFileByName returns the first match, so names must be unique. Entries that share
// Meshes.far or Descriptions.far fill the same archive when several are made together.
const std::vector<HostileFile> kFiles = {
    {"far-climbing-names", ClimbingNames},
    {"far-255-byte-names", LongNames},
    {"far-control-bytes", ControlBytes},
    {"far-count-max", DirCount},
    {"far-count-negative", DirNegativeCount},
    {"far-directory-past-end", DirOffsetPast},
    {"far-directory-negative", DirOffsetNegative},
    {"far-directory-at-start", DirOffsetZero},
    {"far-members-past-end", MemberOffsets},
    {"far-name-length-negative", NameNegative},
    {"far-name-length-max", NameHuge},
    {"far-truncated", ShortArchive},
    {"far-empty", EmptyArchive},
    {"bmf-faces-max", BmfFaces},
    {"bmf-blends-max", BmfBlends},
    {"bmf-vertices-max", BmfVertices},
    {"bmf-counts-negative", BmfNegative},
    {"bmf-bones-max", BmfBones},
    {"bmf-length-byte-200", BmfLengthByte},
    {"bmf-cut-in-header", BmfCutInHeader},
    {"bmf-nan-floats", BmfOddFloats},
    {"skn-member-cr-only", SknMemberCrOnly},
    {"skn-member-bones-max", SknMemberBones},
    {"skn-member-empty", SknMemberEmpty},
    {"bmf-bindings-max", BmfBindings},
    {"bmf-65536-empty-bones", BmfManyBones},
    {"bmf-texture-vertices-max", BmfTextureVertices},
    {"bmf-every-count-max", BmfEveryCount},
    {"skn-bones-max", SknBones},
    {"skn-empty", SknEmpty},
    {"skn-65536-empty-bones", SknManyBones},
    {"skn-bones-negative", SknNegative},
    {"skn-faces-max", SknFaces},
    {"skn-10mb-no-line-break", SknTenMegabytes},
    {"skn-member-10mb-no-line-break", SknMemberTenMegabytes},
    {"bcf-suit-name-200", BcfSuitName},
    {"bcf-bone-name-200", BcfBoneName},
    {"bcf-skins-200", BcfManySkins},
    {"bcf-ends-early", BcfEndsEarly},
    {"bcf-empty", BcfEmpty},
    {"bcf-zeros", BcfZeros},
    {"cmx-member-skins-max", CmxMemberCount},
    {"bcf-counts-max", BcfCounts},
    {"cmx-member-line-ends", CmxMemberLineEnds},
    {"cmx-skins-beyond-32-bits", CmxBeyond32Bits},
    {"cmx-skins-min", CmxLowestCount},
    {"cmx-1mb-one-line", CmxLongLine},
    {"cmx-empty", CmxEmpty},
    {"cmx-10mb-no-line-break", CmxTenMegabytes},
    {"cmx-1mb-line-ends", CmxLineEnds},
    {"bmp-width-max", BmpWidth},
    {"bmp-height-max", BmpHeight},
    {"bmp-height-min", BmpHeightMin},
    {"bmp-image-size-max", BmpImageSize},
    {"bmp-palette-max", BmpPalette},
    {"bmp-pixel-offset-max", BmpPixelOffset},
    {"bmp-info-size-max", BmpInfoSize},
    {"bmp-file-size-max", BmpFileSize},
    {"bmp-os2-sizes-max", BmpOs2Sizes},
    {"bmp-truncated", BmpTruncated},
    {"bmp-empty", BmpEmpty},
    {"bmp-member-huge", BmpMemberHuge},
};

}  // namespace

const std::vector<HostileFile>& HostileFiles() { return kFiles; }

// Exact, case-sensitive linear search; the returned pointer refers into kFiles.
const HostileFile* HostileFileByName(const std::string& name) {
  for (const HostileFile& f : kFiles) {
    if (name == f.Name) return &f;
  }
  return nullptr;
}

void AddHostile(GameTree& t) {
  // Makes every entry in table order, which is why BuildSampleGame skips named files when this
  // group is selected.
  for (const HostileFile& f : kFiles) f.Add(t);
}

}  // namespace samplegame
