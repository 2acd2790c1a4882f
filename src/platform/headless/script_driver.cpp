/*
 * Plays the script as the user of the headless platform. The constructor skips the setup
 * statements at the script's head. After that, NextEvent, NeedAnswer and AfterExit all advance one
 * cursor, next_, so each statement is taken at most once: either while the program waits for an
 * event or read ahead for a dialog. Statements that are not events are carried out as they are
 * reached, and answers are queued on the platform for later dialogs.
 */
#include "platform/headless/script_driver.h"

#include "platform/headless/dumps.h"

namespace pelagrim {

ScriptDriver::ScriptDriver(const std::vector<Statement>& statements, HeadlessPlatform& platform)
    : statements_(statements), os_(platform) {
  while (next_ < statements_.size() && ClassOf(statements_[next_].Kind) == VerbClass::Setup) ++next_;
}

Event ScriptDriver::NextEvent() {
  while (!ended_) {
    if (next_ >= statements_.size() || statements_[next_].Kind == Verb::End) {
      ended_ = true;
      os_.Out().Line("end of script");
      break;
    }
    const Statement& st = statements_[next_++];
    Event event;
    // An event the platform refuses is printed with its reason and passed over. The loop then goes
    // on to the following statement, so a refused event never ends a wait.
    if (ClassOf(st.Kind) != VerbClass::Event) {
      CarryOut(st);
    } else if (TryEvent(st, event)) {
      return event;
    }
  }
  // The wait that reaches the end counts as the first. With kWaitsAfterEnd at 100, waits 1 to 100
  // each get a Close for the waiting window, and the 101st ends the run with code 4.
  if (++waitsAfterEnd_ > kWaitsAfterEnd) {
    os_.Out().Line("error: the program still waits after the end of the script");
    throw RunEnded{4};
  }
  return Event{EventKind::Close, os_.WaitingWindow(), 0};
}

bool ScriptDriver::AtEventOrEnd() const {
  return ended_ || next_ >= statements_.size() ||
         ClassOf(statements_[next_].Kind) == VerbClass::Event;
}

// Reading ahead stops at the next event, so no event is taken early. If no answer of this kind
// comes before that event, none is queued.
void ScriptDriver::NeedAnswer(AnswerKind kind) {
  while (!os_.HasAnswer(kind) && !AtEventOrEnd()) CarryOut(statements_[next_++]);
}

bool ScriptDriver::TryEvent(const Statement& st, Event& event) {
  const auto& n = st.Numbers;
  std::string reason;
  bool given = false;
  switch (st.Kind) {
    case Verb::Click: given = os_.UserClick(n[0], event, reason); break;
    case Verb::Select: given = os_.UserSelect(n[0], event, reason); break;
    case Verb::Row: given = os_.UserRow(n[0], n[1], event, reason); break;
    case Verb::Close: given = os_.UserClose(n[0], event, reason); break;
    case Verb::Resize: given = os_.UserResize(n[0], n[1], n[2], event, reason); break;
    case Verb::Minimize: given = os_.UserMinimize(n[0], event, reason); break;
    case Verb::Maximize: given = os_.UserMaximize(n[0], event, reason); break;
    case Verb::Restore: given = os_.UserRestore(n[0], event, reason); break;
    // Other verbs give no event and print nothing; NextEvent moves on to the following statement.
    default: return false;
  }
  if (!given) os_.Out().Line("ignored: " + st.Source + " (" + reason + ")");
  return given;
}

void ScriptDriver::AfterExit() {
  // An event left over was never given: what follows it belongs to a run
  // that did not happen.
  for (; !AtEventOrEnd() && statements_[next_].Kind != Verb::End; ++next_) {
    if (statements_[next_].Kind == Verb::Dump) CarryOut(statements_[next_]);
  }
}

void ScriptDriver::CarryOut(const Statement& st) {
  std::string reason;
  switch (st.Kind) {
    case Verb::Type:
      if (!os_.UserType(st.Numbers[0], st.Text, reason)) {
        os_.Out().Line("ignored: " + st.Source + " (" + reason + ")");
      }
      break;
    case Verb::Move:
      if (!os_.UserMove(st.Numbers[0], st.Numbers[1], st.Numbers[2], reason)) {
        os_.Out().Line("ignored: " + st.Source + " (" + reason + ")");
      }
      break;
    // Dumps read program_, which stays null until SetProgram is called.
    case Verb::Dump: RunDump(st, os_, program_); break;
    case Verb::Vanish: os_.Vanish(st.Text, 1); break;
    case Verb::VanishNth: os_.Vanish(st.Text, st.Numbers[0]); break;
    case Verb::AnswerYesNo: os_.QueueAnswer(AnswerKind::YesNo, Answer{false, st.Word}); break;
    case Verb::Folder: os_.QueueAnswer(AnswerKind::Folder, Answer{false, st.Text}); break;
    case Verb::FolderCancel: os_.QueueAnswer(AnswerKind::Folder, Answer{true, ""}); break;
    case Verb::Save: os_.QueueAnswer(AnswerKind::Save, Answer{false, st.Text}); break;
    case Verb::SaveCancel: os_.QueueAnswer(AnswerKind::Save, Answer{true, ""}); break;
    case Verb::Shell: os_.QueueAnswer(AnswerKind::Shell, Answer{false, st.Word}); break;
    default: break;
  }
}

}  // namespace pelagrim
