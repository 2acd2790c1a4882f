#include "checks/check_support.h"

#include "app/ansi_text.h"
#include "ui/ui_helpers.h"
#include "ui/ui_ids.h"

namespace pelagrim {

void AddCmxRow(Program& p, const CmxEntry& entry) {
  CheckState& c = p.St.Check;
  c.ProblemList.push_back(ProblemRow{static_cast<std::uint8_t>(entry.Source),
                                     static_cast<std::uint8_t>(c.CurrentRowKind), entry.FileName,
                                     entry.Location});
  c.ResultCount += 1;
}

void AddProblemRow(Program& p, std::uint8_t kind, const std::string& fileName,
                   const std::string& location) {
  p.St.Check.ProblemList.push_back(ProblemRow{0, kind, fileName, location});
}

void AddSeparatorRow(Program& p) { AddProblemRow(p, RowSeparator, "", ""); }

void ShowBmpCounters(Program& p) {
  p.Os.SetStatusText(MainWindow, 0, " Bmp Files : " + Decimal(p.St.Catalogue.BmpCount));
  // The checked count is shown as a whole number, as the float holds it.
  p.Os.SetStatusText(MainWindow, 1,
                     " Checked : " + Decimal(static_cast<std::int64_t>(p.St.ProgressValue)));
  p.Os.SetStatusText(MainWindow, 2, " Problems : " + Decimal(p.St.Check.BmpProblemCount));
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

}  // namespace pelagrim
