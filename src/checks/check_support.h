#pragma once
// Helpers the problem checks share: the rows they add to ProblemList, the
// counters panel in the main window's StatusBar and the start of a check.

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/program_state.h"

namespace pelagrim {

/// What a ProblemRow reports; picks the row's icon.
enum RowKind : std::uint8_t {
  RowRepeated = 0,  // a file found in more than one place
  RowWarning = 2,   // blank face icons, skin ID conflicts
  RowGreySkin = 3,
  RowSeparator = 4,
  RowBadDetail = 5,      // missing mesh, bad internal information, bad BMP format
  RowBadFile = 6,        // a bad description or texture
  RowMissingDetail = 7,  // missing texture, BMP width and height
  RowInformation = 10,   // repairs done, unused textures
};

/// Appends a row for the description: its Source, FileName and Location,
/// Kind = CurrentRowKind; counts it in ResultCount.
void AddCmxRow(Program& p, const CmxEntry& entry);
/// Appends a row with Source 0.
void AddProblemRow(Program& p, std::uint8_t kind, const std::string& fileName,
                   const std::string& location);
/// Appends an empty row of Kind 4.
void AddSeparatorRow(Program& p);

/// " Bmp Files : ", " Checked : ", " Problems : " + BmpProblemCount.
void ShowBmpCounters(Program& p);

/// Starts a check that visits total entries: ResultCount 0, ProblemList
/// cleared, Busy set, the ProgressBar in the ListSelector's place with
/// ProgressValue 0 and ProgressTotal = total.
void StartCheck(Program& p, std::size_t total);

}  // namespace pelagrim
