/*
 * Builds the Search For dialog from a control table and runs it as a modal loop. RunSearchDialog
 * hides the viewers, shows the dialog and disables the MainWindow. SearchDialogLoop then handles
 * the dialog's events: skin-type options enable or disable the clothing group, and Search reads
 * every choice into ProgramState's SearchState through ReadCriteria. Option ids are consecutive
 * within each group, and the range loops and ChosenIndex rely on that.
 */
#include "ui/search_dialog.h"

#include "base/ui_helpers.h"
#include "base/ui_ids.h"
#include "catalogue/list_views.h"

namespace pelagrim {

namespace {

enum SearchGroup { FileTypeGroup = 1, SkinTypeGroup = 2, LocationGroup = 3, ClothingGroup = 4 };

// Named ids mark the range ends. Skin types run from 608 to 616, and clothing from 622 to 631,
// with the frame at 632 right after. The unnamed ids in between appear as literals in the table.
enum SearchOptionId {
  AllTypes = 603, BmpFiles = 604, CmxFiles = 605, SknFiles = 606,
  SkinAll = 608, SkinDog = 616,
  Male = 611, Female = 612, Boy = 613, Girl = 614,
  LocationAll = 618, FarFiles = 619, Folders = 620,
  ClothingAny = 622, Formal = 628, Fashion = 629, ClothingHands = 631,
  ClothingFrame = 632,
};

ControlSpec Frame(int id, const char* caption, int x, int y, int w, int h, bool enabled = true) {
  return {.Id = id, .Kind = ControlKind::Frame, .Text = caption, .X = x, .Y = y, .Width = w,
          .Height = h, .Enabled = enabled};
}

ControlSpec Option(int id, const char* caption, int x, int y, int w, int group,
                   bool chosen = false, bool enabled = true) {
  // Every option is 25 pixels high.
  return {.Id = id, .Kind = ControlKind::Option, .Text = caption, .X = x, .Y = y, .Width = w,
          .Height = 25, .Group = group, .Enabled = enabled, .Checked = chosen};
}

ControlSpec Clothing(int id, const char* caption, int y, int w, bool chosen = false) {
  // Clothing options share x = 155 and start disabled; the group is enabled only for person skin
  // types.
  return Option(id, caption, 155, y, w, ClothingGroup, chosen, false);
}

/// In the order the keyboard goes through them: the text, the option
/// groups, then the buttons.
const ControlSpec SearchControls[] = {
    {.Id = SearchTextEntry, .Kind = ControlKind::TextEntry, .X = 10, .Y = 10, .Width = 275,
     .Height = 20},
    Frame(607, "Filetype", 10, 35, 115, 115),
    Option(AllTypes, "All Types", 20, 60, 90, FileTypeGroup, true),
    Option(BmpFiles, "BMP Files", 20, 80, 90, FileTypeGroup),
    Option(CmxFiles, "CMX Files", 20, 100, 90, FileTypeGroup),
    Option(SknFiles, "SKN Files", 20, 120, 90, FileTypeGroup),
    Frame(617, "Skin Type", 10, 155, 115, 210),
    Option(SkinAll, "All", 20, 175, 90, SkinTypeGroup, true),
    Option(609, "Playable", 20, 195, 90, SkinTypeGroup),
    Option(610, "Other", 20, 215, 90, SkinTypeGroup),
    Option(Male, "Male", 20, 235, 80, SkinTypeGroup),
    Option(Female, "Female", 20, 255, 80, SkinTypeGroup),
    Option(Boy, "Boy", 20, 275, 80, SkinTypeGroup),
    Option(Girl, "Girl", 20, 295, 80, SkinTypeGroup),
    Option(615, "Cat", 20, 315, 75, SkinTypeGroup),
    Option(SkinDog, "Dog", 20, 335, 70, SkinTypeGroup),
    Frame(621, "Location", 140, 35, 145, 90),
    Option(LocationAll, "All", 155, 55, 100, LocationGroup, true),
    Option(FarFiles, "Far Files", 155, 75, 100, LocationGroup),
    Option(Folders, "Folders", 155, 95, 100, LocationGroup),
    Frame(ClothingFrame, "Clothing Type", 140, 135, 145, 230, false),
    Clothing(ClothingAny, "Any", 155, 115, true),
    Clothing(623, "Head", 175, 115),
    Clothing(624, "Normal", 195, 120),
    Clothing(625, "Swimsuit", 215, 115),
    Clothing(626, "Pajama", 235, 115),
    Clothing(627, "Winter", 255, 120),
    Clothing(Formal, "Formal", 275, 120),
    Clothing(Fashion, "Fashion", 295, 120),
    Clothing(630, "Nude", 315, 105),
    Clothing(ClothingHands, "Hands", 335, 115),
    {.Id = SearchButton, .Kind = ControlKind::Button, .Text = "Search", .X = 10, .Y = 375,
     .Width = 115, .Height = 20, .Default = true},
    {.Id = SearchCancelButton, .Kind = ControlKind::Button, .Text = "Cancel", .X = 170,
     .Y = 375, .Width = 115, .Height = 20},
};

// Male to Girl, ids 611 to 614.
bool IsPersonType(int id) { return id >= Male && id <= Girl; }
// All, Playable and Other (608 to 610), plus Cat and Dog (615 and 616).
bool IsOtherSkinType(int id) { return (id >= SkinAll && id < Male) || (id > Girl && id <= SkinDog); }

void ChooseAnyClothing(Program& p) {
  // Checks Any and unchecks every other clothing option.
  for (int id = ClothingAny; id <= ClothingHands; ++id) p.Os.SetChecked(id, id == ClothingAny);
}

/// People have clothing types; children have no formal or fashion wear.
void EnableClothingFor(Program& p, int skinType) {
  for (int id = ClothingAny; id <= ClothingHands; ++id) {
    if (id != Formal && id != Fashion) p.Os.EnableControl(id, true);
  }
  p.Os.EnableControl(ClothingFrame, true);
  const bool adult = skinType == Male || skinType == Female;
  // When a child is chosen while Formal or Fashion is checked, the choice falls back to Any before
  // those two are disabled, so no disabled option stays chosen.
  if (!adult && (p.Os.Checked(Formal) || p.Os.Checked(Fashion))) ChooseAnyClothing(p);
  p.Os.EnableControl(Formal, adult);
  p.Os.EnableControl(Fashion, adult);
}

/// Pets and the general skin types have no clothing choice.
void DisableClothing(Program& p) {
  // The loop runs to ClothingFrame, so the frame is disabled too; Any ends up checked but
  // disabled.
  for (int id = ClothingAny; id <= ClothingFrame; ++id) {
    p.Os.SetChecked(id, false);
    p.Os.EnableControl(id, false);
  }
  p.Os.SetChecked(ClothingAny, true);
}

/// Index of the chosen option among first..last, 0 when none is chosen.
int ChosenIndex(Program& p, int first, int last) {
  for (int id = first; id <= last; ++id) {
    if (p.Os.Checked(id)) return id - first;
  }
  // When nothing is checked the result reads as the first option, the same as All or Any.
  return 0;
}

void ReadCriteria(Program& p) {
  SearchState& s = p.St.Search;
  s.SearchText = p.Os.ControlText(SearchTextEntry);
  const bool allTypes = p.Os.Checked(AllTypes);
  s.WantBmp = allTypes || p.Os.Checked(BmpFiles);
  s.WantCmx = allTypes || p.Os.Checked(CmxFiles);
  s.WantSkn = allTypes || p.Os.Checked(SknFiles);
  const bool anywhere = p.Os.Checked(LocationAll);
  s.WantFar = anywhere || p.Os.Checked(FarFiles);
  s.WantFolders = anywhere || p.Os.Checked(Folders);
  // Offset from SkinAll: Male (611) gives 3 and Dog (616) gives 8.
  s.SkinType = static_cast<SkinTypeChoice>(ChosenIndex(p, SkinAll, SkinDog));
  // SkinType is turned back into an id to test whether it is a person type.
  const bool person = IsPersonType(SkinAll + static_cast<int>(s.SkinType));
  // Offset from ClothingAny, e.g. Formal (628) gives 6; types that are not persons always get Any.
  s.Clothing = person ? static_cast<ClothingChoice>(ChosenIndex(p, ClothingAny, ClothingHands))
                      : ClothingChoice::Any;
}

/// Handles the dialog's events until Search (true) or Cancel or close (false).
bool SearchDialogLoop(Program& p) {
  for (;;) {
    const Event event = p.Os.WaitEvent();
    if (event.Kind == EventKind::Close && event.Window == SearchWindow) return false;
    // Events of other windows, and events that are not control events, are dropped while the
    // dialog runs.
    if (event.Kind != EventKind::Control || event.Window != SearchWindow) continue;
    if (event.Id == SearchButton) {
      ReadCriteria(p);
      return true;
    }
    if (event.Id == SearchCancelButton) return false;
    // Only skin-type ids change the clothing group; file type and location clicks do nothing here.
    if (IsPersonType(event.Id)) EnableClothingFor(p, event.Id);
    if (IsOtherSkinType(event.Id)) DisableClothing(p);
  }
}

}  // namespace

void BuildSearchWindow(Program& p) {
  for (const ControlSpec& desc : SearchControls) p.Os.NewControl(SearchWindow, desc);
}

bool RunSearchDialog(Program& p) {
  HideViewers(p);
  // HideViewers runs even when the dialog window was never created.
  if (!p.Os.WindowExists(SearchWindow)) return false;
  p.Os.ShowWindow(SearchWindow, true);
  p.Os.ActivateWindow(SearchWindow);
  p.Os.SetFocus(SearchTextEntry);
  // The MainWindow stays disabled while the dialog runs, and it is re-enabled and activated on
  // every way out of the loop.
  p.Os.EnableWindow(MainWindow, false);
  PumpEvents(p);
  const bool search = SearchDialogLoop(p);
  PumpEvents(p);
  p.Os.EnableWindow(MainWindow, true);
  p.Os.ActivateWindow(MainWindow);
  p.Os.ShowWindow(SearchWindow, false);
  return search;
}

}  // namespace pelagrim
