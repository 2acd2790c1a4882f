#pragma once
// A Program on the HeadlessTest platform (drive C: a fresh host folder).

#include <memory>

#include "base/program_state.h"
#include "base/ui_ids.h"
#include "platform/headless/headless_fixture.h"

namespace pelagrim {

class HeadlessProgramTest : public HeadlessTest {
 protected:
  /// The program, built on first use (set config_ before).
  Program& P() {
    if (!program_) program_ = std::make_unique<Program>(Os());
    return *program_;
  }

  /// Makes the program's main window, shown, for tests whose views live in it.
  void NewShownMainWindow() {
    WindowSpec main;
    main.Id = MainWindow;
    main.Shown = true;
    Os().NewWindow(main);
  }

 private:
  std::unique_ptr<Program> program_;  // goes before the platform it uses
};

}  // namespace pelagrim
