/*
 * Builds the rows that the problem checks append to ProblemList, shows their counters in panels 0
 * to 2 of the main window's StatusBar, resets the shared check state and splits a description's
 * "bone|mesh|..." text into skin pairs. Only AddCmxRow counts into ResultCount. StartCheck zeroes
 * that count and clears the list, so it has to run before a check adds its first row.
 */
#include "checks/check_support.h"

#include "base/ansi_text.h"
#include "base/ui_helpers.h"
#include "base/ui_ids.h"

namespace pelagrim {

namespace {

void ShowCounters(Program& p, const char* label, std::int32_t count, std::int32_t problems) {
  p.Os.SetStatusText(MainWindow, 0, label + Decimal(count));
  // The checked count is shown as a whole number, as the float holds it.
  p.Os.SetStatusText(MainWindow, 1,
                     " Checked : " + Decimal(static_cast<std::int64_t>(p.St.ProgressValue)));
  p.Os.SetStatusText(MainWindow, 2, " Problems : " + Decimal(problems));
}

}  // namespace

void AddCmxRow(Program& p, const CmxEntry& entry) {
  CheckState& c = p.St.Check;
  // The entry's Source and the current row kind are each narrowed to one byte to fit the row.
  c.ProblemList.push_back(ProblemRow{static_cast<std::uint8_t>(entry.Source),
                                     static_cast<std::uint8_t>(c.CurrentRowKind), entry.FileName.str(),
                                     entry.Location.str()});
  c.ResultCount += 1;
}

void AddProblemRow(Program& p, std::uint8_t kind, std::string_view fileName,
                   std::string_view location) {
  p.St.Check.ProblemList.push_back(
      ProblemRow{0, kind, std::string(fileName), std::string(location)});
}

void AddSeparatorRow(Program& p) { AddProblemRow(p, RowSeparator, "", ""); }

void ShowCmxCounters(Program& p) {
  ShowCounters(p, " Cmx Files : ", p.St.Catalogue.CmxCount, p.St.Check.CmxProblemCount);
}

void ShowBmpCounters(Program& p) {
  ShowCounters(p, " Bmp Files : ", p.St.Catalogue.BmpCount, p.St.Check.BmpProblemCount);
}

void ShowHeadCounters(Program& p) {
  ShowCounters(p, " Head Meshes : ", p.St.Catalogue.HeadCount, p.St.Check.ResultCount);
}

void StartCheck(Program& p, std::size_t total) {
  p.St.Check.ResultCount = 0;
  p.St.Busy = 1;
  BeginProgress(p);
  p.St.ProgressValue = 0.0f;
  p.St.ProgressTotal = static_cast<float>(total);
  PumpEvents(p);
  p.St.Check.ProblemList.clear();
}

std::vector<SkinPair> SkinPairs(std::string_view boneSkins, int count) {
  std::vector<SkinPair> skins;
  if (count < 1) return skins;
  skins.reserve(static_cast<std::size_t>(count));
  std::size_t pos = 0;
  // Each call returns the text up to the next '|' and moves past it. Once pos is past the end,
  // every later token is empty, so a count larger than the text holds yields pairs with an empty
  // bone and mesh. For example, "HEAD|X-HEAD-HEAD" with count 2 gives {HEAD, X-HEAD-HEAD} and then
  // {"", ""}.
  auto next = [&]() -> std::string_view {
    if (pos >= boneSkins.size()) return {};
    std::size_t end = boneSkins.find('|', pos);
    if (end == std::string_view::npos) end = boneSkins.size();
    const std::string_view token = boneSkins.substr(pos, end - pos);
    pos = end + 1;
    return token;
  };
  for (int k = 0; k < count; ++k) {
    const std::string_view bone = next();
    skins.push_back(SkinPair{bone, next()});
  }
  return skins;
}

}  // namespace pelagrim
