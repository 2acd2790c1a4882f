// The builder's command-line options, read into Options (also for tests that
// build a game from a runner script's ".game" line).

#include <cstdlib>
#include <sstream>

#include "samplegame/sample_game.h"

namespace samplegame {

namespace {

// Splits on commas and skips empty pieces such as in "a,,b". It adds to groups without clearing
// them, and on the first unknown name returns false with the names before it already inserted.
bool ParseGroups(const std::string& list, std::set<Group>& groups, std::string& error) {
  std::istringstream in(list);
  std::string name;
  while (std::getline(in, name, ',')) {
    Group g;
    if (name.empty()) continue;
    if (!GroupByName(name, g)) {
      error = "unknown group: " + name;
      return false;
    }
    groups.insert(g);
  }
  return true;
}

// Accepts only base-10 text that is used up entirely and is not negative: "12" passes, while "",
// "12x" and "-3" fail.
bool ParseNumber(const std::string& text, long long& value) {
  char* end = nullptr;
  value = std::strtoll(text.c_str(), &end, 10);
  return !text.empty() && end && *end == '\0' && value >= 0;
}

}  // namespace

// Options are rebuilt from scratch on every call, starting from the "standard" preset's groups,
// and arguments apply left to right, so "--groups Lights --no-lights" ends with no Lights. Any
// unrecognised argument, or a flag that needs a value but has none, makes it return false with
// error left empty; only an unknown group name fills in error.
bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error) {
  error.clear();
  options = Options{};
  PresetGroups("standard", options.Groups);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    long long number = 0;
    // A --preset whose name PresetGroups refuses matches no later branch either, so it ends in the
    // final else and the call returns false.
    if (arg == "--preset" && hasValue && PresetGroups(args[i + 1], options.Groups)) {
      ++i;
    } else if (arg == "--groups" && hasValue) {
      options.Groups.clear();
      if (!ParseGroups(args[++i], options.Groups, error)) return false;
    } else if (arg == "--add" && hasValue) {
      if (!ParseGroups(args[++i], options.Groups, error)) return false;
    } else if (arg == "--no-lights") {
      options.Groups.erase(Group::Lights);
    } else if (arg == "--hostile-file" && hasValue) {
      options.HostileFiles.push_back(args[++i]);
    } else if (arg == "--install" && hasValue) {
      options.Install = args[++i];
    } else if (arg == "--full-size") {
      options.FullSizeFiller = true;
    } else if (arg == "--hostile") {
      options.Groups.insert(Group::Hostile);
    } else if (arg == "--size" && hasValue && ParseNumber(args[i + 1], number)) {
      options.Size = static_cast<std::uint64_t>(number);
      ++i;
    } else if (arg == "--members-per-archive" && hasValue && ParseNumber(args[i + 1], number) &&
               number > 0) {
      options.MembersPerArchive = static_cast<int>(number);
      ++i;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace samplegame
