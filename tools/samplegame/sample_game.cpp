/*
 * Maps group and preset names to sets of Group values and builds a sample game from Options.
 * BuildSampleGame creates the output folder. With an install layout, it first writes the files
 * around the game and moves the root down to the game's folder. It then opens one GameTree at that
 * root, makes the three standard folders, runs the Add function of each selected group in table
 * order, and adds any named hostile files, the lights and the filler. Finish runs last. kGroups is
 * the single name table behind GroupByName, GroupNames and AllBut. Both trees write into the
 * caller's Manifest.
 */
#include "samplegame/sample_game.h"

#include <algorithm>
#include <filesystem>

#include "samplegame/sample_groups.h"
#include "samplegame/skin_sets.h"

namespace samplegame {
namespace {

// Pairs a group with its command-line name; kGroups lists each of the 21 groups once, and its
// order is the order GroupNames reports.
struct GroupInfo {
  Group Id;
  const char* Name;
};

constexpr GroupInfo kGroups[] = {
    {Group::Healthy, "healthy"},     {Group::Archives, "archives"},
    {Group::Skeletons, "skeletons"}, {Group::Folders, "folders"},
    {Group::BadCmx, "badcmx"},       {Group::LineEnds, "lineends"},
    {Group::BlankFace, "blankface"}, {Group::GreySkin, "greyskin"},
    {Group::BadBmp, "badbmp"},       {Group::Unused, "unused"},
    {Group::Conflicts, "conflicts"}, {Group::Replacement, "replacement"},
    {Group::ReadOnly, "readonly"},   {Group::HighBytes, "highbytes"},
    {Group::Lights, "lights"},       {Group::Hostile, "hostile"},
    {Group::Catalogue, "catalogue"}, {Group::Search, "search"},
    {Group::Viewer, "viewer"},       {Group::TextureRules, "texturerules"},
    {Group::RealData, "realdata"},
};

// Linear search of left for each group; AllBut({Group::Hostile}) returns the other twenty groups,
// and an empty list returns all 21.
std::set<Group> AllBut(std::initializer_list<Group> left) {
  std::set<Group> groups;
  for (const GroupInfo& g : kGroups) {
    if (std::find(left.begin(), left.end(), g.Id) == left.end()) groups.insert(g.Id);
  }
  return groups;
}

// Named group sets for PresetGroups and PresetNames, reported in table order. "standard" leaves
// out six groups and so takes fifteen, Lights included. "empty" selects no group, which leaves
// only the standard folders and any filler.
const struct {
  const char* Name;
  std::set<Group> Groups;
} kPresets[] = {
    {"standard", AllBut({Group::Hostile, Group::Catalogue, Group::Search, Group::Viewer,
                         Group::TextureRules, Group::RealData})},
    {"healthy", {Group::Healthy, Group::Lights}},
    {"empty", {}},
    {"folders", {Group::Folders, Group::Lights}},
    {"hostile", {Group::Hostile, Group::Healthy, Group::Lights}},
};

/// Healthy sets, one in ten loose and the rest in archives of a fixed size,
/// spread over the scanned folders, until the tree holds enough skin files.
void AddFiller(GameTree& t, const Options& o) {
  const std::vector<std::string> looseFolders = {kSkins,
                                                 kDeluxe + "Skins\\",
                                                 kShared + "Skins\\",
                                                 PackFolder(2) + "Skins\\",
                                                 PackFolder(5) + "SkinsBuy\\",
                                                 PackFolder(6),
                                                 PackFolder(7) + "Skins\\",
                                                 kPack + "SkinsBuy\\"};
  // Archives cycle through these folders by archive number. Archive 9, for example, lands in
  // PackFolder(3) as "SkinPack9.far".
  const std::vector<std::string> archiveFolders = {kShared,
                                                   PackFolder(3),
                                                   PackFolder(4) + "SkinsBuy\\",
                                                   PackFolder(5),
                                                   PackFolder(6) + "Skins\\",
                                                   PackFolder(7),
                                                   kPack + "Skins\\",
                                                   kDeluxe + "SkinsBuy\\"};
  const char* kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const char* kBodies[] = {"Fit", "Fat", "Skn"};
  // 20 first letters ('G' to 'Z') times 36 times 36 gives 25920 distinct three-character ids.
  constexpr int kMaxSets = 20 * 36 * 36;  // names stay unique up to here
  // Clamped so that a zero or negative option still allows one set per archive, instead of opening
  // a new archive for every set.
  const int perArchive = std::max(1, o.MembersPerArchive);
  std::string archive;
  int archives = 0, members = 0;
  // members holds the count of the archive still open, which is added to the tree's own count. For
  // i = 1300 the id is "H04": 'G' + 1, then 36 % 36 = 0, then 1300 % 36 = 4.
  for (int i = 0; i < kMaxSets && t.SkinFiles() + members < o.Size; ++i) {
    // The first character is a letter, so no filler name meets a fixed one.
    const std::string id = {static_cast<char>('G' + i / 1296), kDigits[i / 36 % 36],
                            kDigits[i % 36]};
    // Odd sets are female adults ("FA") and even sets are male adults ("MA").
    const std::string age = i % 2 ? "FA" : "MA";
    Place at;
    if (i % 10 == 0) {
      at = Loose(looseFolders[static_cast<std::size_t>(i / 10) % looseFolders.size()]);
    } else {
      // A new archive opens when none is open yet or when the current one has reached perArchive
      // members. The previous archive is flushed before the name is replaced.
      if (archive.empty() || members >= perArchive) {
        if (!archive.empty()) t.Flush(archive);
        archive = archiveFolders[static_cast<std::size_t>(archives) % archiveFolders.size()] +
                  "SkinPack" + std::to_string(archives) + ".far";
        ++archives;
        members = 0;
      }
      at = InArchive(archive, i % 3 ? "" : "Skins\\", i % 2 == 1);
      // Each filler set counts as seven skin files, both toward Size and toward the archive limit.
      members += 7;
    }
    const SetSize size = o.FullSizeFiller ? SetSize::Full : SetSize::Small;
    PutBodySet(t, at,
               {"B" + id + age + kBodies[i % 3], "01", {"Lgt", "Drk"}, "", true, i, size});
    PutHeadSet(t, at, {"C" + id + age, "fill", i, size});
  }
  // The loop flushes only when it opens another archive, so the last one is flushed here.
  if (!archive.empty()) t.Flush(archive);
}

}  // namespace

// Copies the first preset whose name matches exactly, so the comparison is case-sensitive; groups
// is left untouched on failure.
bool PresetGroups(const std::string& preset, std::set<Group>& groups) {
  for (const auto& p : kPresets) {
    if (preset == p.Name) {
      groups = p.Groups;
      return true;
    }
  }
  return false;
}

std::vector<std::string> PresetNames() {
  std::vector<std::string> names;
  for (const auto& p : kPresets) names.push_back(p.Name);
  return names;
}

// Exact, case-sensitive match against kGroups; group is unchanged when the name is unknown.
bool GroupByName(const std::string& name, Group& group) {
  for (const GroupInfo& g : kGroups) {
    if (name == g.Name) {
      group = g.Id;
      return true;
    }
  }
  return false;
}

std::vector<std::string> GroupNames() {
  std::vector<std::string> names;
  for (const GroupInfo& g : kGroups) names.push_back(g.Name);
  return names;
}

bool BuildSampleGame(const std::string& outDir, const Options& options, Manifest& manifest,
                     std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  if (ec) {
    error = "cannot create " + outDir;
    return false;
  }
  std::string root = outDir;
  // LegacyGameFolder returns a backslash path, which is turned into slashes and appended to
  // outDir. The files around the game are written first, through a separate tree rooted at outDir
  // that shares the manifest.
  if (!options.Install.empty()) {
    const std::string folder = LegacyGameFolder(options.Install);
    if (folder.empty()) {
      error = "unknown install layout: " + options.Install;
      return false;
    }
    GameTree outside(outDir, manifest);
    AddLegacyInstall(outside, options.Install);
    if (!outside.Error().empty()) {
      error = outside.Error();
      return false;
    }
    std::string host = folder;
    std::replace(host.begin(), host.end(), '\\', '/');
    root += "/" + host;
  }
  GameTree t(root, manifest);
  // These folders are made even when no group is selected, so the empty preset still yields a game
  // layout.
  for (const std::string& folder : {kSkins, kAnimation, kTextures}) t.Folder(folder);
  auto has = [&](Group g) { return options.Groups.count(g) > 0; };
  // The table order fixes the order in which groups write. Lights is absent because it needs the
  // ReadOnly choice and is added after the hostile files.
  const struct {
    Group Id;
    void (*Add)(GameTree&);
  } steps[] = {
      {Group::Healthy, AddHealthy},     {Group::Archives, AddArchives},
      {Group::Skeletons, AddSkeletons}, {Group::Folders, AddFolders},
      {Group::BadCmx, AddBadCmx},       {Group::LineEnds, AddLineEnds},
      {Group::BlankFace, AddBlankFace}, {Group::GreySkin, AddGreySkin},
      {Group::BadBmp, AddBadBmp},       {Group::Unused, AddUnused},
      {Group::Conflicts, AddConflicts}, {Group::Replacement, AddReplacement},
      {Group::ReadOnly, AddReadOnly},   {Group::HighBytes, AddHighBytes},
      {Group::Hostile, AddHostile},     {Group::Catalogue, AddCatalogue},
      {Group::Search, AddSearch},       {Group::Viewer, AddViewer},
      {Group::TextureRules, AddTextureRules}, {Group::RealData, AddRealData},
  };
  for (const auto& step : steps) {
    if (has(step.Id)) step.Add(t);
  }
  // Named hostile files are made only when the Hostile group is off, because AddHostile already
  // makes every one. An unknown name fails the build after the groups have already written their
  // files.
  for (const std::string& name : options.HostileFiles) {
    const HostileFile* file = HostileFileByName(name);
    if (file == nullptr) {
      error = "unknown hostile file: " + name;
      return false;
    }
    if (!has(Group::Hostile)) file->Add(t);
  }
  // The ambient light file is read-only only when the ReadOnly group is selected.
  if (has(Group::Lights)) AddLights(t, has(Group::ReadOnly));
  // Runs unconditionally; with the default Size of 0 the loop condition is false at once, so no
  // filler set is made.
  AddFiller(t, options);
  // Fails when Finish returns false or when any earlier step recorded an error on the tree.
  if (!t.Finish() || !t.Error().empty()) {
    error = t.Error();
    return false;
  }
  return true;
}

}  // namespace samplegame
