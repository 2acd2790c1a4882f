// The readers and writers working through the platform on a host folder.

#include <gtest/gtest.h>

#include "catalogue/archive_files.h"
#include "catalogue/description_files.h"
#include "catalogue/mesh_files.h"
#include "formats/bcf_decoder.h"
#include "formats/cmx_text.h"
#include "formats/far_archive.h"
#include "formats/mesh_reader.h"
#include "formats/skn_writer.h"
#include "samplegame/game_files.h"
#include "support/host_program.h"

namespace pelagrim {
namespace {

using Lines = std::vector<std::string>;

/// An archive in GameData\Skins with a description, two meshes and a texture.
struct ArchiveGame : HostProgram {
  // Writes the four members into GameData\Skins\Pack.far, then walks the archive directory and
  // records each member's size, offset and name. Tests pick members by index, so index 0 is the
  // .bcf, 1 the .bmf, 2 the text .skn and 3 the .bmp, as long as the walk reports them in the
  // order they were written, which the size check in the BCF test relies on.
  ArchiveGame() {
    // The mesh is kept as a field so the written .skn can be compared with SknText of the same
    // mesh.
    mesh = samplegame::SampleMesh("xskin-b1-PELVIS-BODY", "B1Lgt", {"PELVIS"}, 2);
    members = {
        {"B001MAFit_01.cmx.bcf",
         samplegame::BcfSuit({"b001mafit_01", 0, 0, {{"PELVIS", "xskin-b1-PELVIS-BODY", 0, 0}}})},
        {"xskin-b1-PELVIS-BODY.bmf", samplegame::BmfMesh(mesh)},
        {"Skins\\xskin-b2-PELVIS-BODY.skn", "xskin-b2\r\nB2\xe9Lgt\r\n1\r\nPELVIS\r\n0\r\n"},
        {"Skins\\B001MAFitLgt_01.bmp", samplegame::BmpImage({})},
    };
    Disk.Write("GameData\\Skins\\Pack.far", samplegame::FarArchive(members));
    // The host disk stands for drive C: a file written as GameData\Skins\Pack.far is read through
    // the platform as C:\GameData\Skins\Pack.far.
    ReadFarDirectory(P, "C:\\GameData\\Skins\\Pack.far",
                     [&](const FarMember& m, const ByteReader&) {
                       // std::string copies the name, so each Found owns its name after the walk
                       // has returned.
                       found.push_back({m.Size, m.Offset, std::string(m.Name)});
                     });
  }
  // Builds a catalogue entry of any type for the i-th walked member. found.at throws
  // std::out_of_range for an index past the walk, which fails the test. Location is the archive
  // path without a drive, the same form the tests use for loose entries.
  template <typename Entry>
  Entry Member(int i, std::int8_t source) {
    Entry e;
    e.Source = source;
    e.FarOffset = found.at(i).Offset;
    e.FarSize = found.at(i).Size;
    e.FileName = found.at(i).Name;
    e.Location = "GameData\\Skins\\Pack.far";
    return e;
  }
  samplegame::Mesh mesh;
  std::vector<samplegame::FarMemberBytes> members;
  struct Found {  // a member as the walk handed it over, its name kept
    std::int32_t Size;
    std::int32_t Offset;
    std::string Name;
  };
  std::vector<Found> found;
};

// Covers CmxTextReader and CmxTextWriter: a failed read must leave the last good lines and
// line-end mode in place, and the writer must refuse a missing folder or a read-only file.
TEST(FormatOperations, CmxTextReaderAndWriter) {
  HostProgram h;
  h.Disk.Write("GameData\\Skins\\a.cmx", "//c\r\nversion 300\r\n0");
  ASSERT_TRUE(CmxTextReader(h.P, "C:\\GameData\\Skins\\a.cmx"));
  // The file uses \r\n endings and has none after its last line, yet it splits into three lines
  // and is marked LineEndCr.
  EXPECT_EQ(h.P.St.Buffers.LineEndMode, LineEndCr);
  EXPECT_EQ(h.P.St.Buffers.CmxLines, (Lines{"//c", "version 300", "0"}));

  // The failed read reports one message box naming the path. The checks below show it leaves the
  // lines and mode of the earlier read untouched.
  EXPECT_FALSE(CmxTextReader(h.P, "C:\\GameData\\Skins\\missing.cmx"));
  EXPECT_EQ(h.Said.str(),
            "message \"Pelagrim\" icon=0 \"can't read C:\\GameData\\Skins\\missing.cmx\"\n");
  EXPECT_EQ(h.P.St.Buffers.CmxLines.size(), 3u);
  EXPECT_EQ(h.P.St.Buffers.LineEndMode, LineEndCr);

  EXPECT_FALSE(CmxTextWriter(h.P, "C:\\out\\a.cmx"));  // no such folder
  h.Os.MakeFolders("C:\\out\\");
  ASSERT_TRUE(CmxTextWriter(h.P, "C:\\out\\a.cmx"));
  // The writer ends every line with \r\n, so the copy ends with a line break the source did not
  // have.
  EXPECT_EQ(h.Disk.Read("out\\a.cmx"), "//c\r\nversion 300\r\n0\r\n");
  ASSERT_TRUE(h.Os.SetReadOnly("C:\\out\\a.cmx"));
  EXPECT_FALSE(CmxTextWriter(h.P, "C:\\out\\a.cmx"));
}

// Each '\n' ends one empty line, so MaxDescriptionLines newlines give exactly MaxDescriptionLines
// lines and are accepted. The extra "\r\n" adds one more line and must be refused, with the
// earlier lines kept.
TEST(FormatOperations, CmxTextReaderRefusesMoreLinesThanADescriptionHolds) {
  HostProgram h;
  const std::string most(MaxDescriptionLines, '\n');
  h.Disk.Write("GameData\\Skins\\most.cmx", most);
  h.Disk.Write("GameData\\Skins\\more.cmx", most + "\r\n");
  ASSERT_TRUE(CmxTextReader(h.P, "C:\\GameData\\Skins\\most.cmx"));
  EXPECT_EQ(h.P.St.Buffers.CmxLines.size(), MaxDescriptionLines);

  EXPECT_FALSE(CmxTextReader(h.P, "C:\\GameData\\Skins\\more.cmx"));
  EXPECT_EQ(h.Said.str(),
            "message \"Pelagrim\" icon=0 \"can't read C:\\GameData\\Skins\\more.cmx\"\n");
  EXPECT_EQ(h.P.St.Buffers.CmxLines.size(), MaxDescriptionLines);
}

// Member 0 is the suit in binary form. Decoding it gives 13 CMX lines, the first a comment naming
// only the archive's file name. Two failures follow, an offset of 1 << 20 beyond the archive and
// an archive that does not exist, and both must fail without a message.
TEST(FormatOperations, DecodesABcfMemberFromItsArchive) {
  ArchiveGame g;
  ASSERT_EQ(g.found.size(), 4u);
  ASSERT_TRUE(BcfDecoder(g.P, g.Member<CmxEntry>(0, SourceFarBinary)));
  EXPECT_EQ(g.P.St.Buffers.CmxLines.front(), "//CMX from Pack.far");
  EXPECT_EQ(g.P.St.Buffers.CmxLines.size(), 13u);

  CmxEntry outside = g.Member<CmxEntry>(0, SourceFarBinary);
  outside.FarOffset = 1 << 20;
  CmxEntry missing = g.Member<CmxEntry>(0, SourceFarBinary);
  missing.Location = "GameData\\Skins\\Gone.far";
  // Presetting the buffer lets the check below prove that neither failed decode wrote to it.
  g.P.St.Buffers.CmxLines = {"kept"};
  EXPECT_FALSE(BcfDecoder(g.P, outside));
  EXPECT_FALSE(BcfDecoder(g.P, missing));
  EXPECT_EQ(g.P.St.Buffers.CmxLines, Lines{"kept"});
  EXPECT_EQ(g.Said.str(), "");
}

TEST(FormatOperations, TexturesAreWrittenAsLoaded) {
  ArchiveGame g;
  g.Os.MakeFolders("C:\\out\\");
  // For an archive member the texture is loaded first. The writer then saves exactly the loaded
  // bytes, as the byte-for-byte comparison with the member shows.
  ASSERT_EQ(LoadTextureMember(g.P, g.Member<BmpEntry>(3, SourceFarText)), ReadStatus::Ok);
  ASSERT_TRUE(BmpWriter(g.P, g.Member<BmpEntry>(3, SourceFarText), "C:\\out\\m.bmp"));
  EXPECT_EQ(g.Disk.Read("out\\m.bmp"), g.members[3].Bytes);

  // After the texture data is freed, the loose entry has only FileName and Location, and the
  // writer copies the file those two name.
  FreeTextureData(g.P.St.Buffers);
  g.Disk.Write("GameData\\Skins\\loose.bmp", "loose bytes");
  BmpEntry loose;
  loose.FileName = "loose.bmp";
  loose.Location = "GameData\\Skins\\";
  ASSERT_TRUE(BmpWriter(g.P, loose, "C:\\out\\l.bmp"));
  EXPECT_EQ(g.Disk.Read("out\\l.bmp"), "loose bytes");
  EXPECT_FALSE(BmpWriter(g.P, loose, "C:\\nofolder\\l.bmp"));

  // A member that could not be loaded is not saved, even where archive path
  // and member name together name a file.
  g.Disk.Write("GameData\\Skins\\x.bmp", "some other file");
  BmpEntry climbing = g.Member<BmpEntry>(3, SourceFarText);
  climbing.FileName = "..\\x.bmp";
  // A negative offset keeps the member from being read out of the archive, so the load fails.
  climbing.FarOffset = -1;
  EXPECT_NE(LoadTextureMember(g.P, climbing), ReadStatus::Ok);
  EXPECT_FALSE(BmpWriter(g.P, climbing, "C:\\out\\x.bmp"));
  EXPECT_FALSE(g.Disk.Exists("out\\x.bmp"));
}

// Covers each mesh source. A binary member is converted to .skn text, while an archive text member
// and a loose file are saved byte for byte. Each header is taken from the first lines of the mesh.
TEST(FormatOperations, MeshHeadersAndSavesForEachSource) {
  ArchiveGame g;
  g.Os.MakeFolders("C:\\out\\");
  FormatBuffers& b = g.P.St.Buffers;

  const SknEntry binary = g.Member<SknEntry>(1, SourceFarBinary);
  ASSERT_EQ(LoadMeshHeader(g.P, binary), ReadStatus::Ok);
  // The mesh name and texture name come first, then 1 and PELVIS, matching the one-entry list
  // given to SampleMesh.
  EXPECT_EQ(b.MeshHeaderLines, (Lines{"xskin-b1-PELVIS-BODY", "B1Lgt", "1", "PELVIS"}));
  ASSERT_TRUE(SknWriter(g.P, binary, "C:\\out\\b1.skn"));
  EXPECT_EQ(g.Disk.Read("out\\b1.skn"), samplegame::SknText(g.mesh));

  const SknEntry text = g.Member<SknEntry>(2, SourceFarText);
  ASSERT_EQ(LoadMeshHeader(g.P, text), ReadStatus::Ok);
  // The member's second line holds an extra byte between B2 and Lgt, which this header line does
  // not show, yet the saved file below keeps the member's bytes unchanged.
  EXPECT_EQ(b.MeshHeaderLines, (Lines{"xskin-b2", "B2Lgt", "1", "PELVIS"}));
  ASSERT_TRUE(SknWriter(g.P, text, "C:\\out\\b2.skn"));
  EXPECT_EQ(g.Disk.Read("out\\b2.skn"), g.members[2].Bytes);

  g.Disk.Write("GameData\\Skins\\xskin-b3.skn", "xskin-b3\rB3\t\xe9Lgt\n0\n");
  SknEntry loose;
  loose.FileName = "xskin-b3.skn";
  loose.Location = "GameData\\Skins\\";
  ASSERT_EQ(LoadMeshHeader(g.P, loose), ReadStatus::Ok);
  // Bare \r and bare \n both end a line here. The tab and the extra byte stay in the second line,
  // and nothing follows the third line, 0.
  EXPECT_EQ(b.MeshHeaderLines, (Lines{"xskin-b3", "B3\t\xe9Lgt", "0"}));
  ASSERT_TRUE(SknWriter(g.P, loose, "C:\\out\\b3.skn"));
  EXPECT_EQ(g.Disk.Read("out\\b3.skn"), "xskin-b3\rB3\t\xe9Lgt\n0\n");
}

// Over 200000 bytes of text must come out identical to SknText. FarOffset 16 relies on FarArchive
// placing its single member at byte 16.
TEST(FormatOperations, LargeBinaryMeshesAreWrittenInPieces) {
  HostProgram h;
  h.Os.MakeFolders("C:\\out\\");
  samplegame::Mesh mesh = samplegame::SampleMesh("xskin-big-PELVIS-BODY", "big", {"PELVIS"}, 1);
  for (int i = 0; i < 5000; ++i) {
    // Each added vertex mixes 1e30, negative and fractional values, so large and negative numbers
    // pass through the conversion as well as bulk.
    mesh.Vertices.push_back({1e30f, -2.5f, 0.125f, 3.0f, 4.0f, -i * 1.0f});
  }
  const std::string bmf = samplegame::BmfMesh(mesh);
  h.Disk.Write("Big.far", samplegame::FarArchive({{"xskin-big-PELVIS-BODY.bmf", bmf}}));
  SknEntry e;
  e.Source = SourceFarBinary;
  e.FarOffset = 16;
  e.FarSize = static_cast<std::int32_t>(bmf.size());
  e.Location = "Big.far";
  ASSERT_EQ(LoadMeshHeader(h.P, e), ReadStatus::Ok);
  ASSERT_TRUE(SknWriter(h.P, e, "C:\\out\\big.skn"));
  const std::string text = h.Disk.Read("out\\big.skn");
  EXPECT_GT(text.size(), 200000u);
  EXPECT_EQ(text, samplegame::SknText(mesh));

  // With a write fault on the target file, SknWriter must return false even after a successful
  // load.
  h.Os.AddFault(FileOp::Write, "C:\\out\\big.skn", true);
  EXPECT_FALSE(SknWriter(h.P, e, "C:\\out\\big.skn"));
}

// A failed load keeps the last header lines on show but clears MeshDataPresent, so nothing is
// saved. An entry marked SourceRemoved is refused even while its mesh is loaded, and no message is
// shown in either case.
TEST(FormatOperations, AMeshThatCannotBeReadLeavesNothingToSave) {
  ArchiveGame g;
  g.Os.MakeFolders("C:\\out\\");
  const SknEntry binary = g.Member<SknEntry>(1, SourceFarBinary);
  ASSERT_EQ(LoadMeshHeader(g.P, binary), ReadStatus::Ok);
  const Lines shown = g.P.St.Buffers.MeshHeaderLines;

  SknEntry gone = g.Member<SknEntry>(2, SourceFarText);
  gone.Location = "GameData\\Skins\\Gone.far";
  EXPECT_EQ(LoadMeshHeader(g.P, gone), ReadStatus::CannotOpen);
  EXPECT_EQ(g.P.St.Buffers.MeshHeaderLines, shown);
  EXPECT_FALSE(g.P.St.Buffers.MeshDataPresent);
  EXPECT_FALSE(SknWriter(g.P, gone, "C:\\out\\gone.skn"));
  EXPECT_FALSE(g.Disk.Exists("out\\gone.skn"));

  SknEntry loose;
  loose.FileName = "missing.skn";
  loose.Location = "GameData\\Skins\\";
  EXPECT_EQ(LoadMeshHeader(g.P, loose), ReadStatus::CannotOpen);
  EXPECT_EQ(g.P.St.Buffers.MeshHeaderLines, shown);

  SknEntry removed = binary;
  removed.Source = SourceRemoved;
  // The binary mesh is loaded again so mesh data is present, which leaves the Source value as the
  // only reason the write is refused.
  ASSERT_EQ(LoadMeshHeader(g.P, binary), ReadStatus::Ok);
  EXPECT_FALSE(SknWriter(g.P, removed, "C:\\out\\removed.skn"));
  EXPECT_EQ(g.Said.str(), "");
}

}  // namespace
}  // namespace pelagrim
