// The light files check: all-black skins come from missing or damaged light
// files, so both are written anew with the standard content.

#include <string>

#include "base/file_rewrite.h"
#include "base/ui_helpers.h"
#include "checks/checks.h"

namespace pelagrim {

namespace {

/// The standard light file, byte for byte (21 little-endian words).
constexpr unsigned char StandardLightData[84] = {
    0xb0, 0xb0, 0xb0, 0xb0, 0x01, 0x00, 0x00, 0x00, 0xb1, 0xb0, 0xb0, 0xb0,
    0xf8, 0x1e, 0xd9, 0x40, 0xf2, 0xc4, 0x18, 0x41, 0xe2, 0x44, 0xd9, 0x40,
    0xf2, 0xf4, 0x24, 0xbf, 0xa0, 0xd9, 0xd5, 0xbe, 0x18, 0xfd, 0x23, 0xbf,
    0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3f, 0x00, 0x00, 0x80, 0x3f,
    0x00, 0x00, 0x80, 0x3f, 0x00, 0x00, 0x80, 0x3f, 0x00, 0x00, 0x2c, 0x42,
    0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3f, 0xcd, 0xcc, 0x78, 0x42,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
};

/// One light file and the four ways its line of the message can read.
struct LightFile {
  const char* Name;
  const char* Ok;          // it was there and is written anew
  const char* Unable;      // it was there and could not be written
  const char* Replaced;    // it was missing and is written
  const char* Unreplaced;  // it was missing and could not be written
};

constexpr LightFile AmbientFile = {
    "ambient.txt", "Ambient Light File OK", "Unable to Check Ambient Light File",
    "Missing Ambient Light File Replaced", "Ambient Light File Missing - Unable to Replace"};
constexpr LightFile StandardFile = {
    "stdlight.lgt", "Standard Light File OK", "Unable to Check Standard Light File",
    "Missing Standard Light File Replaced", "Standard Light File Missing - Unable to Replace"};

/// Writes one light file anew and returns its line of the message. The old
/// file is replaced only once the new content is complete, so a failed write
/// never leaves the game without it.
std::string RenewLightFile(Program& p, const std::string& folder, const LightFile& file,
                           const std::string& content) {
  const std::string path = folder + file.Name;
  const bool existed = PathKind(p, path) != 0;
  const bool written = RewriteFile(p, path, content) == FileResult::Ok;
  if (existed) return written ? file.Ok : file.Unable;
  return written ? file.Replaced : file.Unreplaced;
}

}  // namespace

void LightFileCheck(Program& p) {
  ProgramState& st = p.St;
  const std::string folder = st.GameFolder + "Gamedata\\Lights\\";
  // A folder that cannot be made shows in the lines below: nothing is written.
  p.Os.MakeFolders(folder);
  const std::string ambient = "100\r\n100\r\n100\r\n";
  const std::string standard(reinterpret_cast<const char*>(StandardLightData),
                             sizeof StandardLightData);
  // The ambient file is written first.
  std::string message = RenewLightFile(p, folder, AmbientFile, ambient);
  message += "\n" + RenewLightFile(p, folder, StandardFile, standard);
  if (st.Check.InvestigatorRunning == 1) {
    message += "\n\nAll Skin File Investigations Completed ";
  } else {
    st.Check.CheckTitle.clear();
  }
  InfoMessage(p, message, IconInformation);
}

}  // namespace pelagrim
