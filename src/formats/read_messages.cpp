#include "formats/read_messages.h"

namespace pelagrim {

void ShowCantRead(Program& p, const std::string& path) {
  p.Os.ShowMessageBox("Pelagrim", "can't read " + path, MessageButtons::Ok, IconNone);
}

}  // namespace pelagrim
