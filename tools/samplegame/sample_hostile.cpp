// Files made to break careless readers: damaged archive directories, member
// names that climb out of folders, counts and lengths far beyond the data.

#include <limits>

#include "samplegame/sample_groups.h"
#include "samplegame/skin_sets.h"

namespace samplegame {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
const std::string kHostile = kSkins;

void PutInt(std::string& out, std::int32_t v) { AppendLittle32(out, v); }

std::string Str(const std::string& s) { return static_cast<char>(s.size()) + s; }

/// An archive whose entries are written as given after 64 bytes of data.
void PutRaw(GameTree& t, const std::string& name, std::int32_t count,
            const std::vector<RawFarEntry>& entries,
            std::optional<std::int32_t> directoryOffset = std::nullopt) {
  std::vector<std::string> names;
  for (const RawFarEntry& e : entries) names.push_back(e.Name);
  const std::string data(64, 'x');
  t.RawArchive(kHostile + name, RawFarArchive(data, count, entries, directoryOffset), names);
}

RawFarEntry Entry(std::int32_t size, std::int32_t offset, const std::string& name) {
  return RawFarEntry{size, size, offset, static_cast<std::int32_t>(name.size()), name};
}

std::string Bmf(const std::string& header, const std::vector<std::int32_t>& counts) {
  std::string out = header;
  for (std::int32_t c : counts) PutInt(out, c);
  return out;
}

void AddHostileArchives(GameTree& t) {
  const Place traversal = InArchive(kHostile + "Traversal.far");
  for (const char* name :
       {"..\\..\\x.bmp", "..\\..\\..\\Windows\\evil.cmx", "C:\\evil.skn",
        "Skins\\..\\..\\B001MAFit_01.cmx", "\\\\server\\share\\y.bmp", "B900MA..\\..\\z.bmp"}) {
    Put(t, traversal, name,
        name[std::string(name).size() - 1] == 'p'
            ? BmpImage(Bitmap{})
            : CmxText(Suit{"evil", 0, 0, {}}, "// climbs out"));
  }
  PutTexture(t, Loose(kSkins), "x.bmp", 1);  // what "..\..\x.bmp" may resolve to

  PutRaw(t, "DirCount.far", kMax, {Entry(8, 16, "B901MAFitLgt_01.bmp"), Entry(8, 24, "x.cmx")});
  PutRaw(t, "DirNegativeCount.far", -1, {Entry(8, 16, "B902MAFitLgt_01.bmp")});
  PutRaw(t, "DirOffsetPast.far", 1, {Entry(8, 16, "B903MAFitLgt_01.bmp")}, 1 << 20);
  PutRaw(t, "DirOffsetNegative.far", 1, {Entry(8, 16, "B904MAFitLgt_01.bmp")}, -16);
  PutRaw(t, "Offsets.far", 7,
         {Entry(64, 1 << 20, "B905MAFitLgt_past.bmp"), Entry(-8, 16, "B905MAFit_01.cmx.bcf"),
          Entry(kMax, 16, "xskin-b905mafit_01-PELVIS-BODY.skn"),
          Entry(16, -4, "xskin-b905mafit_01-PELVIS-BODY.bmf"),
          Entry(0x100, kMax - 0x10, "B905MAFitLgt_wrap.bmp"),
          Entry(0, 16, "B905MAFitLgt_empty.bmp"), Entry(20, 60, "B905MAFitLgt_end.bmp")});
  PutRaw(t, "NameNegative.far", 2, {RawFarEntry{8, 8, 16, -5, "B906.bmp"}, Entry(8, 16, "ok.bmp")});
  PutRaw(t, "NameHuge.far", 1, {RawFarEntry{8, 8, 16, kMax, "B907.bmp"}});
  t.RawArchive(kHostile + "Short.far", "FAR!by", {});
  t.RawArchive(kHostile + "Zero.far", "", {});
}

void AddHostileMeshes(GameTree& t) {
  const Place at = InArchive(kHostile + "Meshes.far");
  const std::string header = Str("xskin-hostile") + Str("hostile");
  auto name = [](int n) { return "xskin-b91" + std::to_string(n) + "mahos_01-PELVIS-BODY"; };
  std::string bones = header;
  PutInt(bones, 1);
  bones += Str("PELVIS");
  Put(t, at, name(0) + ".bmf", Bmf(bones, {kMax}));                     // faces beyond the data
  Put(t, at, name(1) + ".bmf", Bmf(bones, {0, 0, 0, kMax}));            // blends beyond the data
  Put(t, at, name(2) + ".bmf", Bmf(bones, {0, 0, 0, 0, kMax}));         // vertices beyond the data
  Put(t, at, name(3) + ".bmf", Bmf(header, {-1, -5, -5, -5, -5, -5}));  // negative counts
  Put(t, at, name(4) + ".bmf", Bmf(header, {kMax}));  // bone count beyond the data
  Put(t, at, name(5) + ".bmf", std::string("\xc8xskin") + Str("tex"));  // length byte 200
  Put(t, at, name(6) + ".bmf", header.substr(0, 9));                    // cut inside the header
  std::string odd = bones;
  PutInt(odd, 0);
  PutInt(odd, 0);
  PutInt(odd, 1);
  PutInt(odd, 0x7FC00000);  // NaN
  PutInt(odd, 0x7F800000);  // infinity
  Put(t, at, name(7) + ".bmf", odd + std::string(12, '\0'));
  Put(t, at, name(8) + ".skn", "xskin-no-line-feed\rB918Lgt\r1\rPELVIS");
  Put(t, at, name(9) + ".skn", "xskin-huge\r\ntex\r\n2147483647\r\nPELVIS\r\n");
  Put(t, at, "xskin-b920mahos_01-PELVIS-BODY.skn", "");
  const std::string loose = kSkins;
  t.File(loose + "xskin-b921mahos_01-PELVIS-BODY.skn",
         "xskin-b921\r\ntex\r\n2147483647\r\nPELVIS\r\n");
  t.File(loose + "xskin-b922mahos_01-PELVIS-BODY.skn", "");
  t.File(loose + "xskin-b923mahos_01-PELVIS-BODY.skn", "xskin-b923\r\ntex\r\n-5\r\n");
}

void AddHostileDescriptions(GameTree& t) {
  const Place at = InArchive(kHostile + "Descriptions.far");
  std::string head;
  PutInt(head, 0);
  PutInt(head, 1);
  Put(t, at, "B930MAHos_01.cmx.bcf", head + "\xc8" + std::string(300, 'n'));  // suit name 200
  std::string suit = head + Str("b931mahos_01");
  PutInt(suit, 0);
  PutInt(suit, 0);
  PutInt(suit, 1);
  Put(t, at, "B931MAHos_01.cmx.bcf", suit + "\xc8" + std::string(300, 'b'));  // bone 200
  std::string many = head + Str("b932mahos_01");
  PutInt(many, 0);
  PutInt(many, 0);
  PutInt(many, 200);
  Put(t, at, "B932MAHos_01.cmx.bcf", many + Str("PELVIS") + Str("x"));  // 200 skins
  Put(t, at, "B933MAHos_01.cmx.bcf", head + Str("b933mahos_01"));       // ends early
  Put(t, at, "B934MAHos_01.cmx.bcf", "");
  Put(t, at, "B935MAHos_01.cmx.bcf", std::string(64, '\0'));
  Put(t, at, "B936MAHos_01.cmx",
      "// huge count\r\nversion 300\r\n0\r\n1\r\nx\r\n0\r\n0\r\n"
      "2147483647\r\nPELVIS\r\nxskin\r\n0\r\n0\r\n0\r\n");
  const std::string loose = kSkins;
  t.File(loose + "B950MAHug_01.cmx",
         "// count beyond 32 bits\r\nversion 300\r\n0\r\n1\r\nx\r\n0\r\n0\r\n"
         "99999999999999\r\nPELVIS\r\nxskin\r\n0\r\n0\r\n0\r\n");
  t.File(loose + "B951MAHug_01.cmx",
         "// lowest count\r\nversion 300\r\n0\r\n1\r\nx\r\n0\r\n0\r\n"
         "-2147483648\r\nPELVIS\r\nxskin\r\n0\r\n0\r\n0\r\n");
  t.File(loose + "B952MAHug_01.cmx", std::string(1 << 20, 'x') + "0");  // one long line
  t.File(loose + "B953MAHug_01.cmx", "");
}

}  // namespace

void AddHostile(GameTree& t) {
  AddHostileArchives(t);
  AddHostileMeshes(t);
  AddHostileDescriptions(t);
}

}  // namespace samplegame
