#pragma once
// Private to the headless file system: where a file change lands.

#include <string>

#include "platform/headless/headless_platform.h"

namespace pelagrim {

/// The host file a change writes to: the existing entry spelled like the
/// Windows name (letter case ignored), or a new one with the name as given.
struct HeadlessPlatform::Target {
  std::string Host;
  bool Exists = false;
  bool Folder = false;
  bool ReadOnly = false;
};

}  // namespace pelagrim
