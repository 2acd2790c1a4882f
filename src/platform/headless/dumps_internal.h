#pragma once
// The dumps of files and folders, used by RunDump.

#include <string>

#include "platform/headless/headless_platform.h"

namespace pelagrim {

void DumpFile(HeadlessPlatform& os, const std::string& path);
void DumpBytes(HeadlessPlatform& os, const std::string& path);
void DumpDir(HeadlessPlatform& os, const std::string& path);
void DumpWrites(HeadlessPlatform& os);

}  // namespace pelagrim
