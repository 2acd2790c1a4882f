#include "catalogue/search.h"

#include "base/ansi_text.h"
#include "base/ui_helpers.h"
#include "base/ui_ids.h"
#include "catalogue/catalogue_rows.h"
#include "catalogue/list_views.h"
#include "catalogue/mask_match.h"
#include "catalogue/skin_naming.h"

namespace pelagrim {

namespace {

/// Caption of each skin type, in SkinTypeChoice order.
const char* const SkinTypeCaptions[] = {"All", "Playable", "Other", "Male", "Female",
                                        "Boy", "Girl",     "Cat",   "Dog"};
/// Caption of each clothing type, in ClothingChoice order.
const char* const ClothingCaptions[] = {"Any",    "Head",   "Normal", "Swimsuit", "Pajama",
                                        "Winter", "Formal", "Fashion", "Nude",    "Hands"};

bool IsGeneralType(SkinTypeChoice type) {
  return type == SkinTypeChoice::All || type == SkinTypeChoice::Playable ||
         type == SkinTypeChoice::Other;
}

bool IsPersonType(SkinTypeChoice type) {
  return type == SkinTypeChoice::Male || type == SkinTypeChoice::Female ||
         type == SkinTypeChoice::Boy || type == SkinTypeChoice::Girl;
}

/// Reused buffers, so that testing an entry allocates nothing once they have
/// grown to the longest name.
struct NameBuffers {
  std::string Upper;     // the upper-cased file-name part
  std::string Stripped;  // the same without "XSKIN-"
};

void AssignUpper(std::string& out, std::string_view text) {
  out.assign(text);
  for (char& c : out) c = UpperAnsi(c);
}

void AssignWithout(std::string& out, std::string_view text, std::string_view what) {
  out.clear();
  for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what)) {
    out.append(text.substr(0, at));
    text.remove_prefix(at + what.size());
  }
  out.append(text);
}

/// Mesh names carry the prefix "xskin-" in front of the skin's own name.
constexpr std::string_view MeshPrefix = "XSKIN-";

template <typename Entry>
bool EntryWanted(const SearchState& s, const Entry& e) {
  const bool kindWanted = (e.Playable == 1 && s.WantPlayable) || (e.Playable == 0 && s.WantOther);
  const bool placeWanted = e.Source == SourceFolder ? s.WantFolders : s.WantFar;
  return kindWanted && placeWanted && e.Source != SourceRemoved;
}

template <typename Entry>
SearchResult ResultOf(const Entry& e) {
  ListRow row = CatalogueRow(e);
  return {std::move(row.Column1), std::move(row.Column2), row.IconId};
}

void AddResultRow(Program& p, const SearchResult& r) {
  p.Os.AddRow(SearchResultsView, {.IconId = r.Icon, .Column1 = r.Name, .Column2 = r.FoundIn});
  ++p.St.Search.FoundCount;
}

template <typename Entry>
bool NameMatches(const MaskTokens* mask, NameBuffers& names, const Entry& e) {
  AssignUpper(names.Upper, FileNamePart(e.FileName));
  return MatchMask(*mask, names.Upper) == 1;
}

/// Meshes are tested by their skin's own name first, then by their file name.
bool NameMatches(const MaskTokens* mask, NameBuffers& names, const SknEntry& e) {
  AssignWithout(names.Stripped, e.MeshName, MeshPrefix);
  if (MatchMask(*mask, names.Stripped) == 1) return true;
  AssignUpper(names.Upper, FileNamePart(e.FileName));
  return MatchMask(*mask, names.Upper) == 1;
}

/// One catalogue list: with a text mask the matching entries become results,
/// without one every wanted entry goes straight into the view.
template <typename Entry>
void SearchList(Program& p, const BlockList<Entry>& list, const MaskTokens* mask,
                NameBuffers& names) {
  SearchState& s = p.St.Search;
  for (const Entry& e : list) {
    if (!EntryWanted(s, e)) continue;
    if (mask == nullptr) {
      AddResultRow(p, ResultOf(e));
    } else if (NameMatches(mask, names, e)) {
      s.SearchResults.push_back(ResultOf(e));
    }
  }
}

/// Hands files begin with "H": meshes name the hand, textures have a dot or
/// an underscore at position 8.
bool IsHandsName(std::string_view name) {
  if (name.empty() || name[0] != 'H') return false;
  const std::size_t dot = name.rfind('.');
  const std::string_view ext = dot == std::string_view::npos ? "" : name.substr(dot + 1);
  if (ext == "BMF" || ext == "SKN") return name.find("HAND") != std::string_view::npos;
  return name.size() >= 8 && (name[7] == '.' || name[7] == '_');
}

/// Puts the text-search results into the view through Mask2, Mask3 and the
/// hands rule; a result that passes more than one of them is listed again.
void FillFromResults(Program& p, NameBuffers& names) {
  const SearchState& s = p.St.Search;
  MaskTokens mask;
  if (!s.Mask2.empty()) CompileMask(mask, s.Mask2);
  for (const SearchResult& r : s.SearchResults) {
    AssignUpper(names.Upper, r.Name);
    AssignWithout(names.Stripped, names.Upper, MeshPrefix);
    if (s.Mask2.empty() || MatchMask(mask, names.Stripped) == 1) AddResultRow(p, r);
  }
  if (!s.Mask3.empty()) {
    CompileMask(mask, s.Mask3);
    for (const SearchResult& r : s.SearchResults) {
      AssignUpper(names.Upper, r.Name);
      if (MatchMask(mask, names.Upper) == 1) AddResultRow(p, r);
    }
  }
  if (s.Clothing == ClothingChoice::Hands) {
    for (const SearchResult& r : s.SearchResults) {
      AssignUpper(names.Upper, r.Name);
      AssignWithout(names.Stripped, names.Upper, MeshPrefix);
      if (IsHandsName(names.Stripped)) AddResultRow(p, r);
    }
  }
}

/// Without typed text the skin choices supply the search text: nude and
/// hands search every "N" or "H" name and filter with both masks, the other
/// choices search with Mask2 itself.
void TakeMaskAsText(SearchState& s) {
  if (!s.SearchText.empty()) return;
  if (s.Clothing == ClothingChoice::Hands) {
    s.SearchText = "H*";
  } else if (s.Clothing == ClothingChoice::Nude) {
    s.SearchText = "N*";
  } else {
    s.SearchText = s.Mask2;
    s.Mask2.clear();
  }
}

void SetSearchCaption(Program& p, const std::string& caption) {
  if (p.Os.SelectorCount(ListSelector) > ListShownSearch) {
    p.Os.SetSelectorEntry(ListSelector, ListShownSearch, caption);
  } else {
    p.Os.AddSelectorEntry(ListSelector, caption);
  }
}

}  // namespace

void TakeSkinChoices(SearchState& search) {
  const SearchMasks masks = SearchMasksFor(search.SkinType, search.Clothing);
  search.Mask1 = masks.Mask1;
  search.Mask2 = masks.Mask2;
  search.Mask3 = masks.Mask3;
  search.Clothing = masks.Clothing;
  search.WantPlayable = masks.Entries != EntryKinds::OtherOnly;
  search.WantOther = masks.Entries != EntryKinds::PlayableOnly;
}

std::string SearchCaption(const SearchState& s) {
  const bool general = IsGeneralType(s.SkinType);
  std::string caption = " ";
  if (!s.SearchText.empty()) {
    caption += s.SearchText;
  } else if (general) {
    caption += SkinTypeCaptions[static_cast<int>(s.SkinType)];
  } else {
    caption = "All";
  }
  if (!s.Mask2.empty()) {
    if (!general) caption += std::string(" ") + SkinTypeCaptions[static_cast<int>(s.SkinType)];
    if (IsPersonType(s.SkinType) && s.Clothing != ClothingChoice::Any) {
      caption += std::string(" ") + ClothingCaptions[static_cast<int>(s.Clothing)];
    }
  }
  if (s.WantBmp && s.WantCmx && s.WantSkn) {
    caption += " files";
  } else {
    if (s.WantBmp) caption += " .BMP's";
    if (s.WantCmx) caption += " .CMX's";
    if (s.WantSkn) caption += " .SKN's";
  }
  if (!(s.WantFar && s.WantFolders)) {
    if (s.WantFar) caption += " (FAR)";
    if (s.WantFolders) caption += " (Folder)";
  }
  return caption;
}

void RunSearch(Program& p) {
  ProgramState& st = p.St;
  SearchState& s = st.Search;
  st.ListShown = ListShownSearch;
  s.SearchResults.clear();
  s.FoundCount = 0;
  p.Os.ClearRows(SearchResultsView);
  st.Busy = 1;
  PumpEvents(p);
  SetSearchCaption(p, SearchCaption(s));
  TakeMaskAsText(s);

  MaskTokens textMask;
  const bool textSearch = !s.SearchText.empty();
  if (textSearch) CompileMask(textMask, s.SearchText);
  const MaskTokens* mask = textSearch ? &textMask : nullptr;
  NameBuffers names;
  const SkinCatalogue& c = st.Catalogue;
  if (s.WantBmp) SearchList(p, c.BmpList, mask, names);
  if (s.WantCmx) SearchList(p, c.CmxList, mask, names);
  if (s.WantSkn) SearchList(p, c.SknList, mask, names);
  p.Os.SelectEntry(ListSelector, ListShownSearch);
  if (textSearch) FillFromResults(p, names);

  st.Busy = 0;
  PumpEvents(p);
  ShowSelectedList(p);
  TitleMessage(p, " Found " + Decimal(s.FoundCount) + " Files");
  s.Mask2.clear();
  s.Mask3.clear();
}

}  // namespace pelagrim
