/*
 * Ends a run: it may clear the clipboard, then saves the settings and drops the format buffers.
 */
#include "app/shutdown.h"

#include "app/settings.h"
#include "base/ui_helpers.h"

namespace pelagrim {

int Shutdown(Program& p) {
  ProgramState& st = p.St;
  if (!st.ClipboardFileName.empty()) {
    const int answer = AskMessage(p, "ending",
                                  "Do you want \n" + st.ClipboardFileName + "\nleft on the Clipboard?",
                                  IconQuestion);
    if (answer == AnswerNo) p.Os.ClipboardEmpty();
  }
  WriteSettings(p);
  // Assigning an empty FormatBuffers releases whatever the buffers held.
  st.Buffers = FormatBuffers{};
  return 0;
}

}  // namespace pelagrim
