// The unused texture check: a playable texture is used only when some skin
// description carries its skin key (for a child body texture, also the
// unisex child key). Keys are looked up in a set built once per run.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "base/ansi_text.h"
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

/// The skin keys of the catalogued descriptions. Keys are short (at most 9
/// characters), so each is packed into two numbers and the set is one flat
/// open-addressed table: 30,000 descriptions make no string or node each,
/// and a look-up reads one or two slots next to each other.
class KeySet {
 public:
  explicit KeySet(const BlockList<CmxEntry>& list) {
    std::size_t size = 16;
    while (size < 2 * list.size()) size *= 2;
    slots_.assign(size, Packed{});
    mask_ = size - 1;
    for (const CmxEntry& e : list) Insert(e.SkinKey);
  }

  bool Contains(std::string_view key) const {
    if (key.size() > kMostPacked) return longKeys_.count(std::string(key)) != 0;
    const Packed packed = Pack(key);
    for (std::size_t at = HashOf(packed) & mask_; slots_[at].Tail != 0; at = (at + 1) & mask_) {
      if (slots_[at] == packed) return true;
    }
    return false;
  }

 private:
  static constexpr std::size_t kMostPacked = 15;
  /// The first 8 characters, then the next 7 and the length plus one, so
  /// that no key packs to the empty slot.
  struct Packed {
    std::uint64_t Head = 0;
    std::uint64_t Tail = 0;
    bool operator==(const Packed&) const = default;
  };

  static Packed Pack(std::string_view key) {
    Packed packed;
    for (std::size_t i = 0; i < key.size(); ++i) {
      const auto byte = static_cast<std::uint64_t>(static_cast<unsigned char>(key[i]));
      if (i < 8) {
        packed.Head |= byte << (8 * i);
      } else {
        packed.Tail |= byte << (8 * (i - 8));
      }
    }
    packed.Tail |= static_cast<std::uint64_t>(key.size() + 1) << 56;
    return packed;
  }

  static std::size_t HashOf(const Packed& k) {
    const std::uint64_t h = (k.Head ^ (k.Tail * 0x9E3779B97F4A7C15ULL)) * 0xFF51AFD7ED558CCDULL;
    return static_cast<std::size_t>(h ^ (h >> 29));
  }

  void Insert(std::string_view key) {
    if (key.size() > kMostPacked) {
      longKeys_.insert(std::string(key));
      return;
    }
    const Packed packed = Pack(key);
    std::size_t at = HashOf(packed) & mask_;
    for (; slots_[at].Tail != 0; at = (at + 1) & mask_) {
      if (slots_[at] == packed) return;
    }
    slots_[at] = packed;
  }

  std::vector<Packed> slots_;
  std::size_t mask_ = 0;
  std::unordered_set<std::string> longKeys_;
};

}  // namespace

void UnusedBmpCheck(Program& p) {
  CheckState& c = p.St.Check;
  const KeySet keys(p.St.Catalogue.CmxList);
  const auto described = [&keys](std::string_view key) { return keys.Contains(key); };
  ArchiveFilter gameArchives({"EXPANSIONPACK", "TEXTURE", "DELUXE"});
  VisitTextures(p, [&](BmpEntry& e) {
    if (!Examined(e, gameArchives) || TextureKeyUsed(FileNamePart(e.FileName), described)) return;
    ++c.BmpProblemCount;
    AddProblemRow(p, RowInformation, e.FileName, e.Location);
    if (c.RemoveUnusedBmps == 1) {
      c.ProblemList.back().Moved = MoveTextureOut(p, e, "Unused BMP Files\\");
    }
  });
}

}  // namespace pelagrim
