/*
 * Turns catalogue entries into the upper-cased file-name parts that the neighbour walks compare,
 * and cuts a description's conflict key from such a name; each overload overwrites out.
 */
#include "checks/neighbour_names.h"

#include "base/ansi_text.h"

namespace pelagrim {

namespace {

void UpperInto(std::string_view text, std::string& out) {
  out.assign(text);
  for (char& ch : out) ch = UpperAnsi(ch);
}

void RemoveAll(std::string& text, std::string_view what) {
  // Searching again from the erase point also catches back-to-back copies: "A.BCF.BCF" becomes
  // "A".
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
    text.erase(at, what.size());
  }
}

}  // namespace

void NormaliseName(const BmpEntry& entry, std::string& out) {
  UpperInto(FileNamePart(entry.FileName), out);
}

void NormaliseName(const CmxEntry& entry, std::string& out) {
  UpperInto(FileNamePart(entry.FileName), out);
  RemoveAll(out, ".BCF");
}

void NormaliseName(const SknEntry& entry, std::string& out) {
  UpperInto(FileNamePart(entry.FileName), out);
  RemoveAll(out, ".BMF");
  if (!out.ends_with(".SKN")) out += ".SKN";
}

std::string_view ConflictKey(std::string_view normalisedName) {
  // substr clamps, so a name shorter than its key length comes back whole.
  return normalisedName.substr(0, normalisedName.starts_with('C') ? 6 : 9);
}

}  // namespace pelagrim
