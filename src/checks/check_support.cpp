#include "checks/check_support.h"

#include <utility>

#include "app/ansi_text.h"
#include "catalogue/list_views.h"
#include "ui/ui_helpers.h"
#include "ui/ui_ids.h"

namespace pelagrim {

ProblemRow PlainRow(RowKind kind, std::string fileName, std::string location) {
  return {.Source = 0, .Kind = kind, .FileName = std::move(fileName), .Location = std::move(location)};
}

void AddCmxRow(Program& p, const CmxEntry& entry) {
  CheckState& c = p.St.Check;
  c.ProblemList.push_back({.Source = static_cast<std::uint8_t>(entry.Source),
                           .Kind = static_cast<std::uint8_t>(c.CurrentRowKind),
                           .FileName = entry.FileName,
                           .Location = entry.Location});
  ++c.ResultCount;
}

void ShowBmpCounters(Program& p) {
  const ProgramState& st = p.St;
  p.Os.SetStatusText(MainWindow, 0, " Bmp Files : " + Decimal(st.Catalogue.BmpCount));
  p.Os.SetStatusText(MainWindow, 1,
                     " Checked : " + Decimal(static_cast<std::int64_t>(st.ProgressValue)));
  p.Os.SetStatusText(MainWindow, 2, " Problems : " + Decimal(st.Check.BmpProblemCount));
}

void BeginCheckProgress(Program& p, std::size_t total) {
  p.St.Busy = 1;
  BeginProgress(p);
  p.St.ProgressValue = 0.0f;
  p.St.ProgressTotal = static_cast<float>(total);
  UpdateProgress(p, ProgressBar);
  PumpEvents(p);
}

void StepCheckProgress(Program& p) {
  p.St.ProgressValue += 1.0f;
  UpdateProgress(p, ProgressBar);
  PumpEvents(p);
}

}  // namespace pelagrim
