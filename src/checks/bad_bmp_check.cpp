// The bad texture check: the game shows a skin all white when its texture is
// a picture it cannot use. Every loose texture and every member of an archive
// other than the game's own pack and texture archives is judged by the first
// bytes of its header.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "base/ansi_text.h"
#include "checks/check_support.h"
#include "checks/checks.h"
#include "checks/texture_checks.h"

namespace pelagrim {

namespace {

std::int32_t Int32At(const std::array<unsigned char, TextureHeaderSize>& h, std::size_t at) {
  const std::uint32_t v = static_cast<std::uint32_t>(h[at]) |
                          static_cast<std::uint32_t>(h[at + 1]) << 8 |
                          static_cast<std::uint32_t>(h[at + 2]) << 16 |
                          static_cast<std::uint32_t>(h[at + 3]) << 24;
  return static_cast<std::int32_t>(v);
}

bool GameSize(std::int32_t v) {
  return v == 16 || v == 32 || v == 64 || v == 128 || v == 256 || v == 512;
}

/// The archives met so far, each judged once and, when its members are
/// examined, kept open until the check ends: the members of one archive lie
/// scattered over the sorted list, and opening an archive once per member
/// would cost more than reading the headers.
class MemberArchives {
 public:
  struct Archive {
    bool Examined = false;  // not one of the game's own pack and texture archives
    int Handle = 0;         // 0 until opened; tried again while it cannot be
  };

  explicit MemberArchives(Platform& os) : os_(os) {}
  MemberArchives(const MemberArchives&) = delete;
  MemberArchives& operator=(const MemberArchives&) = delete;
  ~MemberArchives() {
    for (const auto& [location, archive] : archives_) {
      if (archive.Handle != 0) os_.Close(archive.Handle);
    }
  }

  Archive& Of(std::string_view location) {
    const auto [it, added] = archives_.try_emplace(std::string(location));
    if (added) it->second.Examined = !ArchiveNameContains(location, {"EXPANSIONPACK", "TEXTURE"});
    return it->second;
  }

  int Open(Archive& archive, const std::string& gameFolder, std::string_view location) {
    if (archive.Handle == 0) archive.Handle = os_.OpenRead(std::string(gameFolder).append(location));
    return archive.Handle;
  }

 private:
  Platform& os_;
  std::unordered_map<std::string, Archive> archives_;
};

/// Reads the first header bytes of the texture e names at offset of the
/// open file (never outside a member's own bytes).
void ReadTextureHeader(Program& p, int file, const BmpEntry& e, std::string& header) {
  const bool loose = e.Source == SourceFolder;
  std::int64_t want = static_cast<std::int64_t>(TextureHeaderSize);
  if (!loose) want = e.FarOffset < 0 ? 0 : std::clamp<std::int64_t>(e.FarSize, 0, want);
  header.assign(TextureHeaderSize, '\0');
  const std::int64_t at = loose ? 0 : e.FarOffset;
  const std::int64_t got = want == 0 ? 0 : p.Os.ReadAt(file, at, header.data(), want);
  header.resize(static_cast<std::size_t>(std::max<std::int64_t>(got, 0)));
}

/// Reads the header of a loose texture or of a member of an examined
/// archive. False when the texture is not examined or cannot be opened.
bool ExaminedHeader(Program& p, MemberArchives& archives, const BmpEntry& e,
                    std::string& header) {
  if (e.Source == SourceFolder) {
    const int file = p.Os.OpenRead(p.St.GameFolder + e.Location + e.FileName);
    if (file == 0) return false;
    ReadTextureHeader(p, file, e, header);
    p.Os.Close(file);
    return true;
  }
  if (e.Source != SourceFarText) return false;
  MemberArchives::Archive& archive = archives.Of(e.Location);
  if (!archive.Examined) return false;
  const int file = archives.Open(archive, p.St.GameFolder, e.Location);
  if (file == 0) return false;
  ReadTextureHeader(p, file, e, header);
  return true;
}

void AddReasonRows(Program& p, const std::vector<std::string>& reasons) {
  for (const std::string& reason : reasons) {
    const bool size = reason.rfind("BMP", 0) == 0;
    AddProblemRow(p, size ? RowMissingDetail : RowBadDetail, reason, "");
  }
  AddSeparatorRow(p);
}

}  // namespace

std::vector<std::string> TextureReasons(std::string_view header) {
  std::array<unsigned char, TextureHeaderSize> h{};
  std::copy_n(header.begin(), std::min(header.size(), h.size()), h.begin());
  const unsigned planes = h[26] | h[27] << 8;
  // An OS/2 picture keeps its 12-byte header size where Windows keeps the
  // low byte of the file size, and has no planes word at 26.
  if (planes != 1 && h[2] == 0x1A) return {"Not a standard Windows BMP"};
  std::vector<std::string> reasons;
  if (h[28] != 8) reasons.push_back("Not 256 colors");
  const std::int32_t width = Int32At(h, 18);
  const std::int32_t height = Int32At(h, 22);
  if (!GameSize(width)) reasons.push_back("BMP width = " + Decimal(width));
  if (!GameSize(height)) reasons.push_back("BMP height = " + Decimal(height));
  return reasons;
}

void BadBmpCheck(Program& p) {
  CheckState& c = p.St.Check;
  std::string header;
  MemberArchives archives(p.Os);
  VisitTextures(p, [&](BmpEntry& e) {
    if (!ExaminedHeader(p, archives, e, header)) return;
    const std::vector<std::string> reasons = TextureReasons(header);
    if (reasons.empty()) return;
    ++c.BmpProblemCount;
    AddProblemRow(p, RowBadFile, e.FileName, e.Location);
    if (c.RemoveBadBmps == 1) c.ProblemList.back().Moved = MoveTextureOut(p, e, "Bad BMP Files\\");
    AddReasonRows(p, reasons);
  });
}

}  // namespace pelagrim
