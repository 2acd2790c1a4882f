// The sample game builder's trees, read back with the program's readers.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "base/ansi_text.h"
#include "base/byte_reader.h"
#include "catalogue/archive_files.h"
#include "catalogue/description_files.h"
#include "catalogue/mesh_files.h"
#include "formats/bcf_decoder.h"
#include "formats/cmx_text.h"
#include "formats/far_archive.h"
#include "formats/mesh_reader.h"
#include "formats/skn_writer.h"
#include "samplegame/sample_game.h"
#include "support/host_program.h"

namespace {

namespace fs = std::filesystem;
using namespace pelagrim;

// A fresh temporary folder for one built tree, removed with its contents when the test ends.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "samplegame-XXXXXX").string();
    // mkdtemp fills in the XXXXXX and creates the folder, so pattern must stay writable.
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ec;
    // Read-only files are removed with their folder; the folder stays writable.
    fs::remove_all(path_, ec);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Turns a manifest's backslash path into a host path below root.
std::string HostPath(const std::string& root, std::string relative) {
  for (char& c : relative) {
    if (c == '\\') c = '/';
  }
  return root + "/" + relative;
}

// A file that can't be opened reads as an empty string, which then fails the size and content
// checks.
std::string ReadHost(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Takes the text after the last dot, lower-cased, so x.cmx.bcf gives bcf and a name with no dot
// gives an empty string. On an archive|member key, the member name's dot decides.
std::string Extension(std::string_view name) {
  const auto dot = name.rfind('.');
  return dot == std::string::npos ? "" : LowerAnsi(name.substr(dot + 1));
}

std::string BaseName(const std::string& name) {
  std::string base(FileNamePart(name));
  // The longer .cmx.bcf is tried before .bcf, so B905MAFit_01.cmx.bcf gives B905MAFit_01 and not
  // B905MAFit_01.cmx. The size check keeps a name that is only a suffix, and a mixed-case .Cmx is
  // not stripped.
  for (const char* ext : {".cmx.bcf", ".bcf", ".cmx", ".CMX"}) {
    if (base.size() > std::string(ext).size() && base.ends_with(ext)) {
      return base.substr(0, base.size() - std::string(ext).size());
    }
  }
  return base;
}

/// The texture rules of the bad texture check, for verifying the fixtures.
std::string BmpVerdict(const std::string& bytes) {
  auto u8 = [&](std::size_t at) {
    // Bytes past the end read as 0, so a truncated file fails the bit count and size rules instead
    // of being read out of range.
    return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0;
  };
  auto i32 = [&](std::size_t at) {
    return static_cast<std::int32_t>(u8(at) | u8(at + 1) << 8 | u8(at + 2) << 16 |
                                     static_cast<std::uint32_t>(u8(at + 3)) << 24);
  };
  // When the 16-bit value at 26 is not 1 and byte 2 is 26, the verdict is os2 alone, with no other
  // rule applied.
  if ((u8(26) | u8(27) << 8) != 1 && u8(2) == 26) return "os2";
  std::string verdict;
  // The remaining rules read the bit count at 28 (only its low byte), the width at 18 and the
  // height at 22. Each failure is collected as a word with a trailing space, as in "width height
  // ".
  if (u8(28) != 8) verdict += "bits ";
  // A side passes when it is a power of two from 16 to 512. So 256 passes, while 100, 1024 and any
  // negative value fail.
  auto power = [](std::int32_t v) { return v >= 16 && v <= 512 && (v & (v - 1)) == 0; };
  if (!power(i32(18))) verdict += "width ";
  if (!power(i32(22))) verdict += "height ";
  return verdict.empty() ? "ok" : verdict;
}

struct ReadBack {
  std::map<std::string, std::string> Loose;    // relative path -> bytes
  std::map<std::string, std::string> Members;  // archive + "|" + member name -> bytes
};

/// Walks every archive and reads every loose file of a tree without damaged archives.
ReadBack ReadTree(const std::string& root, const samplegame::Manifest& manifest) {
  // Each file's size must match the manifest. Loose files are stored, while archives are walked
  // and each of their members is read through the program's FAR reader.
  ReadBack r;
  for (const samplegame::WrittenFile& f : manifest.Files) {
    const std::string bytes = ReadHost(HostPath(root, f.Path));
    EXPECT_EQ(bytes.size(), f.Bytes) << f.Path;
    if (Extension(f.Path) != "far") {
      r.Loose[f.Path] = bytes;
      continue;
    }
    std::vector<std::string> names;
    WalkFarDirectory(MemoryBytes(bytes), [&](const FarMember& m) {
      names.emplace_back(m.Name);
      std::string member;
      // A member that fails to read is left out of Members, so a caller can count the shortfall
      // against the manifest.
      if (ReadFarMember(MemoryBytes(bytes), m.Offset, m.Size, member) == ReadStatus::Ok) {
        r.Members[f.Path + "|" + std::string(m.Name)] = member;
      }
    });
    // The walked names must equal the manifest's list in order as well as in content.
    EXPECT_EQ(names, f.Members) << f.Path;
  }
  return r;
}

samplegame::Manifest Build(const std::string& root, const std::string& preset,
                           std::uint64_t size = 0) {
  samplegame::Options options;
  // EXPECT is used rather than ASSERT, so a failed build is reported and the test goes on with
  // whatever manifest came back.
  EXPECT_TRUE(samplegame::PresetGroups(preset, options.Groups));
  options.Size = size;
  samplegame::Manifest manifest;
  std::string error;
  EXPECT_TRUE(samplegame::BuildSampleGame(root, options, manifest, error)) << error;
  return manifest;
}

TEST(SampleGame, StandardTreeReadsBackWhole) {
  TempFolder dir;
  const samplegame::Manifest manifest = Build(dir.Path(), "standard");
  const ReadBack r = ReadTree(dir.Path(), manifest);
  // Summing the member counts the manifest lists gives the number that Members must reach when
  // every member reads in full.
  std::size_t archived = 0;
  for (const samplegame::WrittenFile& f : manifest.Files) archived += f.Members.size();
  EXPECT_EQ(r.Members.size(), archived) << "every member lies inside its archive";

  // These are the cmx files whose line ends are meant to be faulty, keyed by base name. Every
  // other cmx file must read as LineEndStandard.
  const std::map<std::string, std::int32_t> lineEndFaults = {{"B110FACro_01", LineEndCr},
                                                             {"B111FAUnt_01", LineEndCr},
                                                             {"B112FALfu_01", LineEndCr},
                                                             {"B113FASpc_01", LineEndNone},
                                                             {"B180FACro_01", LineEndCr}};
  std::map<std::string, std::string> bmpVerdicts;
  for (const auto& [path, bytes] : r.Loose) {
    const std::string ext = Extension(path);
    if (ext == "cmx") {
      const auto fault = lineEndFaults.find(BaseName(path));
      const std::int32_t mode = LineEndModeOf(bytes);
      EXPECT_EQ(mode, fault == lineEndFaults.end() ? LineEndStandard : fault->second) << path;
      // Splitting is checked only when some line end was found.
      if (mode != LineEndNone) {
        EXPECT_FALSE(SplitCmxText(bytes, mode).empty()) << path;
      }
    } else if (ext == "skn") {
      std::vector<std::string> header;
      EXPECT_EQ(ReadTextMeshHeader(bytes, header), ReadStatus::Ok) << path;
    } else if (ext == "bmp") {
      bmpVerdicts[std::string(FileNamePart(path))] = BmpVerdict(bytes);
    }
  }
  for (const auto& [key, bytes] : r.Members) {
    const std::string ext = Extension(key);
    const std::string archive = key.substr(0, key.find('|'));
    // Members of archives with no Animation in their path are decoded using their archive's file
    // name. They must give at least 13 lines, and the fifth line must match the member's base name
    // in any case.
    if (ext == "bcf" && archive.find("Animation") == std::string::npos) {
      const auto lines = DecodeBcf(bytes, FileNamePart(archive));
      ASSERT_GE(lines.size(), 13u) << key;
      EXPECT_EQ(UpperAnsi(lines[4]), UpperAnsi(BaseName(key.substr(key.find('|') + 1)))) << key;
    } else if (ext == "bcf") {
      // Animation members only need to give some decoded output.
      EXPECT_FALSE(DecodeBcf(bytes, "Animation.far").empty()) << key;
    } else if (ext == "bmf") {
      std::string text;
      EXPECT_TRUE(BmfToSkn(bytes, text)) << key;
    } else if (ext == "skn") {
      std::vector<std::string> header;
      EXPECT_EQ(ReadTextMeshHeader(bytes, header), ReadStatus::Ok) << key;
    } else if (ext == "bmp") {
      // Verdicts are keyed by bare file name for members as well as loose files, so the table
      // below names files without their folder or archive.
      bmpVerdicts[std::string(FileNamePart(key.substr(key.find('|') + 1)))] = BmpVerdict(bytes);
    }
  }
  // Lists each bad texture with the verdict it must get. Any bmp not listed must judge ok.
  const std::map<std::string, std::string> badTextures = {{"B140MAFitLgt_24.bmp", "bits "},
                                                          {"B141MAFitLgt_w100.bmp", "width "},
                                                          {"B142MAFitLgt_100.bmp", "width height "},
                                                          {"B143MAFitLgt_top.bmp", "height "},
                                                          {"B144MAFitLgt_os2.bmp", "os2"},
                                                          {"B146MAFitLgt_tiny.bmp", "os2"},
                                                          {"B147MAFitLgt_24.bmp", "bits "},
                                                          {"B148MAFitLgt_os2.bmp", "os2"},
                                                          {"B149MAFitLgt_top.bmp", "height "},
                                                          {"B150MAFitLgt_24.bmp", "bits "},
                                                          {"B151MAFitLgt_w48.bmp", "width "},
                                                          {"B181MAFitLgt_ro.bmp", "bits "},
                                                          {"hat.bmp", "ok"}};
  for (const auto& [name, verdict] : bmpVerdicts) {
    const auto bad = badTextures.find(name);
    EXPECT_EQ(verdict, bad == badTextures.end() ? "ok" : bad->second) << name;
  }
}

// The standard tree marks some files read-only and writes the light files. A tree built without
// the Lights group lacks ambient.txt.
TEST(SampleGame, MarksReadOnlyFilesAndWritesLights) {
  TempFolder dir;
  const samplegame::Manifest manifest = Build(dir.Path(), "standard");
  int readOnly = 0;
  for (const samplegame::WrittenFile& f : manifest.Files) {
    // A file must be read-only on the host exactly when the manifest says so, judged by the
    // owner's write bit.
    struct stat st {};
    ASSERT_EQ(stat(HostPath(dir.Path(), f.Path).c_str(), &st), 0) << f.Path;
    EXPECT_EQ((st.st_mode & S_IWUSR) == 0, f.ReadOnly) << f.Path;
    readOnly += f.ReadOnly;
  }
  EXPECT_GE(readOnly, 3);
  EXPECT_EQ(ReadHost(HostPath(dir.Path(), "GameData\\Lights\\ambient.txt")),
            "100\r\n100\r\n100\r\n");
  EXPECT_EQ(ReadHost(HostPath(dir.Path(), "GameData\\Lights\\stdlight.lgt")).size(), 84u);

  // The second tree uses the standard groups with Lights removed.
  TempFolder dark;
  samplegame::Options options;
  samplegame::PresetGroups("standard", options.Groups);
  options.Groups.erase(samplegame::Group::Lights);
  samplegame::Manifest m;
  std::string error;
  ASSERT_TRUE(samplegame::BuildSampleGame(dark.Path(), options, m, error));
  EXPECT_FALSE(fs::exists(HostPath(dark.Path(), "GameData\\Lights\\ambient.txt")));
}

TEST(SampleGame, SizedTreesAreDeterministicAndFillArchives) {
  TempFolder a, b;
  const samplegame::Manifest first = Build(a.Path(), "healthy", 3000);
  const samplegame::Manifest second = Build(b.Path(), "healthy", 3000);
  EXPECT_GE(first.SkinFiles, 3000u);
  ASSERT_EQ(first.Files.size(), second.Files.size());
  // Both builds must list the same paths in the same order with identical bytes, and no archive
  // may hold more than 310 members.
  for (std::size_t i = 0; i < first.Files.size(); ++i) {
    ASSERT_EQ(first.Files[i].Path, second.Files[i].Path);
    EXPECT_LE(first.Files[i].Members.size(), 310u);
    EXPECT_EQ(ReadHost(HostPath(a.Path(), first.Files[i].Path)),
              ReadHost(HostPath(b.Path(), second.Files[i].Path)))
        << first.Files[i].Path;
  }
  EXPECT_GE(first.Archives, 8u);
}

// Builds the hostile tree and walks each of its listed archives with the program's FAR reader.
TEST(SampleGame, HostileFilesAreReadWithoutLeavingTheirBytes) {
  TempFolder dir;
  const samplegame::Manifest manifest = Build(dir.Path(), "hostile");
  // Lists each hostile archive by file name with the result its directory walk must return. Files
  // not named here are skipped.
  const std::map<std::string, ReadStatus> archives = {
      {"Traversal.far", ReadStatus::Ok},
      {"DirCount.far", ReadStatus::Damaged},
      {"DirNegativeCount.far", ReadStatus::Damaged},
      {"DirOffsetPast.far", ReadStatus::Damaged},
      {"DirOffsetNegative.far", ReadStatus::Damaged},
      {"Offsets.far", ReadStatus::Ok},
      {"NameNegative.far", ReadStatus::Damaged},
      {"NameHuge.far", ReadStatus::Damaged},
      {"Short.far", ReadStatus::Damaged},
      {"Zero.far", ReadStatus::Damaged},
      {"Meshes.far", ReadStatus::Ok},
      {"Descriptions.far", ReadStatus::Ok}};
  int seen = 0, outside = 0;
  for (const samplegame::WrittenFile& f : manifest.Files) {
    const auto expected = archives.find(std::string(FileNamePart(f.Path)));
    if (expected == archives.end()) continue;
    ++seen;
    const std::string bytes = ReadHost(HostPath(dir.Path(), f.Path));
    const ByteReader in = MemoryBytes(bytes);
    EXPECT_EQ(
        WalkFarDirectory(in,
                         [&](const FarMember& m) {
                           std::string member;
                           // A member whose read fails is counted and not decoded.
                           if (ReadFarMember(in, m.Offset, m.Size, member) != ReadStatus::Ok) {
                             ++outside;
                             return;
                           }
                           std::string text;
                           std::vector<std::string> lines;
                           // Each decoder runs on the member, but only BmfToSkn's output is
                           // bounded, at 16 bytes per member byte plus 64. A 100-byte member may
                           // therefore give at most 1664 bytes.
                           if (Extension(m.Name) == "bmf") BmfToSkn(member, text);
                           if (Extension(m.Name) == "skn") ReadTextMeshHeader(member, lines);
                           if (Extension(m.Name) == "bcf") DecodeBcf(member, "x.far");
                           EXPECT_LE(text.size(), 16 * member.size() + 64) << m.Name;
                         }),
        expected->second)
        << f.Path;
  }
  // seen equals the table's size only if every listed archive appears in the manifest.
  EXPECT_EQ(seen, static_cast<int>(archives.size()));
  EXPECT_EQ(outside, 5);  // the members of Offsets.far that point outside it
}

/// Reads every file of a tree on drive C: through the program's operations;
/// returns the names of the files whose read or save failed, with what failed.
std::set<std::string> ReadThroughPlatform(HostProgram& h, const samplegame::Manifest& manifest) {
  Program& p = h.P;
  // The savers write into C:\out\, so that folder must exist before the first save.
  h.Os.MakeFolders("C:\\out\\");
  std::set<std::string> failed;
  std::string name;
  // name holds the file or member being read, since it is set before each file and each member.
  // Each failure is therefore recorded as its bare file name and what failed, as in
  // "B952MAHug_01.cmx read".
  auto fail = [&](bool bad, const char* what) {
    if (bad) failed.insert(std::string(FileNamePart(name)) + " " + what);
  };
  // A mesh's header load and its save are recorded separately, so one mesh can fail both.
  auto mesh = [&](SknEntry e) {
    fail(LoadMeshHeader(p, e) != ReadStatus::Ok, "header");
    fail(!SknWriter(p, e, "C:\\out\\mesh.skn"), "save");
  };
  for (const samplegame::WrittenFile& f : manifest.Files) {
    const std::string ext = Extension(f.Path);
    const std::string folder(FolderPart(f.Path));
    name = f.Path;
    if (ext == "cmx") {
      fail(!CmxTextReader(p, "C:\\" + f.Path), "read");
    } else if (ext == "skn") {
      SknEntry e;
      e.FileName = FileNamePart(f.Path);
      e.Location = folder;
      mesh(e);
    } else if (ext == "far") {
      // Members are read at the offset and size the directory gives, with Location set to the
      // archive's manifest path.
      ReadFarDirectory(p, "C:\\" + f.Path, [&](const FarMember& m, const ByteReader&) {
        const std::string memberExt = Extension(m.Name);
        name = m.Name;
        if (memberExt == "bcf") {
          CmxEntry e;
          e.Source = SourceFarBinary;
          e.FarOffset = m.Offset;
          e.FarSize = m.Size;
          e.Location = f.Path;
          fail(!BcfDecoder(p, e), "decode");
        } else if (memberExt == "skn" || memberExt == "bmf") {
          SknEntry e;
          e.Source = memberExt == "skn" ? SourceFarText : SourceFarBinary;
          e.FarOffset = m.Offset;
          e.FarSize = m.Size;
          e.Location = f.Path;
          mesh(e);
        } else if (memberExt == "bmp") {
          BmpEntry e;
          e.Source = SourceFarText;
          e.FarOffset = m.Offset;
          e.FarSize = m.Size;
          e.Location = f.Path;
          // The texture buffers are freed before each load, so every member starts from empty
          // buffers.
          FreeTextureData(p.St.Buffers);
          fail(LoadTextureMember(p, e) != ReadStatus::Ok, "load");
          fail(!BmpWriter(p, e, "C:\\out\\texture.bmp"), "save");
        }
      });
    }
  }
  return failed;
}

TEST(SampleGame, ProgramReadsEveryFileThroughThePlatform) {
  HostProgram h;
  const samplegame::Manifest manifest = Build(h.Disk.Path(), "standard");
  // Passing means the standard tree holds nothing the program refuses or reports.
  EXPECT_EQ(ReadThroughPlatform(h, manifest), std::set<std::string>{});
  EXPECT_EQ(h.Said.str(), "");
}

TEST(SampleGame, ProgramSurvivesHostileFiles) {
  HostProgram h;
  const samplegame::Manifest manifest = Build(h.Disk.Path(), "hostile");
  // Members outside their archive fail to load and are not saved; binary meshes whose counts
  // outrun their data load in part and are not saved; text meshes load in
  // part and are saved as they are; a description of over 1 MB, or of more
  // lines than any description has, is refused.
  const std::set<std::string> expected = {"B905MAFitLgt_past.bmp load",
                                          "B905MAFitLgt_past.bmp save",
                                          "B905MAFitLgt_wrap.bmp load",
                                          "B905MAFitLgt_wrap.bmp save",
                                          "B905MAFit_01.cmx.bcf decode",
                                          "xskin-b905mafit_01-PELVIS-BODY.bmf header",
                                          "xskin-b905mafit_01-PELVIS-BODY.bmf save",
                                          "xskin-b905mafit_01-PELVIS-BODY.skn header",
                                          "xskin-b905mafit_01-PELVIS-BODY.skn save",
                                          "xskin-b910mahos_01-PELVIS-BODY.bmf save",
                                          "xskin-b911mahos_01-PELVIS-BODY.bmf save",
                                          "xskin-b912mahos_01-PELVIS-BODY.bmf save",
                                          "xskin-b914mahos_01-PELVIS-BODY.bmf header",
                                          "xskin-b914mahos_01-PELVIS-BODY.bmf save",
                                          "xskin-b915mahos_01-PELVIS-BODY.bmf header",
                                          "xskin-b915mahos_01-PELVIS-BODY.bmf save",
                                          "xskin-b916mahos_01-PELVIS-BODY.bmf header",
                                          "xskin-b916mahos_01-PELVIS-BODY.bmf save",
                                          "xskin-b918mahos_01-PELVIS-BODY.skn header",
                                          "xskin-b919mahos_01-PELVIS-BODY.skn header",
                                          "xskin-b920mahos_01-PELVIS-BODY.skn header",
                                          "xskin-b921mahos_01-PELVIS-BODY.skn header",
                                          "xskin-b922mahos_01-PELVIS-BODY.skn header",
                                          "xskin-b924mahos_01-PELVIS-BODY.bmf save",
                                          "xskin-b925mahos_01-PELVIS-BODY.bmf save",
                                          "xskin-b926mahos_01-PELVIS-BODY.bmf save",
                                          "xskin-b928mahos_01-PELVIS-BODY.skn header",
                                          "xskin-b929mahos_01-PELVIS-BODY.skn header",
                                          "xskin-b931mahos_01-PELVIS-BODY.skn header",
                                          "xskin-b939mahos_01-PELVIS-BODY.bmf header",
                                          "xskin-b939mahos_01-PELVIS-BODY.bmf save",
                                          "B952MAHug_01.cmx read",
                                          "B954MAHug_01.cmx read",
                                          "B955MAHug_01.cmx read"};
  EXPECT_EQ(ReadThroughPlatform(h, manifest), expected);
  std::string refused;
  // Only the three refused descriptions print. Each prints as one message line with the program's
  // title, icon 0 and the full C: path.
  for (const char* name : {"B952MAHug_01.cmx", "B954MAHug_01.cmx", "B955MAHug_01.cmx"}) {
    refused += "message \"Pelagrim\" icon=0 \"can't read C:\\GameData\\Skins\\" +
               std::string(name) + "\"\n";
  }
  EXPECT_EQ(h.Said.str(), refused);
}

}  // namespace
