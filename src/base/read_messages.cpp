/*
 * Shows the readers' can't-read message through InfoMessage, with no icon.
 */
#include "base/read_messages.h"

#include "base/ui_helpers.h"

namespace pelagrim {

void ShowCantRead(Program& p, const std::string& path) {
  InfoMessage(p, "can't read " + path, IconNone);
}

}  // namespace pelagrim
