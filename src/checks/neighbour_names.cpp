#include "checks/neighbour_names.h"

#include "app/ansi_text.h"

namespace pelagrim {

namespace {

void RemoveAll(std::string& text, std::string_view what) {
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
    text.erase(at, what.size());
  }
}

template <typename Entry>
std::vector<std::string> NamesOf(const std::vector<Entry>& list,
                                 std::string (*normalise)(std::string_view)) {
  std::vector<std::string> names;
  names.reserve(list.size());
  for (const Entry& e : list) names.push_back(normalise(e.FileName));
  return names;
}

}  // namespace

std::string NormalisedBmpName(std::string_view fileName) {
  return UpperAnsi(FileNamePart(fileName));
}

std::string NormalisedCmxName(std::string_view fileName) {
  std::string name = UpperAnsi(FileNamePart(fileName));
  RemoveAll(name, ".BCF");
  return name;
}

std::string NormalisedSknName(std::string_view fileName) {
  std::string name = UpperAnsi(FileNamePart(fileName));
  RemoveAll(name, ".BMF");
  if (!name.ends_with(".SKN")) name += ".SKN";
  return name;
}

std::vector<std::string> NormalisedNames(const std::vector<BmpEntry>& list) {
  return NamesOf(list, NormalisedBmpName);
}

std::vector<std::string> NormalisedNames(const std::vector<CmxEntry>& list) {
  return NamesOf(list, NormalisedCmxName);
}

std::vector<std::string> NormalisedNames(const std::vector<SknEntry>& list) {
  return NamesOf(list, NormalisedSknName);
}

std::string_view ConflictKey(std::string_view normalisedName) {
  return normalisedName.substr(0, normalisedName.starts_with('C') ? 6 : 9);
}

}  // namespace pelagrim
