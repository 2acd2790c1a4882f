// Cataloguing an archive's members: the texture names of its meshes, and
// MeshData left holding the last mesh member read, as the viewer and the
// mesh writer expect after a scan.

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
  /// Catalogues the archive as the scan does, twice over one mesh buffer.
  void Catalogue(const std::vector<Member>& members) {
    HostFile("Skins/a.far", FarOf(members));
    P().St.GameFolder = "C:\\";
    std::string meshBuffer = "left over from a larger member before";
    CatalogueFar(P(), "C:\\Skins\\a.far", meshBuffer);
  }
};

TEST_F(FarCatalogueTest, MeshesGetTheirTexturesAndTheLastOneStaysInMeshData) {
  const std::string bigText = "xskin-big\r\nB003FAFitLgt_01\r\n" + std::string(300, 'v');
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
    std::vector<std::string> textures;
    for (const SknEntry& e : P().St.Catalogue.SknList) textures.push_back(e.TextureName);
    EXPECT_EQ(textures, c.textures) << c.what;
    const FormatBuffers& b = P().St.Buffers;
    EXPECT_EQ(b.MeshDataPresent, c.kept != nullptr) << c.what;
    EXPECT_EQ(b.MeshData, c.kept != nullptr ? *c.kept : "") << c.what;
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

}  // namespace
}  // namespace pelagrim
