// Cataloguing an archive's members: the texture names of its meshes, read
// from the members' heads alone, and MeshData left holding the last mesh
// member of the scan whole, as the viewer and the mesh writer expect after
// a scan.

#include "base/byte_reader.h"
#include "catalogue/far_catalogue.h"
#include "support/headless_program.h"

namespace pelagrim {
namespace {

struct Member {
  std::string Name;
  std::string Bytes;
  bool PastTheEnd = false;  // its directory entry points beyond the archive
};

/// An archive of the members, in order, with its directory at the end.
std::string FarOf(const std::vector<Member>& members) {
  std::string far = "FAR!byAZ";
  AppendInt32(far, 1);
  AppendInt32(far, 0);  // directory offset, set below
  std::vector<std::int32_t> offsets;
  for (const Member& m : members) {
    offsets.push_back(static_cast<std::int32_t>(far.size()));
    far += m.Bytes;
  }
  const auto directory = static_cast<std::int32_t>(far.size());
  for (int i = 0; i < 4; ++i) far[12 + i] = static_cast<char>((directory >> (8 * i)) & 0xFF);
  AppendInt32(far, static_cast<std::int32_t>(members.size()));
  for (std::size_t i = 0; i < members.size(); ++i) {
    const auto size = static_cast<std::int32_t>(members[i].Bytes.size());
    AppendInt32(far, size);
    AppendInt32(far, size);
    AppendInt32(far, members[i].PastTheEnd ? directory + 1000 : offsets[i]);
    AppendInt32(far, static_cast<std::int32_t>(members[i].Name.size()));
    far += members[i].Name;
  }
  return far;
}

std::string BinaryMesh(const std::string& name, const std::string& texture) {
  std::string bytes;
  for (const std::string& s : {name, texture}) {
    bytes += static_cast<char>(s.size());
    bytes += s;
  }
  return bytes + std::string(40, '\x01');
}

class FarCatalogueTest : public HeadlessProgramTest {
 protected:
  /// Catalogues the archive as the scan does, over a mesh buffer left
  /// holding another member; the bytes it read.
  std::int64_t Catalogue(const std::vector<Member>& members) {
    HostFile("Skins/a.far", FarOf(members));
    P().St.GameFolder = "C:\\";
    MeshMembers meshes;
    meshes.Head = "left over from a larger member before";
    const std::int64_t before = Os().BytesRead();
    CatalogueFar(P(), "C:\\Skins\\a.far", meshes);
    KeepLastMesh(P(), meshes);
    return Os().BytesRead() - before;
  }

  std::vector<std::string> Textures() {
    std::vector<std::string> textures;
    for (const SknEntry& e : P().St.Catalogue.SknList) textures.push_back(e.TextureName.str());
    return textures;
  }
};

// Members go to the list of their file-name part's extension, in any case;
// a dot in the folder part, a longer or shorter extension or none leave the
// member out.
TEST_F(FarCatalogueTest, MembersAreSortedByTheExtensionOfTheirFileNamePart) {
  const struct {
    const char* name;
    char list;  // 'c', 's', 'b', or '-' for none
  } cases[] = {
      {"Skins\\B003FAFit_01.CMX", 'c'},   {"B004FAFit_01.bcf", 'c'},
      {"xskin-b003fafit_01-PELVIS-BODY.Skn", 's'}, {"xskin-b004fafit_01-PELVIS-BODY.BMF", 's'},
      {"b003fafitlgt_01.bmP", 'b'},          {".bmp", 'b'},
      {"B005FAFit_01.cmxx", '-'},           {"B006FAFit_01.cm", '-'},
      {"B007FAFit_01", '-'},                {"dir.cmx\\B008FAFit_01", '-'},
      {"B009FAFit_01.c.x", '-'},            {"B010FAFit_01\\.cmx", 'c'},
  };
  std::vector<Member> members;
  for (const auto& c : cases) members.push_back({c.name, "bytes"});
  Catalogue(members);
  std::string found;
  for (const auto& c : cases) {
    auto in = [&](const auto& list) {
      for (const auto& e : list) {
        if (e.FileName.view() == c.name) return true;
      }
      return false;
    };
    const SkinCatalogue& cat = P().St.Catalogue;
    found += in(cat.CmxList) ? 'c' : in(cat.SknList) ? 's' : in(cat.BmpList) ? 'b' : '-';
  }
  std::string expected;
  for (const auto& c : cases) expected += c.list;
  EXPECT_EQ(found, expected);
}

TEST_F(FarCatalogueTest, MeshesGetTheirTexturesAndTheLastOneStaysInMeshData) {
  const std::string bigText = "xskin-big\r\nB003FAFitLgt_01\r\n" + std::string(3000, 'v');
  const std::string smallText = "xskin-small\nB004MAFitDrk_02\nrest";
  const std::string binary = BinaryMesh("xskin-bin", "B005FAFitMed_03");
  const struct {
    const char* what;
    std::vector<Member> members;
    std::vector<std::string> textures;
    const std::string* kept;  // null: MeshData absent
  } cases[] = {
      {"text, then a smaller text",
       {{"xskin-b003fafit_01-PELVIS-BODY.skn", bigText}, {"xskin-b004mafit_02-PELVIS-BODY.skn", smallText}},
       {"B003FAFitLgt_01", "B004MAFitDrk_02"},
       &smallText},
      {"text, then a text larger than its head",
       {{"xskin-b004mafit_02-PELVIS-BODY.skn", smallText},
        {"xskin-b003fafit_01-PELVIS-BODY.skn", bigText}},
       {"B004MAFitDrk_02", "B003FAFitLgt_01"},
       &bigText},
      {"text, then binary, then a texture",
       {{"xskin-b003fafit_01-PELVIS-BODY.skn", bigText},
        {"xskin-b005fafit_03-PELVIS-BODY.bmf", binary},
        {"B005FAFitMed_03.bmp", "BM"}},
       {"B003FAFitLgt_01", "B005FAFitMed_03"},
       &binary},
      {"the last mesh lies past the end",
       {{"xskin-b003fafit_01-PELVIS-BODY.skn", bigText},
        {"xskin-b004mafit_02-PELVIS-BODY.skn", smallText, true}},
       {"B003FAFitLgt_01", ""},
       nullptr},
  };
  for (const auto& c : cases) {
    P().St.Catalogue = SkinCatalogue{};
    P().St.Buffers = FormatBuffers{};
    Catalogue(c.members);
    EXPECT_EQ(Textures(), c.textures) << c.what;
    const FormatBuffers& b = P().St.Buffers;
    EXPECT_EQ(b.MeshDataPresent, c.kept != nullptr) << c.what;
    EXPECT_EQ(b.MeshData, c.kept != nullptr ? *c.kept : "") << c.what;
  }
}

TEST_F(FarCatalogueTest, OnlyTheHeadOfAMeshIsReadAndItsTextureNameIsTheWholeMembersOwn) {
  const std::string body(100000, 'v');
  const std::string longName(700, 'n');     // the second line begins past 512 bytes
  const std::string longTexture(1500, 't');  // and ends past 2048
  const std::string longString(127, 's');   // the longest a binary string can be
  const std::string lastMesh = "xskin\nB004MAFitDrk_02\n";
  const struct {
    const char* what;
    const char* extension;
    std::string bytes;
    std::string texture;
    std::size_t needed;  // the bytes up to the end of the texture name
  } cases[] = {
      {"short lines", "skn", "xskin\r\nB003FAFitLgt_01\r\n" + body, "B003FAFitLgt_01", 24},
      {"a long first line", "skn", longName + "\nB003FAFitLgt_01\n" + body, "B003FAFitLgt_01",
       717},
      {"a long second line", "skn", "xskin\n" + longTexture + "\n" + body, longTexture, 1507},
      {"binary strings of 127 bytes", "bmf", BinaryMesh(longString, longString) + body,
       longString, 256},
      // The name runs to the member's end and not into the next member.
      {"no end to the second line", "skn", "xskin\n" + longTexture, longTexture, 1506},
      {"no second line", "skn", "xskin" + body, "", 100005},
  };
  for (const auto& c : cases) {
    P().St.Catalogue = SkinCatalogue{};
    const std::int64_t read =
        Catalogue({{std::string("xskin-b003fafit_01-PELVIS-BODY.") + c.extension, c.bytes},
                   {"B003FAFitLgt_01.bmp", "BM" + body},
                   {"xskin-b004mafit_02-PELVIS-BODY.skn", lastMesh}});
    EXPECT_EQ(Textures(), (std::vector<std::string>{c.texture, "B004MAFitDrk_02"})) << c.what;
    // The directory, less than twice what the name needs, and the last mesh
    // twice: its head, then whole for MeshData.
    const auto head = static_cast<std::int64_t>(std::max<std::size_t>(2 * c.needed, 512));
    EXPECT_LE(read, 256 + head + 2 * static_cast<std::int64_t>(lastMesh.size())) << c.what;
    EXPECT_EQ(P().St.Buffers.MeshData, lastMesh) << c.what;
  }
}

TEST_F(FarCatalogueTest, AnArchiveWithoutMeshesLeavesMeshDataAsItWas) {
  P().St.Buffers.MeshData = "earlier mesh";
  P().St.Buffers.MeshDataPresent = true;
  Catalogue({{"B005FAFitMed_03.bmp", "BM"}});
  EXPECT_EQ(P().St.Catalogue.BmpList.size(), 1u);
  EXPECT_EQ(P().St.Buffers.MeshData, "earlier mesh");
  EXPECT_TRUE(P().St.Buffers.MeshDataPresent);
}

TEST_F(FarCatalogueTest, MeshDataEndsWithTheLastMeshOfTheWholeScan) {
  const std::string first = "xskin-a\nB003FAFitLgt_01\nrest";
  const std::string second = "xskin-b\nB004MAFitDrk_02\nrest";
  const struct {
    const char* what;
    std::vector<Member> later;  // the second archive
    const std::string* kept;    // null: MeshData absent
  } cases[] = {
      {"a later archive without meshes", {{"B005FAFitMed_03.bmp", "BM"}}, &first},
      {"a later archive with a mesh", {{"xskin-b004mafit_02-PELVIS-BODY.skn", second}}, &second},
      {"a later mesh past the end", {{"xskin-b004mafit_02-PELVIS-BODY.skn", second, true}},
       nullptr},
  };
  for (const auto& c : cases) {
    HostFile("Skins/a.far", FarOf({{"xskin-b003fafit_01-PELVIS-BODY.skn", first},
                                   {"B003FAFitLgt_01.bmp", "BM"}}));
    HostFile("Skins/b.far", FarOf(c.later));
    P().St.GameFolder = "C:\\";
    P().St.Buffers = FormatBuffers{};
    MeshMembers meshes;
    CatalogueFar(P(), "C:\\Skins\\a.far", meshes);
    CatalogueFar(P(), "C:\\Skins\\b.far", meshes);
    KeepLastMesh(P(), meshes);
    const FormatBuffers& b = P().St.Buffers;
    EXPECT_EQ(b.MeshDataPresent, c.kept != nullptr) << c.what;
    EXPECT_EQ(b.MeshData, c.kept != nullptr ? *c.kept : "") << c.what;
  }
}

}  // namespace
}  // namespace pelagrim
