#pragma once
// ProgramState: the one program-wide record. Start-up clears it (every
// number 0, every text empty) and then fills in the values it needs.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/catalogue_types.h"
#include "base/catalogue_view_rows.h"
#include "base/check_types.h"
#include "base/format_buffers.h"
#include "base/search_types.h"
#include "base/viewer_state.h"
#include "platform/platform.h"

namespace pelagrim {

/// Position and inner size of a window as the settings file keeps them.
struct WindowPlace {
  int X = 0, Y = 0, Width = 0, Height = 0;
};

struct ProgramState {
  // texts and dates
  std::string VersionText;
  std::string LineBreak;
  std::array<std::string, 13> MonthNames;  // 1 to 12
  LocalTime StartDate;
  std::string DateText;

  // folders and files (every folder ends in a backslash)
  std::string ProgramFolder;
  std::string LaunchFolder;
  std::string HelpFile;
  std::int32_t HelpAvailable = 0;
  std::string RemovedFolder;
  std::string BadFolder;
  std::string BackupFolder;
  std::string GameFolder;
  std::string SettingsGameFolder;
  std::string SaveBmpPath;
  std::string SaveMeshPath;
  std::string ListFolder;  // folder of the last list saved; for this run only

  // view and layout
  std::int32_t ListShown = 0;
  std::int32_t Column1Width = 0;
  std::int32_t Column2Width = 0;
  WindowPlace MainPlace;
  WindowPlace BmpPlace;   // position only
  WindowPlace CmxPlace;
  WindowPlace SknPlace;
  std::int32_t ToolbarHeight = 0;
  std::int32_t ListAreaBottom = 0;
  std::int32_t MinTrackWidth = 0;
  std::int32_t MinTrackHeight = 0;

  // run flags
  std::int32_t Busy = 0;
  std::int32_t QuitRequested = 0;
  std::int32_t TitleMessageShown = 0;
  std::int32_t RelayoutRequested = 0;
  std::int32_t CmxWindowResized = 0;
  std::int32_t SknWindowResized = 0;
  std::int32_t BmpWindowShown = 0;
  std::int32_t CmxWindowShown = 0;
  std::int32_t SknWindowShown = 0;

  // selection and clipboard
  std::int32_t SelectedView = 0;
  std::int32_t SelectedRow = 0;
  std::string SelectedFile;
  std::string SelectedLocation;
  std::string ClipboardFileName;

  // system values read once at start-up
  std::int32_t FrameWidth = 0;
  std::int32_t FrameHeight = 0;
  std::int32_t SmallCaptionHeight = 0;
  std::int32_t ScreenWidth = 0;

  // progress pair shared by the scan and the checks
  float ProgressValue = 0.0f;
  float ProgressTotal = 0.0f;

  // subsystems' program-wide data
  SkinCatalogue Catalogue;
  CatalogueViews CatalogueRows;  // what the catalogue views show, row by row
  FormatBuffers Buffers;
  ViewerState Viewer;
  CheckState Check;
  SearchState Search;
};

/// The program: its state and the platform it runs on, passed by reference
/// to every operation.
struct Program {
  explicit Program(Platform& platform) : Os(platform) {}
  Platform& Os;
  ProgramState St;
};

}  // namespace pelagrim
