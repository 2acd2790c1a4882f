#pragma once
// What the file viewer last found and showed; the copy, save and remove
// commands act on it.

#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace pelagrim {

/// The Source a list row's look-up must match; WantAnySource matches every
/// source (the skin set export's mesh look-up).
enum : std::int8_t { WantAnySource = 5 };

/// One viewer's last file: its catalogue index (-1: none) and the texts of
/// the row it was opened from.
struct ViewedFile {
  int Index = -1;
  std::string Name;
  std::string Location;
  std::int8_t WantedSource = 0;
};

struct ViewerState {
  std::int8_t WantedSource = 0;
  // the entry each viewer found last; the toolbar commands act on it
  int CurrentBmp = -1;
  int CurrentCmx = -1;
  int CurrentSkn = -1;
  // the files each viewer last showed, reopened after a skin set export
  ViewedFile LastBmp;
  ViewedFile LastCmx;
  ViewedFile LastSkn;
  // the picture on show in the BmpWindow and the size it was fitted to
  Image ShownImage;
  int ImageWidth = 0;
  int ImageHeight = 0;
  /// 1 when the last export write succeeded.
  std::int32_t SaveResult = 0;
};

}  // namespace pelagrim
