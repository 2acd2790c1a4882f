// Names for the search: nude, hands and pet files that the clothing masks
// tell apart, and expansion-pack suits whose textures are named differently
// from their descriptions.

#include "samplegame/sample_groups.h"
#include "samplegame/skin_sets.h"

namespace samplegame {
namespace {

const std::string kPackSkins = PackFolder(3) + "Skins\\";

/// A one-skin description whose suit name (line 5) is given as it is.
void PutSuit(GameTree& t, const Place& at, const std::string& suitName, int seed) {
  const Suit suit{suitName, 0, 0, {{"PELVIS", MeshName(suitName, "PELVIS-BODY"), 0, 0}}};
  PutDescription(t, at, suitName, suit);
  PutTexture(t, at, suitName.substr(0, suitName.find('_')) + "Lgt" +
                        suitName.substr(suitName.find('_')) + ".bmp",
             seed);
}

void AddMaskNames(GameTree& t) {
  const Place textures = Loose(kTextures);
  // "_" at 6 and at 9: both nude masks of men take it.
  PutTexture(t, textures, "NM001_ab_x.bmp", 40);
  PutMesh(t, Loose(kSkins), "xskin-NM001_body-PELVIS-BODY", "NM001_ab_x", {"PELVIS"}, 41);
  // A hands mesh names the hand; a hands texture has its dot at 5 or 8.
  PutMesh(t, Loose(kSkins), "xskin-HMhands-L_HAND", "HUhand", {"L_HAND"}, 42);
  PutTexture(t, textures, "HUhand.bmp", 43);
  PutTexture(t, InArchive(kTextures + "Pets.far"), "B010DOG_brown.bmp", 44);
}

void AddSuitFamilies(GameTree& t) {
  const Place at = Loose(kPackSkins);
  int seed = 50;
  for (const char* suit :
       {"CSpellboundFA_witch", "SpellboundB01MAFit_01", "CSuperstarMA_star",
        "SuperstarB01MAFit_01", "CMagicMA_wiz", "MagicB01MAFit_01", "CVacationFA_sun",
        "VacationB01MAFit_01", "RunwayB01MAFit_01"}) {
    PutSuit(t, at, suit, seed++);
  }
  // Textures of other members of the families, which the masks leave out.
  PutTexture(t, at, "CSpellboundMALgt_warlock.bmp", seed++);
  PutTexture(t, at, "SpellboundB02MAFitLgt_01.bmp", seed++);
  // Listed among the other skins: their textures leave out the body shape.
  PutSuit(t, at, "B050XXFit_01", seed++);
  PutTexture(t, at, "B050XXFatLgt_01.bmp", seed++);
  // Too short to name a suit.
  t.File(kPackSkins + "B051MAFit_short.cmx", "// short\r\nversion 300\r\n0\r\n1\r\n");
}

}  // namespace

void AddSearch(GameTree& t) {
  AddMaskNames(t);
  AddSuitFamilies(t);
}

}  // namespace samplegame
