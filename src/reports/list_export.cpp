// The "Save List to Disk" command: the shown catalogue list, the search
// results or the findings of the last check, written as a ".doc" text list.

#include "reports/list_export.h"

#include <algorithm>

#include "base/ansi_text.h"
#include "base/list_files.h"
#include "base/ui_helpers.h"
#include "base/ui_ids.h"

namespace pelagrim {

namespace {

constexpr char kDocExtension[] = ".doc";
constexpr char kDocFilter[] = "doc File|*.doc";

struct Request {
  std::string Title;
  std::string DefaultName;
};

/// The file name of the search caption, with its wildcards made harmless.
std::string SearchListName(Program& p) {
  std::string name = p.Os.SelectorEntryText(ListSelector, ListShownSearch);
  for (char& c : name) {
    if (c == '*') c = '.';
    if (c == '?') c = '_';
  }
  return name;
}

Request RequestFor(Program& p, SaveListMode mode) {
  const std::string& date = p.St.DateText;
  if (mode == SaveListMode::Check) {
    const std::string& title = p.St.Check.CheckTitle;
    return {"Save " + title + " list as:", title + " " + date};
  }
  static const char* const kBaseNames[] = {"All Playable Skin Files", "Playable Cmx Files",
                                           "Playable Skn Files", "Playable Bmp Files", "",
                                           "Other Skin Files"};
  const int shown = p.St.ListShown;
  std::string base;
  if (shown == ListShownSearch) {
    base = SearchListName(p);
  } else if (shown >= 0 && shown < ListShownSearch) {
    base = kBaseNames[shown];
  }
  return {"Save File List as:", base + " " + date};
}

bool EndsWithDoc(const std::string& path) {
  const std::size_t n = sizeof kDocExtension - 1;
  return path.size() >= n && EqualNoCase(std::string_view(path).substr(path.size() - n),
                                         kDocExtension);
}

/// Asks for the list's path until the user picks a new file or agrees to
/// overwrite one. False when the requester is cancelled.
bool ChooseListPath(Program& p, SaveListMode mode, std::string& path) {
  for (;;) {
    const Request request = RequestFor(p, mode);
    path.clear();
    if (!p.Os.ChooseSaveFile(request.Title, p.St.ListFolder + request.DefaultName, kDocFilter,
                             path) ||
        path.empty()) {
      return false;
    }
    if (!EndsWithDoc(path)) path += kDocExtension;
    if (p.Os.PathKind(path) != FileKind::File) return true;
    const int answer = AskMessage(p, "Overwrite Confirmation",
                                  "Do you want to overwrite the existing file\n" + path + "?",
                                  IconQuestion);
    if (answer == AnswerYes) {
      p.Os.ResetAttributes(path);
      return true;
    }
  }
}

template <typename Entry>
void AppendCatalogueRows(Program& p, const BlockList<Entry>& list, std::int8_t playable,
                         std::string& text) {
  for (const Entry& e : list) {
    if (e.Playable == playable) AppendListRowLine(text, e.FileName, p.St.GameFolder, e.Location);
  }
}

/// Room for rows lines of a list: a catalogue list of 100,000 rows is about
/// 10 MB, made once instead of copied over each time it outgrows its room.
void ReserveLines(std::string& text, std::size_t rows, std::size_t folderBytes) {
  constexpr std::size_t kTypicalLine = 55 + 1 + 40 + 2;  // name column, tab, location, CR LF
  text.reserve(text.size() + rows * (kTypicalLine + folderBytes));
}

/// The lines of the catalogue list shown, after the text's header.
void AppendCatalogueRows(Program& p, std::string& text) {
  const int shown = p.St.ListShown;
  const std::int8_t playable = shown == ListShownOther ? 0 : 1;
  const SkinCatalogue& c = p.St.Catalogue;
  auto wanted = [&](int only) { return shown == 0 || shown == only || shown == ListShownOther; };
  const std::size_t rows = (wanted(1) ? c.CmxList.size() : 0) + (wanted(2) ? c.SknList.size() : 0) +
                           (wanted(3) ? c.BmpList.size() : 0);
  ReserveLines(text, rows, p.St.GameFolder.size());
  p.St.Busy = 1;
  PumpEvents(p);
  if (wanted(1)) AppendCatalogueRows(p, c.CmxList, playable, text);
  if (wanted(2)) AppendCatalogueRows(p, c.SknList, playable, text);
  if (wanted(3)) AppendCatalogueRows(p, c.BmpList, playable, text);
  p.St.Busy = 0;
  PumpEvents(p);
}

/// The lines of the search results, after the text's header.
void AppendSearchRows(Program& p, std::string& text) {
  const int rows = p.Os.RowCount(SearchResultsView);
  ReserveLines(text, static_cast<std::size_t>(std::max(rows, 0)), 0);
  ListRow row;
  for (int i = 0; i < rows && p.Os.ReadRow(SearchResultsView, i, row); ++i) {
    AppendListRowLine(text, row.Column1, row.Column2);
  }
}

std::string ListText(Program& p, SaveListMode mode, const std::string& path) {
  if (mode == SaveListMode::Check) return ListHeader(CreatedLine(p.St)) + ResultBlockText(p);
  if (p.St.ListShown == ListShownSearch) {
    const std::string_view name = FileNamePart(path);
    const std::string first(name.substr(0, name.size() - (sizeof kDocExtension - 1)));
    std::string text = ListHeader(first + " " + Decimal(p.St.StartDate.Year));
    AppendSearchRows(p, text);
    return text;
  }
  std::string text = ListHeader(CreatedLine(p.St));
  AppendCatalogueRows(p, text);
  return text;
}

}  // namespace

void SaveList(Program& p, SaveListMode mode) {
  std::string path;
  if (!ChooseListPath(p, mode, path)) return;
  p.St.ListFolder = std::string(FolderPart(path));
  if (p.Os.WriteNewFile(path, ListText(p, mode, path)) != FileResult::Ok) {
    InfoMessage(p, "Error - couldn't save\n" + path, IconStop);
    return;
  }
  OfferToOpen(p, path);
}

}  // namespace pelagrim
