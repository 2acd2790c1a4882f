/*
 * Holds the benchmark's phases as a table. Each row has the work to time, an optional untimed
 * preparation, and a floor doing the least equal work. BenchPhases runs the phases that only read
 * on one shared program. It runs each phase that changes the game on a fresh copy with a fresh
 * program for every run. RunPhase times floor and phase one after the other, and ProfilePhase runs
 * a single phase once for a profiler.
 */
#include <cstdio>
#include <filesystem>
#include <memory>

#include "base/ui_ids.h"
#include "catalogue/list_views.h"
#include "catalogue/search.h"
#include "checks/check_run.h"
#include "checks/checks.h"
#include "floor_work.h"
#include "game_copy.h"
#include "phases.h"
#include "reports/list_export.h"
#include "session.h"

namespace fs = std::filesystem;

namespace bench {

using namespace pelagrim;

namespace {

/// What the floors work from, made before any timing.
struct FloorContext {
  // Reset by RunPhase to the running program's catalogue before each floor, since acting runs each
  // start a new program.
  const SkinCatalogue* Catalogue = nullptr;
  TexturePlan Textures;
  std::string Scratch;  // host folder for the floors' own writes
};

struct Phase {
  const char* Name;
  // Picks the schedule in BenchPhases. True means a fresh game copy and program for every run;
  // false means runs share one program.
  bool ChangesGame;
  // Called after the floor and outside both timings; rows without one skip it.
  void (*Prepare)(Program&, HeadlessPlatform&, int run);  // untimed; may be null
  void (*Run)(Program&, HeadlessPlatform&, int run);
  void (*Floor)(const FloorContext&);
};

/// The CheckWindow closed with option chosen and every box ticked.
void RunCheck(Program& p, int option) {
  CheckChoice choice;
  choice.Run = true;
  choice.Option = option;
  choice.RemoveBadCmx = choice.FixBlankFaces = choice.FixGreySkins = true;
  choice.RemoveBadBmps = choice.RemoveUnusedBmps = true;
  p.St.Check.SavedListShown = p.St.ListShown;
  p.St.ListShown = ListShownChecks;
  CheckRun(p, choice);
}

template <int Option>
void Check(Program& p, HeadlessPlatform&, int) {
  RunCheck(p, Option);
}

/// The bad texture check by itself, moving what it finds, without the
/// follow-up of the dialog's run (findings shown, rows marked, list saved).
void BadBmpCheckAlone(Program& p, HeadlessPlatform&, int) {
  // The removal flag is set in the program state directly, because BadBmpCheck gets no
  // CheckChoice.
  p.St.Check.RemoveBadBmps = 1;
  BadBmpCheck(p);
}

template <unsigned Lists>
void ListsFloor(const FloorContext& f) {
  PassOverLists(*f.Catalogue, Lists);
}

void TextureFloor(const FloorContext& f) { ReadTextureHeaders(f.Textures); }

void LightFloor(const FloorContext& f) {
  // Writes the same two small files into Scratch on every run, each replacing the last.
  PlainWrite(f.Scratch + "/ambient.txt", "100\r\n100\r\n100\r\n");
  PlainWrite(f.Scratch + "/stdlight.lgt", std::string(84, '\0'));
}

void AllChecksFloor(const FloorContext& f) {
  // Adds up the floors of the checks the all-checks row runs in turn, one call per check as the
  // trailing notes name them.
  PassOverLists(*f.Catalogue, AllLists);  // bad descriptions
  PassOverLists(*f.Catalogue, CmxLists);  // grey skins
  PassOverLists(*f.Catalogue, CmxLists);  // blank faces
  TextureFloor(f);
  LightFloor(f);
}

/// A search as the search dialog hands it over.
void Search(Program& p, const char* text, SkinTypeChoice skin, ClothingChoice clothing) {
  SearchState& s = p.St.Search;
  s.SearchText = text;
  s.SkinType = skin;
  s.Clothing = clothing;
  // Every source flag is set, so the search covers every kind of entry.
  s.WantBmp = s.WantCmx = s.WantSkn = s.WantFar = s.WantFolders = true;
  TakeSkinChoices(s);
  RunSearch(p);
}

void TextSearch(Program& p, HeadlessPlatform&, int) {
  Search(p, "B*FIT", SkinTypeChoice::All, ClothingChoice::Any);
}

void MaskSearch(Program& p, HeadlessPlatform&, int) {
  Search(p, "", SkinTypeChoice::Female, ClothingChoice::Any);
}

/// Shows the catalogue view with the most rows.
void ShowLongestList(Program& p, HeadlessPlatform&, int) {
  int longest = 0;
  // Starting from view 0, a view replaces the current one only on a strictly larger RowCount. A
  // tie therefore keeps the earlier view.
  for (int shown : {0, 1, 2, 3, ListShownOther}) {
    if (p.Os.RowCount(ListViewOf[shown]) > p.Os.RowCount(ListViewOf[longest])) longest = shown;
  }
  p.St.ListShown = longest;
  p.Os.SelectEntry(ListSelector, longest);
  ShowSelectedList(p);
}

void SaveLongestList(Program& p, HeadlessPlatform& os, int run) {
  // Both answers are queued before SaveList, since the session's user makes none up. Run 2 saves
  // to list2.doc, so each run names its own file.
  os.QueueAnswer(AnswerKind::Save, {false, "C:\\Pelagrim\\list" + std::to_string(run) + ".doc"});
  os.QueueAnswer(AnswerKind::YesNo, {false, "no"});  // the offer to open it
  SaveList(p, SaveListMode::List);
}

void ListSaveFloor(const FloorContext& f) {
  // Writes the entries whose playable flag is 1, the flag SaveLongestList's lists are compared
  // with.
  WriteListLines(*f.Catalogue, 1, f.Scratch + "/list.doc");
}

// Table order matters: ProfilePhase takes the first row whose name begins with the asked-for name.
const Phase kPhases[] = {
    {"BadCmxCheck, remove", true, nullptr, Check<703>, ListsFloor<AllLists>},
    {"GreySkinCheck, fix", true, nullptr, Check<705>, ListsFloor<CmxLists>},
    {"BlankFaceCheck, fix", true, nullptr, Check<704>, ListsFloor<CmxLists>},
    {"LightFileCheck", true, nullptr, Check<706>, LightFloor},
    {"BadBmpCheck, remove", true, nullptr, Check<707>, TextureFloor},
    {"  of it the check", true, nullptr, BadBmpCheckAlone, TextureFloor},
    {"UnusedBmpCheck, remove", true, nullptr, Check<710>, ListsFloor<CmxLists | BmpLists>},
    {"IdConflictCheck", false, nullptr, Check<708>, ListsFloor<CmxLists>},
    {"ReplacementCheck", false, nullptr, Check<709>, ListsFloor<AllLists>},
    {"Rore Vedaviduzode", true, nullptr, Check<702>, AllChecksFloor},
    {"text search B*FIT", false, nullptr, TextSearch, ListsFloor<AllLists>},
    {"mask search Female", false, nullptr, MaskSearch, ListsFloor<AllLists>},
    {"save longest list", false, ShowLongestList, SaveLongestList, ListSaveFloor},
};

/// One run of a phase on a running program: its floor, then the phase.
void RunPhase(const Phase& phase, Program& p, HeadlessPlatform& os, FloorContext& floor, int run,
              PhaseFigures& figures) {
  floor.Catalogue = &p.St.Catalogue;
  // The floor is timed before the phase, and Prepare runs between the two timings so it is counted
  // in neither.
  TimeOnce(figures.Floor, [&] { phase.Floor(floor); });
  if (phase.Prepare != nullptr) phase.Prepare(p, os, run);
  TimeOnce(figures.Time, [&] { phase.Run(p, os, run); });
}

/// Kept out of line, so that a profiler can collect inside it alone.
[[gnu::noinline]] void ProfiledPhase(const Phase& phase, Program& p, HeadlessPlatform& os) {
  phase.Run(p, os, 0);
}

}  // namespace

bool ProfilePhase(const std::string& name, const std::string& gameRoot, const std::string& work) {
  const std::string game = (fs::path(work) / "copy").string();
  for (const Phase& phase : kPhases) {
    // Matches by prefix: "Bad" selects "BadCmxCheck, remove" as the first such row, and an empty
    // name selects the first row.
    if (std::string(phase.Name).rfind(name, 0) != 0) continue;
    if (!FreshGameCopy(gameRoot, game)) return false;
    // Only the first matching row is run. Its result is what WithProgram reports.
    return WithProgram(game, work, [&](Program& p, HeadlessPlatform& os) {
      if (phase.Prepare != nullptr) phase.Prepare(p, os, 0);
      ProfiledPhase(phase, p, os);
    });
  }
  return false;
}

std::vector<PhaseFigures> BenchPhases(const std::string& pristine, const std::string& work,
                                      int runs, int actingRuns,
                                      const std::function<bool(const std::string&)>& wanted) {
  std::vector<PhaseFigures> figures;
  // Every row starts with Ok true and keeps its table index until the final erase, so figures[i]
  // matches kPhases[i].
  for (const Phase& phase : kPhases) figures.push_back({phase.Name, {}, {}, true});
  const std::string game = (fs::path(work) / "copy").string();
  FloorContext floor;
  floor.Scratch = (fs::path(work) / "floor").string();
  std::error_code ec;
  fs::create_directories(floor.Scratch, ec);
  const auto fail = [&](std::size_t i) {
    figures[i].Ok = false;
    std::fprintf(stderr, "pelagrim-bench: %s did not complete\n", kPhases[i].Name);
  };

  // The phases that only read share one program; the texture plan of the
  // floors is made from its catalogue (the copy's paths stay the same).
  if (!FreshGameCopy(pristine, game)) return {};
  // One started program serves every run of every wanted reading phase, so later runs see the
  // state the earlier ones left.
  const bool started = WithProgram(game, work, [&](Program& p, HeadlessPlatform& os) {
    floor.Textures = PlanTextureHeaders(p.St.Catalogue, HostPaths(game));
    for (std::size_t i = 0; i < std::size(kPhases); ++i) {
      if (kPhases[i].ChangesGame || !wanted(kPhases[i].Name)) continue;
      for (int run = 0; run < runs; ++run) RunPhase(kPhases[i], p, os, floor, run, figures[i]);
    }
  });
  if (!started) {
    // When the shared program did not start, every reading row is marked failed.
    for (std::size_t i = 0; i < std::size(kPhases); ++i) {
      if (!kPhases[i].ChangesGame) fail(i);
    }
  }
  for (std::size_t i = 0; i < std::size(kPhases); ++i) {
    if (!kPhases[i].ChangesGame || !wanted(kPhases[i].Name)) continue;
    // A phase's runs stop after its first failed copy or start. Figures already kept for it stay
    // but are marked not Ok.
    for (int run = 0; run < actingRuns && figures[i].Ok; ++run) {
      if (!FreshGameCopy(pristine, game) ||
          !WithProgram(game, work, [&](Program& p, HeadlessPlatform& os) {
            RunPhase(kPhases[i], p, os, floor, run, figures[i]);
          })) {
        fail(i);
      }
    }
  }
  // Rows not wanted are dropped only now, after every index into kPhases has been used.
  std::erase_if(figures, [&](const PhaseFigures& f) { return !wanted(f.Name); });
  return figures;
}

}  // namespace bench
