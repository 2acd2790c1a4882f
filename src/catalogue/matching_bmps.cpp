// "List Matching Bmp's": the textures that belong to the skin description
// shown in the CmxWindow, found by a search text made from its suit name.

#include "base/ansi_text.h"
#include "base/ui_ids.h"
#include "catalogue/search.h"

namespace pelagrim {

namespace {

/// Expansion-pack suits whose textures are named differently from their
/// descriptions. A head family (Contains) is found anywhere in the suit name
/// and keeps the character CharAt; a body family (a prefix) keeps the first
/// Keep characters.
struct SuitFamily {
  const char* Word;
  bool Contains;
  std::size_t CharAt;  // 1-based, Contains only
  std::size_t Keep;    // prefix only
};

const SuitFamily SuitFamilies[] = {
    {"CSPELLBOUND", true, 12, 0}, {"SPELLBOUND", false, 0, 15},
    {"CSUPERSTAR", true, 11, 0},  {"SUPERSTAR", false, 0, 14},
    {"CMAGIC", true, 7, 0},       {"MAGIC", false, 0, 10},
    {"CVACATION", true, 11, 0},   {"VACATION", false, 0, 13},
    {"RUNWAY", false, 0, 8},
};

/// The last count characters of text (all of it when it is shorter).
std::string_view LastChars(std::string_view text, std::size_t count) {
  return count >= text.size() ? text : text.substr(text.size() - count);
}

bool Applies(const SuitFamily& family, std::string_view upper) {
  const std::string_view word = family.Word;
  return family.Contains ? upper.find(word) != std::string_view::npos
                         : upper.substr(0, word.size()) == word;
}

/// prefixLength: the characters before the suit's "_" (0 for none).
std::string Rewrite(const SuitFamily& family, std::string_view t, std::size_t prefixLength) {
  const std::size_t len = t.size();
  if (family.Contains) {
    const std::string_view kept = family.CharAt <= len ? t.substr(family.CharAt - 1, 1) : "";
    return "C*" + std::string(kept) + "*" + std::string(LastChars(t, len - prefixLength));
  }
  const std::size_t after = prefixLength < len ? len - prefixLength - 1 : 0;
  return std::string(t.substr(0, family.Keep)) + "*" + std::string(LastChars(t, after));
}

/// Characters before the "_" that ends the skin's key: the first "_", or,
/// when that stands within the first three characters, the next one found
/// from two characters further on. 0 when there is none.
std::size_t KeyLength(std::string_view t) {
  std::size_t at = t.find('_');
  if (at != std::string_view::npos && at < 3) at = t.find('_', at + 2);
  return at == std::string_view::npos ? 0 : at;
}

/// Descriptions listed among the other skins often end their key with the
/// body shape, which their textures leave out.
void DropShapeSuffix(std::string& t) {
  if (t.size() < 3) return;
  const std::string last = UpperAnsi(std::string_view(t).substr(t.size() - 3));
  if (last == "FIT" || last == "FAT" || last == "SKN") t.resize(t.size() - 3);
}

}  // namespace

std::string MatchingBmpText(std::string_view suitName, bool otherSkinsShown) {
  std::string t(suitName);
  std::size_t keyLength = KeyLength(t);
  for (const SuitFamily& family : SuitFamilies) {
    if (!Applies(family, UpperAnsi(t))) continue;
    t = Rewrite(family, t, keyLength);
    keyLength = 0;
  }
  if (keyLength == 0) return t;
  t.resize(keyLength);
  if (otherSkinsShown) DropShapeSuffix(t);
  return t + "*";
}

void ListMatchingBmps(Program& p) {
  SearchState& s = p.St.Search;
  // Too short to hold a suit name: search again as the last search left things.
  if (p.Os.LineCount(CmxTextList) <= 5) {
    RunSearch(p);
    return;
  }
  s.WantPlayable = s.WantOther = true;
  s.WantBmp = true;
  s.WantCmx = s.WantSkn = false;
  s.WantFar = s.WantFolders = true;
  s.Mask2.clear();
  s.Mask3.clear();
  s.SearchText = MatchingBmpText(p.Os.Line(CmxTextList, 4), p.St.ListShown == ListShownOther);
  RunSearch(p);
}

}  // namespace pelagrim
