#pragma once
// Helpers the problem checks share: the rows they add to ProblemList, the
// counters panels in the main window's StatusBar, the progress steps, and
// the skins of a description as its catalogue entry holds them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/program_state.h"

namespace pelagrim {

/// Appends a row for the description: its Source, FileName and Location,
/// Kind = CurrentRowKind; counts it in ResultCount.
void AddCmxRow(Program& p, const CmxEntry& entry);
/// Appends a row with Source 0.
void AddProblemRow(Program& p, std::uint8_t kind, std::string_view fileName,
                   std::string_view location);
/// Appends an empty row of Kind 4.
void AddSeparatorRow(Program& p);

/// " Cmx Files : ", " Checked : ", " Problems : " + CmxProblemCount.
void ShowCmxCounters(Program& p);
/// " Bmp Files : ", " Checked : ", " Problems : " + BmpProblemCount.
void ShowBmpCounters(Program& p);
/// " Head Meshes : ", " Checked : ", " Problems : " + ResultCount.
void ShowHeadCounters(Program& p);

/// Starts a check that visits total entries: ResultCount 0, ProblemList
/// cleared, Busy set, the ProgressBar in the ListSelector's place with
/// ProgressValue 0 and ProgressTotal = total.
void StartCheck(Program& p, std::size_t total);

/// One skin of a description: its bone and mesh name.
struct SkinPair {
  std::string_view Bone;
  std::string_view Mesh;
};
/// The first count skins of BoneSkins ("bone|mesh|..."); a token past the
/// last reads as empty. None for a count below 1.
std::vector<SkinPair> SkinPairs(std::string_view boneSkins, int count);

/// True when the body-part suffix of a mesh name (such as PELVIS-BODY or
/// HEAD-HEAD at its end) holds lower-case letters: the skin shows all grey.
bool GreySkinMesh(std::string_view mesh);

}  // namespace pelagrim
