// pelagrim-samplegame: writes a synthetic game folder for tests and benchmarks.

#include <cstdio>
#include <string>
#include <vector>

#include "samplegame/sample_game.h"
#include "samplegame/sample_groups.h"

namespace {

void Usage() {
  std::string presets, groups, hostile;
  // Each name is prefixed with a space so it joins its label line.
  for (const std::string& p : samplegame::PresetNames()) presets += " " + p;
  for (const std::string& g : samplegame::GroupNames()) groups += " " + g;
  for (const samplegame::HostileFile& f : samplegame::HostileFiles()) {
    hostile += std::string(" ") + f.Name;
  }
  std::fprintf(
      stderr,
      "usage: pelagrim-samplegame OUTDIR [--preset NAME] [--groups G,G,...] [--add G,...]\n"
      "                           [--no-lights] [--hostile] [--size N]\n"
      "                           [--members-per-archive N] [--full-size]\n"
      "                           [--hostile-file NAME ...] [--install steam|steam-hostile|ea]\n"
      "presets:%s\ngroups:%s\nhostile files:%s\n",
      presets.c_str(), groups.c_str(), hostile.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  // The output folder must come first; a leading '-' there counts as missing.
  if (argc < 2 || argv[1][0] == '-') {
    Usage();
    return 2;
  }
  samplegame::Options options;
  std::string error;
  // An empty error after a failed parse means usage is shown; otherwise the message is printed.
  // Both exit with 2, while a failed build exits with 1.
  if (!samplegame::ParseOptions(std::vector<std::string>(argv + 2, argv + argc), options, error)) {
    if (error.empty()) {
      Usage();
    } else {
      std::fprintf(stderr, "%s\n", error.c_str());
    }
    return 2;
  }
  samplegame::Manifest manifest;
  if (!samplegame::BuildSampleGame(argv[1], options, manifest, error)) {
    std::fprintf(stderr, "pelagrim-samplegame: %s\n", error.c_str());
    return 1;
  }
  // The counters are cast so they match %llu whatever the width of uint64_t on the platform.
  std::printf("%zu files written, %llu archives, %llu skin files (loose and members)\n",
              manifest.Files.size(), static_cast<unsigned long long>(manifest.Archives),
              static_cast<unsigned long long>(manifest.SkinFiles));
  return 0;
}
