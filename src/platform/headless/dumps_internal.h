#pragma once
// The dumps of files and of the catalogue, shared by dumps.cpp.

#include <string>

#include "app/program_state.h"
#include "platform/headless/headless_platform.h"

namespace pelagrim {

void DumpFile(HeadlessPlatform& os, const std::string& path);
void DumpBytes(HeadlessPlatform& os, const std::string& path);
void DumpDir(HeadlessPlatform& os, const std::string& path);
void DumpWrites(HeadlessPlatform& os);
/// kind: cmx, skn, bmp, or empty for all three.
void DumpCatalogue(Transcript& out, const ProgramState& st, const std::string& kind);
void DumpProblems(Transcript& out, const ProgramState& st);
void DumpFolders(Transcript& out, const ProgramState& st);

}  // namespace pelagrim
