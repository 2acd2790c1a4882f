#pragma once
// Helpers the problem checks share: their rows, their counters in the main
// window's status bar, and their progress display.

#include <cstddef>
#include <string>

#include "app/program_state.h"

namespace pelagrim {

/// RowKind values: what a ProblemRow reports (each picks its own icon).
enum RowKind : std::uint8_t {
  RowReplacement = 0,   // a file found in more than one place
  RowDescription = 2,   // blank face icon or skin ID conflict
  RowGreySkin = 3,
  RowSeparator = 4,
  RowBadDetail = 5,     // missing mesh, bad internal information, bad BMP format
  RowBadFile = 6,       // bad description or texture
  RowMissingDetail = 7, // missing texture, bad BMP size
  RowInformation = 10,  // fixed rows, unused textures
};

/// A row that names no catalogue entry's place: Source 0.
ProblemRow PlainRow(RowKind kind, std::string fileName = {}, std::string location = {});

/// Appends a row for a skin description (its Source, FileName and Location,
/// Kind CurrentRowKind) and counts it in ResultCount.
void AddCmxRow(Program& p, const CmxEntry& entry);

/// Texture counters: BmpCount, the entries checked so far, BmpProblemCount.
void ShowBmpCounters(Program& p);

/// Sets Busy, shows the ProgressBar in place of the ListSelector and starts
/// the progress pair at 0 of total.
void BeginCheckProgress(Program& p, std::size_t total);
/// Counts one more visited entry and shows it on the ProgressBar.
void StepCheckProgress(Program& p);

}  // namespace pelagrim
