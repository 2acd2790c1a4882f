/*
 * Tells the user a file could not be read, in a message without an icon.
 */
#include "formats/read_messages.h"

#include "ui/ui_helpers.h"

namespace pelagrim {

void ShowCantRead(Program& p, const std::string& path) {
  InfoMessage(p, "can't read " + path, IconNone);
}

}  // namespace pelagrim
