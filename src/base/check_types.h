#pragma once
// Findings of the problem checks and the state of the check run.

#include <cstdint>
#include <string>
#include <vector>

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

/// One finding of the last check.
struct ProblemRow {
  std::uint8_t Source = 0;
  std::uint8_t Kind = 0;  // RowKind: picks the row's icon
  std::string FileName;
  std::string Location;
};

struct CheckState {
  std::vector<ProblemRow> ProblemList;
  std::string CheckTitle;
  std::int32_t ResultCount = 0;
  std::int32_t CmxProblemCount = 0;
  std::int32_t BmpProblemCount = 0;
  std::int32_t CurrentRowKind = 0;
  std::int32_t RemoveBadCmx = 0;
  std::int32_t FixBlankFaces = 0;
  std::int32_t FixGreySkins = 0;
  std::int32_t RemoveBadBmps = 0;
  std::int32_t RemoveUnusedBmps = 0;
  std::int32_t InvestigatorRunning = 0;
  std::string CheckFolder;
  std::int32_t SavedListShown = 0;
  std::int32_t RemovedCount = 0;
  std::int32_t UnableCount = 0;
  std::int32_t FixedCount = 0;  // repaired by the last repairing check, counted as ResultCount
};

}  // namespace pelagrim
