#pragma once
// The script as the user: at every wait it carries out the statements that
// are not events and delivers the next event a user could give; answers are
// queued as they are read, and read ahead for a dialog that needs one.

#include <cstddef>
#include <vector>

#include "base/program_state.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/script_parser.h"

namespace pelagrim {

class ScriptDriver : public HeadlessUser {
 public:
  /// statements: the whole script; the setup statements at its head are skipped.
  ScriptDriver(const std::vector<Statement>& statements, HeadlessPlatform& platform);
  /// The program whose state the dumps print (null: none yet).
  void SetProgram(const Program* program) { program_ = program; }

  Event NextEvent() override;
  void NeedAnswer(AnswerKind kind) override;
  /// Once the program has ended: carries out the dumps that follow the last
  /// statement taken, up to the next event or `end`, so that a script can
  /// look at what the shutdown wrote. Other statements are not carried out.
  void AfterExit();

  /// How many waits after the end of the script still get a close before the
  /// run is ended as a program that does not stop.
  static constexpr int kWaitsAfterEnd = 100;

 private:
  bool TryEvent(const Statement& st, Event& event);
  void CarryOut(const Statement& st);
  bool AtEventOrEnd() const;

  const std::vector<Statement>& statements_;
  HeadlessPlatform& os_;
  const Program* program_ = nullptr;
  std::size_t next_ = 0;
  bool ended_ = false;
  int waitsAfterEnd_ = 0;
};

}  // namespace pelagrim
