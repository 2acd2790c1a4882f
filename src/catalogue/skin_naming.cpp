/*
 * Implements the naming rules for skin files. Each rule has a string_view overload, which
 * upper-cases through UpperView and copies only when a letter changes, and an UpperName overload
 * that does the work. Names are sorted first by their leading type letter, then checked for
 * underscore positions and marker text, and finally judged Playable or Other by the age and gender
 * code at characters 5-6. Positions in the helpers are 1-based. SearchMasksFor turns the dialog's
 * skin and clothing choices into the wildcard masks and entry kinds the search uses.
 */
#include "catalogue/skin_naming.h"

#include "base/ansi_text.h"

namespace pelagrim {
namespace {

enum class PieceClass { None, Body, Head };

PieceClass TypeLetter(std::string_view u) {
  if (u.empty()) return PieceClass::None;
  switch (u[0]) {
    // B, S, F, L, W and H begin body pieces; C begins a head.
    case 'B': case 'S': case 'F': case 'L': case 'W': case 'H': return PieceClass::Body;
    case 'C': return PieceClass::Head;
    default: return PieceClass::None;
  }
}

/// Characters 5-6 name a known age and gender.
NameVerdict AgeCode(std::string_view u) {
  if (u.size() < 6) return NameVerdict::Other;
  // In "B001MA_X" u[4] is 'M' and u[5] is 'A', so it is Playable; a unisex adult code "UA" gives
  // Other.
  const char sex = u[4], age = u[5];
  const bool known = (age == 'A' && (sex == 'M' || sex == 'F')) ||
                     (age == 'C' && (sex == 'M' || sex == 'F' || sex == 'U'));
  return known ? NameVerdict::Playable : NameVerdict::Other;
}

/// Character at 1-based position pos, or 0 past the end.
char At(std::string_view u, std::size_t pos) { return pos <= u.size() ? u[pos - 1] : '\0'; }

bool StartsWith(std::string_view u, std::string_view prefix) {
  return u.substr(0, prefix.size()) == prefix;
}

/// True when u starts with the two characters a and b.
bool StartsWith2(std::string_view u, char a, char b) {
  return u.size() >= 2 && u[0] == a && u[1] == b;
}

/// True when the first "_" at or after 1-based position from stands at 1-based position at.
bool FirstUnderscoreAt(std::string_view u, std::size_t from, std::size_t at) {
  // The few characters between are looked at in place: every texture name
  // of a scan comes here.
  if (from < 1 || at < from || at > u.size()) return false;
  // FirstUnderscoreAt(v, 6, 7) checks that character 6 is not "_" and that character 7 is.
  for (std::size_t i = from - 1; i < at - 1; ++i) {
    if (u[i] == '_') return false;
  }
  return u[at - 1] == '_';
}

bool ContainsFrom(std::string_view u, std::string_view text, std::size_t from) {
  // from is 1-based, so the search starts at index from - 1; a from past the end finds nothing.
  return from <= u.size() && u.find(text, from - 1) != std::string_view::npos;
}

/// name upper-cased: the text itself when it already is (as the scan hands
/// it over), else a copy kept in store.
std::string_view UpperView(std::string_view name, std::string& store) {
  unsigned changed = 0;
  // The XOR of each character with its upper-case form is nonzero only where they differ, so a
  // zero total means no copy is needed.
  for (const char c : name) changed |= static_cast<unsigned char>(UpperAnsi(c) ^ c);
  if (changed == 0) return name;
  store = UpperAnsi(name);
  return store;
}

/// text with every what removed: the text itself when it holds none, else a
/// copy kept in store.
std::string_view RemoveAll(std::string_view text, std::string_view what, std::string& store) {
  // Occurrences at the start (the usual "xskin-" prefix) are cut off in place.
  while (!what.empty() && text.substr(0, what.size()) == what) text.remove_prefix(what.size());
  if (text.find(what) == std::string_view::npos) return text;
  store.assign(text);
  // The search resumes at the same index because erase shifts the remaining text left.
  for (auto at = store.find(what); at != std::string::npos; at = store.find(what, at)) {
    store.erase(at, what.size());
  }
  return store;
}

}  // namespace

NameVerdict DescriptionNaming(std::string_view name) {
  std::string store;
  return DescriptionNaming(UpperName{UpperView(name, store)});
}

NameVerdict DescriptionNaming(UpperName name) {
  const std::string_view u = name.Text;
  // A "-" as the 4th character excludes the name, e.g. "ABC-...".
  if (At(u, 4) == '-') return NameVerdict::Excluded;
  if (StartsWith2(u, 'A', 'C') || StartsWith2(u, 'A', 'D') || StartsWith2(u, 'K', 'I') ||
      StartsWith2(u, 'X', 'S')) {
    return NameVerdict::Excluded;
  }
  if (TypeLetter(u) == PieceClass::None) return NameVerdict::Other;
  return AgeCode(u);
}

NameVerdict MeshNaming(std::string_view name) {
  std::string store;
  return MeshNaming(UpperName{UpperView(name, store)});
}

NameVerdict MeshNaming(UpperName name) {
  std::string removed;
  const std::string_view u = name.Text;
  // These four characters are the ones right after an "xskin-" prefix, checked before the prefix
  // is removed: "XSKIN-SUIT..." is excluded.
  if (u.size() >= 10) {
    const std::string_view part = u.substr(6, 4);
    if (part == "SUIT" || part == "EFFE" || part == "ADUL") return NameVerdict::Excluded;
  }
  const std::string_view v = RemoveAll(u, "XSKIN-", removed);
  switch (TypeLetter(v)) {
    case PieceClass::Body:
      // "B001MAFIT_BODY" passes: "_" is at 10, "T" at 9, and "BODY" lies at or after position 10.
      if (At(v, 10) != '_' || At(v, 9) == '_' || !ContainsFrom(v, "BODY", 10)) {
        return NameVerdict::Other;
      }
      break;
    case PieceClass::Head:
      // "C001MA_HEAD-HEAD" passes: character 6 is "A", the first "_" is at 7, and "HEAD-HEAD"
      // follows it.
      if (!FirstUnderscoreAt(v, 6, 7) || !ContainsFrom(v, "HEAD-HEAD", 7)) {
        return NameVerdict::Other;
      }
      break;
    case PieceClass::None: return NameVerdict::Other;
  }
  return AgeCode(v);
}

NameVerdict TextureNaming(std::string_view name) {
  std::string store;
  return TextureNaming(UpperName{UpperView(name, store)});
}

NameVerdict TextureNaming(UpperName name) {
  const std::string_view u = name.Text;
  switch (TypeLetter(u)) {
    case PieceClass::Body:
      // "B001MAFITLGT_X" passes: characters 9 to 12 hold no "_" and character 13 is "_".
      if (!FirstUnderscoreAt(u, 9, 13)) return NameVerdict::Other;
      break;
    case PieceClass::Head:
      // "C001MALGT_X" passes: characters 6 to 9 hold no "_" and character 10 is "_".
      if (!FirstUnderscoreAt(u, 6, 10)) return NameVerdict::Other;
      break;
    case PieceClass::None: return NameVerdict::Other;
  }
  return AgeCode(u);
}

bool MemberNameFilter(std::string_view memberName) {
  return MemberNameFilter(memberName, FileNameStart(memberName));
}

bool MemberNameFilter(std::string_view memberName, std::size_t fileStart) {
  // The parts are cut without substr's checks: fileStart lies inside the name.
  const std::string_view folder(memberName.data(), fileStart);
  if (LowerEquals(folder, "accessories\\") || LowerEquals(folder, "animations\\")) return false;
  const std::string_view file(memberName.data() + fileStart, memberName.size() - fileStart);
  if (At(file, 4) == '-') return false;
  // Names shorter than two characters are kept once the "-" test has passed.
  if (file.size() < 2) return true;
  const char a = LowerAnsi(file[0]), b = LowerAnsi(file[1]);
  return !(a == 'a' && (b == 'c' || b == 'd')) && !(a == 'k' && b == 'i');
}

std::string SkinKey(std::string_view name) {
  std::string store;
  return SkinKey(UpperName{UpperView(name, store)});
}

std::string SkinKey(UpperName name) {
  const std::string_view u = name.Text;
  // "B001MAFITLGT_X" gives "B001MAFIT" and "C001MALGT_X" gives "C001MA"; an empty name gives an
  // empty key.
  return std::string(u.substr(0, !u.empty() && u[0] == 'C' ? 6 : 9));
}

TextureUsageKey TextureKey(std::string_view textureName) {
  TextureUsageKey key;
  key.Key = SkinKey(textureName);
  // "B001FCCHD..." has key "B001FCCHD" with "CHD" from position 7, so it is a child texture; its
  // unisex key is "B001UCCHD".
  key.Child = !StartsWith(key.Key, "C") && ContainsFrom(key.Key, "CHD", 5);
  return key;
}

std::string UnisexChildKey(std::string_view key) { return std::string(key.substr(0, 4)) + "UCCHD"; }

bool TextureKeyUsed(std::string_view textureName,
                    const std::function<bool(std::string_view key)>& hasKey) {
  const TextureUsageKey key = TextureKey(textureName);
  if (hasKey(key.Key)) return true;
  // The unisex key is tried only after the texture's own key has failed.
  return key.Child && hasKey(UnisexChildKey(key.Key));
}

namespace {

std::string AgeMask(SkinTypeChoice skinType) {
  switch (skinType) {
    case SkinTypeChoice::Male: return "MA*_*";
    case SkinTypeChoice::Female: return "FA*_*";
    case SkinTypeChoice::Boy: return "MC*_*";
    case SkinTypeChoice::Girl: return "FC*_*";
    default: return "";
  }
}

/// Leading mask of each clothing type that selects playable names.
const char* ClothingPrefix(ClothingChoice clothing) {
  switch (clothing) {
    case ClothingChoice::Head: return "C???*";
    case ClothingChoice::Normal: return "B???*";
    case ClothingChoice::Swimsuit: return "S???*";
    case ClothingChoice::Pajama: return "L???*";
    case ClothingChoice::Winter: return "W???*";
    case ClothingChoice::Formal: return "F???*";
    case ClothingChoice::Fashion: return "H???*";
    default: return "*???*";
  }
}

}  // namespace

SearchMasks SearchMasksFor(SkinTypeChoice skinType, ClothingChoice clothing) {
  SearchMasks m;
  switch (skinType) {
    case SkinTypeChoice::All: return m;
    case SkinTypeChoice::Playable: m.Entries = EntryKinds::PlayableOnly; return m;
    case SkinTypeChoice::Other: m.Entries = EntryKinds::OtherOnly; return m;
    case SkinTypeChoice::Cat:
    case SkinTypeChoice::Dog:
      m.Mask2 = skinType == SkinTypeChoice::Cat ? "*CAT_*" : "*DOG_*";
      m.Entries = EntryKinds::OtherOnly;
      return m;
    default: break;
  }
  const bool child = skinType == SkinTypeChoice::Boy || skinType == SkinTypeChoice::Girl;
  // Children have no Formal or Fashion clothing, so these fall back to Any.
  if (child && (clothing == ClothingChoice::Formal || clothing == ClothingChoice::Fashion)) {
    clothing = ClothingChoice::Any;
  }
  m.Mask1 = AgeMask(skinType);
  m.Clothing = clothing;
  if (clothing == ClothingChoice::Nude) {
    const std::string letter(1, m.Mask1[0]);
    m.Mask2 = child ? "NUchd_*" : "N" + letter + "???_*";
    m.Mask3 = child ? "N?chd???_*" : "N" + letter + "??????_*";
    m.Entries = EntryKinds::OtherOnly;
  } else if (clothing == ClothingChoice::Hands) {
    m.Mask2 = "H???.*";
    m.Mask3 = "H??????.*";
    m.Entries = EntryKinds::OtherOnly;
  } else {
    m.Mask2 = ClothingPrefix(clothing) + m.Mask1;
    m.Entries = EntryKinds::PlayableOnly;
  }
  return m;
}

bool PaintedBySkin(std::string_view upperMesh) {
  return upperMesh.find("BODY") != std::string_view::npos ||
         upperMesh.find("HEAD-HEAD") != std::string_view::npos;
}

bool PlaceholderTexture(std::string_view textureName) {
  // Only the single-letter name counts; longer names beginning with "x" are real textures.
  return textureName == "x" || textureName == "X";
}

}  // namespace pelagrim
