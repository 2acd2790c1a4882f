#pragma once
// Ids of the program's windows, controls, toolbar buttons, fonts and icons.
// The event loop dispatches on them and every part of the program uses them.

namespace pelagrim {

enum WindowId {
  MainWindow = 0,
  AboutWindow = 1,
  LoadingWindow = 2,
  BmpWindow = 3,
  CmxWindow = 4,
  SknWindow = 5,
  SearchWindow = 6,
  CheckWindow = 7,
};

enum MainControlId {
  ListSelector = 3,
  ProgressBar = 10,
  PlayableSkinsView = 2,
  PlayableCmxView = 5,
  PlayableSknView = 6,
  PlayableBmpView = 7,
  OtherSkinsView = 8,
  SearchResultsView = 9,
  CheckResultsView = 52,
};

enum OtherControlId {
  LoadingProgressBar = 20,
  MessageList = 22,
  AboutOkButton = 100,
  AboutLink = 108,
  BmpPicture = 300,
  CmxTextList = 400,
  MatchingBmpButton = 402,
  SknTextList = 500,
};

enum ToolbarId {
  ToolFindProblems = 74,
  ToolFindFiles = 75,
  ToolCopyFile = 76,
  ToolSaveFile = 77,
  ToolRemoveFile = 79,
  ToolSaveList = 80,
  ToolAbout = 81,
  ToolHelp = 82,
};

enum FontId {
  FontControls = 2,
  FontAboutVersion = 3,
  FontAboutName = 4,
  FontAboutLink = 5,
};

enum IconId {
  IconFirst = 10,
  IconLooseFile = 10,
  IconArchiveMember = 11,
  IconFindProblems = 12,
  IconSaveList = 17,
  IconAbout = 18,
  IconAboutRight = 19,
  IconAboutLeft = 20,
  IconHelp = 21,
  IconRemoveFile = 25,
  IconSaveFile = 26,
  IconSingleCheck = 27,
  IconMatchingBmp = 31,
  IconAllChecks = 32,
  IconLast = 32,
};

/// Number of list views; ListShown 0 to 6 picks one of them.
constexpr int ListViewCount = 7;

/// The list view of each ListShown value.
constexpr int ListViewOf[ListViewCount] = {
    PlayableSkinsView, PlayableCmxView,  PlayableSknView,  PlayableBmpView,
    CheckResultsView,  OtherSkinsView,   SearchResultsView,
};

/// ListShown of the check results.
constexpr int ListShownChecks = 4;
/// ListShown of the other skins.
constexpr int ListShownOther = 5;
/// ListShown of the search results.
constexpr int ListShownSearch = 6;

}  // namespace pelagrim
