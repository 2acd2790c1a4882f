// A small game for the file viewer, the removal and the skin set export:
// one name in several places, pictures of several sizes, skin sets loose
// and archived (text and binary), a set whose meshes lie only in an
// archive, a set without skins, read-only and SkinsBuy textures, and an
// accessory texture stored under a name that climbs out of any folder.

#include "samplegame/sample_groups.h"
#include "samplegame/skin_sets.h"

namespace samplegame {
namespace {

const std::string kViewerFar = kShared + "Viewer.far";

std::string Picture(int width, int height, int seed) {
  Bitmap b;
  b.Width = width;
  b.Height = height;
  b.Seed = seed;
  return BmpImage(b);
}

Suit SetSuit(const std::string& base, const std::vector<std::string>& meshes) {
  Suit suit{Lower(base), 0, 0, {}};
  const char* bones[] = {"PELVIS", "HEAD", "L_HAND"};
  for (std::size_t i = 0; i < meshes.size(); ++i) suit.Skins.push_back({bones[i % 3], meshes[i], 0, 0});
  return suit;
}

/// The same texture name loose and archived, at different sizes, and a
/// description loose and archived under one name.
void AddNamesakes(GameTree& t, const Place& far) {
  Put(t, Loose(kSkins), "B001MAFitLgt_01.bmp", Picture(32, 32, 1));
  Put(t, Loose(kSkins), "B001MAFitDrk_01.bmp", Picture(32, 32, 2));
  Put(t, far, "B001MAFitLgt_01.bmp", Picture(64, 16, 3));
  t.File(kSkins + "B021MAFit_01.cmx",
         CmxText(SetSuit("B021MAFit_01", {"xskin-b021-PELVIS-BODY"}), "// loose B021"));
  Put(t, far, "B021MAFit_01.cmx",
      CmxText(SetSuit("B021MAFit_01", {"xskin-b021-PELVIS-BODY"}), "// archived B021"));
}

/// A loose set whose body mesh is spelt "-body"; its cap brings a texture.
void AddLooseSet(GameTree& t) {
  const Place at = Loose(kSkins);
  const std::string body = "xskin-b010mafit_01-PELVIS-body", cap = "xskin-cap-HEAD-CAP";
  t.File(kSkins + "B010MAFit_01.cmx", CmxText(SetSuit("B010MAFit_01", {body, cap}), "// loose set"));
  PutMesh(t, at, body, "B010MAFitLgt_01", {"PELVIS"}, 4);
  PutMesh(t, at, cap, "cap", {"HEAD"}, 5);
  Put(t, at, "B010MAFitLgt_01.bmp", Picture(32, 32, 4));
  Put(t, at, "cap.bmp", Picture(16, 16, 5));
}

/// An archived binary set; the hat's texture member is named "..\..\hat.bmp".
void AddArchivedSet(GameTree& t) {
  const Place bin = InArchive(kViewerFar, "", true);
  const std::string body = "xskin-b020mafit_01-PELVIS-BODY", hat = "xskin-hat-HEAD-HAT";
  PutDescription(t, bin, "B020MAFit_01", SetSuit("B020MAFit_01", {body, hat}));
  PutMesh(t, bin, body, "B020MAFitLgt_01", {"PELVIS", "SPINE"}, 6);
  PutMesh(t, bin, hat, "hat", {"HEAD"}, 7);
  Put(t, bin, "B020MAFitLgt_01.bmp", Picture(32, 32, 6));
  Put(t, bin, "..\\..\\hat.bmp", Picture(16, 16, 7));
}

/// A loose set whose meshes lie only in the archive, and a set without skins.
void AddSetsMissingMeshes(GameTree& t) {
  const std::string body = "xskin-b011mafit_01-PELVIS-BODY", cap = "xskin-b011cap-HEAD-CAP";
  t.File(kSkins + "B011MAFit_01.cmx",
         CmxText(SetSuit("B011MAFit_01", {body, cap}), "// meshes archived only"));
  PutMesh(t, InArchive(kViewerFar), body, "B011MAFitLgt_01", {"PELVIS"}, 8);
  PutMesh(t, InArchive(kViewerFar, "", true), cap, "cap", {"HEAD"}, 9);
  t.File(kSkins + "B012MAFit_01.cmx", CmxText(SetSuit("B012MAFit_01", {}), "// no skins"));
}

void AddRemovable(GameTree& t) {
  Put(t, Loose(kSkins), "B013MAFitLgt_01.bmp", Picture(32, 32, 10), true);
  Put(t, Loose(kPack + "SkinsBuy\\"), "B030MAFitLgt_01.bmp", Picture(32, 32, 11));
  Put(t, Loose(kSkins), "zz_other.bmp", Picture(16, 16, 12));
}

}  // namespace

void AddViewer(GameTree& t) {
  AddNamesakes(t, InArchive(kViewerFar));
  AddLooseSet(t);
  AddArchivedSet(t);
  AddSetsMissingMeshes(t);
  AddRemovable(t);
}

}  // namespace samplegame
