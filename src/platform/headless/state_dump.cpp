/*
 * Looks up fields of ProgramState by name and prints their values for `dump state`. Plain fields
 * sit in kFields, each name paired with a function that formats the value from the whole state.
 * Lists sit in kLists with a length function and, for some, an element function. SplitIndex
 * separates a trailing [i]. KnownStateField, which the parser uses to reject unknown names, and
 * StateFieldValue both go through SplitIndex and the two tables.
 */
#include "platform/headless/state_dump.h"

#include <charconv>
#include <cstdio>

#include "base/ansi_text.h"
#include "platform/headless/transcript.h"

namespace pelagrim {

namespace {

using State = ProgramState;

std::string Num(std::int64_t value) { return Decimal(value); }

// Six decimals, so 0.5 prints as 0.500000.
std::string Float(float value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.6f", static_cast<double>(value));
  return buffer;
}

// Comma-separated with no blanks, in the order X,Y,Width,Height.
std::string Place(const WindowPlace& p) {
  return Num(p.X) + "," + Num(p.Y) + "," + Num(p.Width) + "," + Num(p.Height);
}

// Zero-padded, so month 3 prints as 03 and the year takes four digits.
std::string Date(const LocalTime& t) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", t.Year, t.Month, t.Day,
                t.Hour, t.Minute, t.Second);
  return buffer;
}

// FindField returns the first entry with a given name, so a later entry with the same name would
// never be reached.
struct Field {
  const char* Name;
  std::string (*Value)(const State&);
};

// #name stringizes the first argument, so the printed name may differ from the member path;
// FilesFound, for example, reads Catalogue.FilesFound. NUM casts through int64, so flags print as
// 0 or 1 and enums as their numbers.
#define TEXT(name, expr) {#name, [](const State& s) { return QuoteText(s.expr); }}
#define NUM(name, expr) {#name, [](const State& s) { return Num(static_cast<std::int64_t>(s.expr)); }}
// Makes five entries: the whole place, then one entry per part. Stringizing name.X gives a dotted
// name such as MainPlace.X.
#define PLACE(name) {#name, [](const State& s) { return Place(s.name); }}, \
  NUM(name.X, name.X), NUM(name.Y, name.Y), NUM(name.Width, name.Width), NUM(name.Height, name.Height)

// Bare names also reach into the sub-records, so no two sub-records may contribute the same name.
const Field kFields[] = {
    TEXT(VersionText, VersionText), TEXT(LineBreak, LineBreak),
    {"StartDate", [](const State& s) { return Date(s.StartDate); }},
    TEXT(DateText, DateText),
    TEXT(ProgramFolder, ProgramFolder), TEXT(LaunchFolder, LaunchFolder),
    TEXT(HelpFile, HelpFile), NUM(HelpAvailable, HelpAvailable),
    TEXT(RemovedFolder, RemovedFolder), TEXT(BadFolder, BadFolder),
    TEXT(BackupFolder, BackupFolder), TEXT(GameFolder, GameFolder),
    TEXT(SettingsGameFolder, SettingsGameFolder), TEXT(SaveBmpPath, SaveBmpPath),
    TEXT(SaveMeshPath, SaveMeshPath), TEXT(ListFolder, ListFolder),
    NUM(ListShown, ListShown), NUM(Column1Width, Column1Width), NUM(Column2Width, Column2Width),
    PLACE(MainPlace), PLACE(BmpPlace), PLACE(CmxPlace), PLACE(SknPlace),
    NUM(ToolbarHeight, ToolbarHeight), NUM(ListAreaBottom, ListAreaBottom),
    NUM(MinTrackWidth, MinTrackWidth), NUM(MinTrackHeight, MinTrackHeight),
    NUM(Busy, Busy), NUM(QuitRequested, QuitRequested), NUM(TitleMessageShown, TitleMessageShown),
    NUM(RelayoutRequested, RelayoutRequested), NUM(CmxWindowResized, CmxWindowResized),
    NUM(SknWindowResized, SknWindowResized), NUM(BmpWindowShown, BmpWindowShown),
    NUM(CmxWindowShown, CmxWindowShown), NUM(SknWindowShown, SknWindowShown),
    NUM(SelectedView, SelectedView), NUM(SelectedRow, SelectedRow),
    TEXT(SelectedFile, SelectedFile), TEXT(SelectedLocation, SelectedLocation),
    TEXT(ClipboardFileName, ClipboardFileName),
    NUM(FrameWidth, FrameWidth), NUM(FrameHeight, FrameHeight),
    NUM(SmallCaptionHeight, SmallCaptionHeight), NUM(ScreenWidth, ScreenWidth),
    {"ProgressValue", [](const State& s) { return Float(s.ProgressValue); }},
    {"ProgressTotal", [](const State& s) { return Float(s.ProgressTotal); }},
    // the catalogue
    NUM(FilesFound, Catalogue.FilesFound), NUM(FoldersScanned, Catalogue.FoldersScanned),
    NUM(FarFilesFound, Catalogue.FarFilesFound), NUM(CmxCount, Catalogue.CmxCount),
    NUM(SknCount, Catalogue.SknCount), NUM(BmpCount, Catalogue.BmpCount),
    NUM(FixedCmxCount, Catalogue.FixedCmxCount), NUM(FirstHeadIndex, Catalogue.FirstHeadIndex),
    NUM(AfterHeadsIndex, Catalogue.AfterHeadsIndex), NUM(HeadCount, Catalogue.HeadCount),
    // the readers' buffers
    NUM(LineEndMode, Buffers.LineEndMode), TEXT(MeshData, Buffers.MeshData),
    NUM(MeshDataPresent, Buffers.MeshDataPresent), NUM(MeshReadPosition, Buffers.MeshReadPosition),
    TEXT(TextureData, Buffers.TextureData), NUM(TextureDataPresent, Buffers.TextureDataPresent),
    // the file viewer
    NUM(WantedSource, Viewer.WantedSource), NUM(CurrentBmp, Viewer.CurrentBmp),
    NUM(CurrentCmx, Viewer.CurrentCmx), NUM(CurrentSkn, Viewer.CurrentSkn),
    TEXT(LastViewedBmp, Viewer.LastBmp.Name), TEXT(LastViewedCmx, Viewer.LastCmx.Name),
    TEXT(LastViewedSkn, Viewer.LastSkn.Name), NUM(SaveResult, Viewer.SaveResult),
    // the checks
    TEXT(CheckTitle, Check.CheckTitle), NUM(ResultCount, Check.ResultCount),
    NUM(CmxProblemCount, Check.CmxProblemCount), NUM(BmpProblemCount, Check.BmpProblemCount),
    NUM(CurrentRowKind, Check.CurrentRowKind), NUM(RemoveBadCmx, Check.RemoveBadCmx),
    NUM(FixBlankFaces, Check.FixBlankFaces), NUM(FixGreySkins, Check.FixGreySkins),
    NUM(RemoveBadBmps, Check.RemoveBadBmps), NUM(RemoveUnusedBmps, Check.RemoveUnusedBmps),
    NUM(InvestigatorRunning, Check.InvestigatorRunning), TEXT(CheckFolder, Check.CheckFolder),
    NUM(SavedListShown, Check.SavedListShown), NUM(RemovedCount, Check.RemovedCount),
    NUM(UnableCount, Check.UnableCount), NUM(FixedCount, Check.FixedCount),
    // the search
    TEXT(SearchText, Search.SearchText), NUM(WantBmp, Search.WantBmp), NUM(WantCmx, Search.WantCmx),
    NUM(WantSkn, Search.WantSkn), NUM(WantFar, Search.WantFar),
    NUM(WantFolders, Search.WantFolders), NUM(WantPlayable, Search.WantPlayable),
    NUM(WantOther, Search.WantOther), NUM(SkinType, Search.SkinType),
    NUM(Clothing, Search.Clothing), TEXT(Mask1, Search.Mask1), TEXT(Mask2, Search.Mask2),
    TEXT(Mask3, Search.Mask3), NUM(FoundCount, Search.FoundCount),
};

#undef TEXT
#undef NUM
#undef PLACE

// The element text of SearchResults[i]: quoted name and folder, and the icon as a number.
std::string SearchResultText(const SearchResult& r) {
  return "Name=" + QuoteText(r.Name) + " FoundIn=" + QuoteText(r.FoundIn) + " Icon=" + Num(r.Icon);
}

/// A list field: its length, and (for lists of texts and search results) an element.
struct ListField {
  // Count gives what a bare list name prints.
  const char* Name;
  std::size_t (*Count)(const State&);
  std::string (*Item)(const State&, std::size_t);  // null: not by element
};

// TEXTS quotes each element; LIST with nullptr allows only the length.
#define LIST(name, expr, item) {#name, [](const State& s) { return s.expr.size(); }, item}
#define TEXTS(name, expr) \
  LIST(name, expr, [](const State& s, std::size_t i) { return QuoteText(s.expr[i]); })

// CmxList, SknList, BmpList and ProblemList give only their length, so an indexed name for them is
// not a known field.
const ListField kLists[] = {
    TEXTS(MonthNames, MonthNames),
    LIST(CmxList, Catalogue.CmxList, nullptr),
    LIST(SknList, Catalogue.SknList, nullptr),
    LIST(BmpList, Catalogue.BmpList, nullptr),
    TEXTS(FolderList, Catalogue.FolderList),
    TEXTS(CmxLines, Buffers.CmxLines),
    TEXTS(MeshHeaderLines, Buffers.MeshHeaderLines),
    LIST(ProblemList, Check.ProblemList, nullptr),
    LIST(SearchResults, Search.SearchResults,
         [](const State& s, std::size_t i) { return SearchResultText(s.Search.SearchResults[i]); }),
};

#undef LIST
#undef TEXTS

/// Splits "NAME[i]" into NAME and i; index -1 when there is none, -2 when malformed.
std::string_view SplitIndex(std::string_view name, long& index) {
  // Worked through: "Foo[3]" gives Foo and 3, and "Foo" gives -1. "Foo[]", "Foo[x]", "Foo[-1]" and
  // "Foo[3" each give -2.
  index = -1;
  const std::size_t open = name.find('[');
  if (open == std::string_view::npos) return name;
  index = -2;
  // Requires at least one character between the brackets. For "Foo[]", open is 3 and size 5, and
  // 3+2 > 4.
  if (name.back() != ']' || open + 2 > name.size() - 1) return name.substr(0, open);
  const char* first = name.data() + open + 1;
  const char* last = name.data() + name.size() - 1;
  long value = 0;
  const auto [end, ec] = std::from_chars(first, last, value);
  // The digits must reach the closing bracket exactly, so "Foo[1x]" stays malformed.
  if (ec == std::errc() && end == last && value >= 0) index = value;
  return name.substr(0, open);
}

const ListField* FindList(std::string_view name) {
  for (const auto& list : kLists) {
    if (name == list.Name) return &list;
  }
  return nullptr;
}

const Field* FindField(std::string_view name) {
  for (const auto& field : kFields) {
    if (name == field.Name) return &field;
  }
  return nullptr;
}

}  // namespace

// A bare name may be a field or a list, but an indexed name must be a list with element text. The
// index is not checked against a length here, since no state is at hand.
bool KnownStateField(std::string_view name) {
  long index = 0;
  const std::string_view base = SplitIndex(name, index);
  if (index == -1) return FindField(base) != nullptr || FindList(base) != nullptr;
  const ListField* list = FindList(base);
  return index >= 0 && list != nullptr && list->Item != nullptr;
}

// Under a bare name, plain fields are tried before lists. A bare list name gives its length, so
// "FolderList" with three folders prints 3.
std::optional<std::string> StateFieldValue(const ProgramState& state, std::string_view name) {
  long index = 0;
  const std::string_view base = SplitIndex(name, index);
  if (index == -1) {
    if (const Field* field = FindField(base)) return field->Value(state);
  }
  const ListField* list = FindList(base);
  // An index below -1 means the name was malformed.
  if (list == nullptr || index < -1) return std::nullopt;
  if (index == -1) return Num(static_cast<std::int64_t>(list->Count(state)));
  // An index at or past Count gives nothing; FolderList[3] of three folders is one example.
  if (list->Item == nullptr || static_cast<std::size_t>(index) >= list->Count(state)) {
    return std::nullopt;
  }
  return list->Item(state, static_cast<std::size_t>(index));
}

}  // namespace pelagrim
