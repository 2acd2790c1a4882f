// pelagrim-bench-search: times text and mask searches over the catalogue of
// a large sample game, at an eighth, a quarter, half and all of the
// catalogue, so that the growth with the catalogue's size shows.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/ansi_text.h"
#include "catalogue/search.h"
#include "catalogue/skin_naming.h"
#include "platform/headless/headless_platform.h"
#include "samplegame/sample_game.h"
#include "ui/main_window.h"
#include "ui/ui_ids.h"

namespace {

using namespace pelagrim;

std::string LowerExtension(const std::string& name) {
  const auto dot = name.rfind('.');
  return dot == std::string::npos ? "" : LowerAnsi(std::string_view(name).substr(dot + 1));
}

template <typename Entry>
Entry NewEntry(NameVerdict verdict, std::int8_t source, const std::string& fileName,
               const std::string& location) {
  Entry e;
  e.Playable = static_cast<std::int8_t>(verdict);
  e.Source = source;
  e.FileName = fileName;
  e.Location = location;
  return e;
}

/// Catalogues one skin file by its name, as the scan would.
void AddFile(SkinCatalogue& c, const std::string& fileName, const std::string& location,
             std::int8_t source) {
  const std::string ext = LowerExtension(fileName);
  const std::string_view name = FileNamePart(fileName);
  if (ext == "bmp") {
    c.BmpList.push_back(NewEntry<BmpEntry>(TextureNaming(name), source, fileName, location));
  } else if ((ext == "cmx" || ext == "bcf") && DescriptionNaming(name) != NameVerdict::Excluded) {
    c.CmxList.push_back(NewEntry<CmxEntry>(DescriptionNaming(name), source, fileName, location));
  } else if ((ext == "skn" || ext == "bmf") && MeshNaming(name) != NameVerdict::Excluded) {
    SknEntry e = NewEntry<SknEntry>(MeshNaming(name), source, fileName, location);
    e.MeshName = UpperAnsi(FileNamePart(fileName.substr(0, fileName.size() - 4)));
    c.SknList.push_back(std::move(e));
  }
}

/// The catalogue of the built game, from the builder's list of what it wrote.
void FillCatalogue(SkinCatalogue& c, const samplegame::Manifest& manifest) {
  for (const samplegame::WrittenFile& f : manifest.Files) {
    if (LowerExtension(f.Path) == "far") {
      for (const std::string& m : f.Members) {
        if (!MemberNameFilter(m)) continue;
        const bool binary = LowerExtension(m) == "bcf" || LowerExtension(m) == "bmf";
        AddFile(c, m, f.Path, binary ? SourceFarBinary : SourceFarText);
      }
    } else {
      AddFile(c, std::string(FileNamePart(f.Path)), std::string(FolderPart(f.Path)),
              SourceFolder);
    }
  }
}

template <typename List>
List FirstPart(const List& list, std::size_t parts, std::size_t of) {
  return List(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(list.size() * parts / of));
}

struct Search {
  const char* Label;
  const char* Text;
  SkinTypeChoice Skin;
  ClothingChoice Clothing;
};

/// Best time of repeat runs of one search, in milliseconds.
double TimeSearch(Program& p, const Search& search, int repeat) {
  double best = 1e30;
  for (int i = 0; i < repeat; ++i) {
    SearchState& s = p.St.Search;
    s.SearchText = search.Text;
    s.SkinType = search.Skin;
    s.Clothing = search.Clothing;
    s.WantBmp = s.WantCmx = s.WantSkn = s.WantFar = s.WantFolders = true;
    TakeSkinChoices(s);
    const auto start = std::chrono::steady_clock::now();
    RunSearch(p);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}

int Run(std::uint64_t size, int repeat) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / "pelagrim-bench-search";
  samplegame::Options options;
  samplegame::PresetGroups("standard", options.Groups);
  options.Size = size;
  samplegame::Manifest manifest;
  std::string error;
  if (!samplegame::BuildSampleGame(root.string(), options, manifest, error)) {
    std::fprintf(stderr, "pelagrim-bench-search: %s\n", error.c_str());
    return 1;
  }
  SkinCatalogue whole;
  FillCatalogue(whole, manifest);
  fs::remove_all(root);

  std::ostringstream sink;
  Transcript transcript(sink);
  HeadlessPlatform os(HeadlessConfig{}, transcript);
  Program p(os);
  os.NewWindow({.Id = MainWindow, .Title = "bench", .Width = 600, .Height = 400, .Shown = true});
  os.NewControl(MainWindow, {.Id = ListSelector, .Kind = ControlKind::Selector});
  for (const char* entry : ListSelectorEntries) os.AddSelectorEntry(ListSelector, entry);
  for (int view : ListViewOf) os.NewControl(MainWindow, {.Id = view, .Kind = ControlKind::ListView});

  const Search searches[] = {
      {"text \"casual\"", "casual", SkinTypeChoice::All, ClothingChoice::Any},
      {"text \"B*FIT\"", "B*FIT", SkinTypeChoice::All, ClothingChoice::Any},
      {"mask Male Normal", "", SkinTypeChoice::Male, ClothingChoice::Normal},
      {"mask Female Nude", "", SkinTypeChoice::Female, ClothingChoice::Nude},
      {"all files", "", SkinTypeChoice::All, ClothingChoice::Any},
  };
  std::printf("%-20s %10s %10s %10s %12s\n", "search", "entries", "found", "ms", "ns/entry");
  for (std::size_t parts = 1; parts <= 8; parts *= 2) {
    SkinCatalogue& c = p.St.Catalogue;
    c.BmpList = FirstPart(whole.BmpList, parts, 8);
    c.CmxList = FirstPart(whole.CmxList, parts, 8);
    c.SknList = FirstPart(whole.SknList, parts, 8);
    const std::size_t entries = c.BmpList.size() + c.CmxList.size() + c.SknList.size();
    for (const Search& search : searches) {
      const double ms = TimeSearch(p, search, repeat);
      std::printf("%-20s %10zu %10d %10.2f %12.1f\n", search.Label, entries,
                  p.St.Search.FoundCount, ms, ms * 1e6 / static_cast<double>(entries));
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t size = 100000;
  int repeat = 5;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--size") {
      size = std::strtoull(argv[i + 1], nullptr, 10);
    } else if (arg == "--repeat") {
      repeat = std::max(1, std::atoi(argv[i + 1]));
    } else {
      std::fprintf(stderr, "usage: pelagrim-bench-search [--size N] [--repeat R]\n");
      return 2;
    }
  }
  return Run(size, repeat);
}
