// pelagrim-samplegame: writes a synthetic game folder for tests and benchmarks.

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "samplegame/sample_game.h"

namespace {

void Usage() {
  std::string presets, groups;
  for (const std::string& p : samplegame::PresetNames()) presets += " " + p;
  for (const std::string& g : samplegame::GroupNames()) groups += " " + g;
  std::fprintf(
      stderr,
      "usage: pelagrim-samplegame OUTDIR [--preset NAME] [--groups G,G,...] [--add G,...]\n"
      "                           [--no-lights] [--hostile] [--size N]\n"
      "                           [--members-per-archive N] [--full-size]\n"
      "presets:%s\ngroups:%s\n",
      presets.c_str(), groups.c_str());
}

bool ParseGroups(const std::string& list, std::set<samplegame::Group>& groups) {
  std::istringstream in(list);
  std::string name;
  while (std::getline(in, name, ',')) {
    samplegame::Group g;
    if (name.empty()) continue;
    if (!samplegame::GroupByName(name, g)) {
      std::fprintf(stderr, "unknown group: %s\n", name.c_str());
      return false;
    }
    groups.insert(g);
  }
  return true;
}

bool ParseNumber(const char* text, long long& value) {
  char* end = nullptr;
  value = std::strtoll(text, &end, 10);
  return end && *end == '\0' && value >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argv[1][0] == '-') {
    Usage();
    return 2;
  }
  samplegame::Options options;
  samplegame::PresetGroups("standard", options.Groups);
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    long long number = 0;
    if (arg == "--preset" && hasValue && samplegame::PresetGroups(argv[i + 1], options.Groups)) {
      ++i;
    } else if (arg == "--groups" && hasValue) {
      options.Groups.clear();
      if (!ParseGroups(argv[++i], options.Groups)) return 2;
    } else if (arg == "--add" && hasValue) {
      if (!ParseGroups(argv[++i], options.Groups)) return 2;
    } else if (arg == "--no-lights") {
      options.Groups.erase(samplegame::Group::Lights);
    } else if (arg == "--hostile") {
      options.Groups.insert(samplegame::Group::Hostile);
    } else if (arg == "--full-size") {
      options.FullSizeFiller = true;
    } else if (arg == "--size" && hasValue && ParseNumber(argv[i + 1], number)) {
      options.Size = static_cast<std::uint64_t>(number);
      ++i;
    } else if (arg == "--members-per-archive" && hasValue && ParseNumber(argv[i + 1], number) &&
               number > 0) {
      options.MembersPerArchive = static_cast<int>(number);
      ++i;
    } else {
      Usage();
      return 2;
    }
  }
  samplegame::Manifest manifest;
  std::string error;
  if (!samplegame::BuildSampleGame(argv[1], options, manifest, error)) {
    std::fprintf(stderr, "pelagrim-samplegame: %s\n", error.c_str());
    return 1;
  }
  std::printf("%zu files written, %llu archives, %llu skin files (loose and members)\n",
              manifest.Files.size(), static_cast<unsigned long long>(manifest.Archives),
              static_cast<unsigned long long>(manifest.SkinFiles));
  return 0;
}
