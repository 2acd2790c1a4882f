// Textures for the two texture checks: the header byte that marks an old
// OS/2 picture with and without a Planes word of 1, and the same bad, unused
// member in archives whose names do or do not put it out of their reach.

#include "samplegame/sample_groups.h"
#include "samplegame/skin_sets.h"

namespace samplegame {
namespace {

/// An 8-bit Windows picture with the low byte of its file-size field set to
/// 26 and its Planes word set as given.
std::string MarkedBitmap(int width, int height, int planes) {
  Bitmap b;
  b.Width = width;
  b.Height = height;
  std::string bytes = BmpImage(b);
  bytes[2] = 26;
  bytes[26] = static_cast<char>(planes);
  bytes[27] = 0;
  return bytes;
}

}  // namespace

void AddTextureRules(GameTree& t) {
  t.File(kSkins + "B200MAFitLgt_b2.bmp", MarkedBitmap(100, 64, 1));
  t.File(kSkins + "B201MAFitLgt_b2p0.bmp", MarkedBitmap(64, 64, 0));
  Bitmap deep;
  deep.BitsPerPixel = 24;
  const std::string archives[] = {
      kSkins + "expansionpack7.far", kSkins + "myTextures.far", kSkins + "MyDeluxeSkins.far",
      kTextures + "Plain.far",  // only the archive's own name counts, not its folder
  };
  int n = 202;
  for (const std::string& far : archives) {
    deep.Seed = n;
    Put(t, InArchive(far), "B" + std::to_string(n++) + "MAUnuLgt_01.bmp", BmpImage(deep));
  }
  // A loose texture is examined wherever it lies.
  deep.Seed = n;
  Put(t, Loose(kPack + "Skins\\"), "B" + std::to_string(n) + "MAUnuLgt_01.bmp", BmpImage(deep));
  // One texture name in four places, the one in GameData\Skins\ bad: once it
  // is moved away it stands between the others in the sorted list.
  Put(t, Loose(kSkins), "B207MAFitLgt_rep.bmp", BmpImage(deep));
  for (const std::string& folder : {kShared + "Skins\\", kDeluxe + "Skins\\"}) {
    PutTexture(t, Loose(folder), "B207MAFitLgt_rep.bmp", 7);
  }
  PutTexture(t, InArchive(kShared + "Repeats.far"), "B207MAFitLgt_rep.bmp", 7);
}

}  // namespace samplegame
