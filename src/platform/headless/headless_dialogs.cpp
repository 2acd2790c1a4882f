// Headless events, dialogs, clipboard, shell and help. Whatever a user would
// have seen is printed to the transcript; dialog answers come from queues.

#include "base/ansi_text.h"
#include "platform/headless/headless_platform.h"

namespace pelagrim {

// ---------------------------------------------------------------- events

Event HeadlessPlatform::WaitEvent() {
  // Without a user, every wait returns a Close event for the window being waited on.
  if (user_ != nullptr) return user_->NextEvent();
  return Event{EventKind::Close, WaitingWindow(), 0};
}

// Input is taken only at WaitEvent, so whatever a user does during long work
// is dropped simply by not being read here; window callbacks ran already.
void HeadlessPlatform::PumpEvents() {}

// ---------------------------------------------------------------- answers

void HeadlessPlatform::QueueAnswer(AnswerKind kind, Answer answer) {
  // Answers queue separately for each kind and are taken first in, first out.
  answers_[kind].push_back(std::move(answer));
}

bool HeadlessPlatform::HasAnswer(AnswerKind kind) const {
  const auto it = answers_.find(kind);
  return it != answers_.end() && !it->second.empty();
}

Answer HeadlessPlatform::TakeAnswer(AnswerKind kind, const std::string& what) {
  // When no answer is queued, the user is asked first through NeedAnswer. If the queue is still
  // empty after that, an error line is printed and RunEnded{3} is thrown, which ends the run.
  if (!HasAnswer(kind) && user_ != nullptr) user_->NeedAnswer(kind);
  if (!HasAnswer(kind)) {
    out_.Line("error: no answer queued for " + what);
    throw RunEnded{3};
  }
  // The front answer is copied before the pop removes it.
  Answer answer = answers_[kind].front();
  answers_[kind].pop_front();
  return answer;
}

// ---------------------------------------------------------------- dialogs

int HeadlessPlatform::ShowMessageBox(const std::string& title, const std::string& text,
                                     MessageButtons buttons, int icon) {
  const std::string shown = QuoteText(title) + " icon=" + Decimal(icon) + " " + QuoteText(text);
  // An Ok-only box prints a "message" line and returns AnswerOk without taking an answer. Every
  // other button set consumes a YesNo answer.
  if (buttons == MessageButtons::Ok) {
    out_.Line("message " + shown);
    return AnswerOk;
  }
  const Answer answer = TakeAnswer(AnswerKind::YesNo, "ask " + shown);
  // Only the exact text "yes" counts as yes; any other text, including an empty one, is no.
  const bool yes = answer.Text == "yes";
  out_.Line("ask " + shown + (yes ? " -> yes" : " -> no"));
  return yes ? AnswerYes : AnswerNo;
}

bool HeadlessPlatform::ChooseFolder(const std::string& title, const std::string& startFolder,
                                    std::string& chosen) {
  const std::string shown =
      "folder-requester " + QuoteText(title) + " start=" + QuoteText(startFolder);
  const Answer answer = TakeAnswer(AnswerKind::Folder, shown);
  // A cancel answer prints "-> cancel", returns false and leaves chosen untouched. ChooseSaveFile
  // below follows the same pattern.
  if (answer.Cancel) {
    out_.Line(shown + " -> cancel");
    return false;
  }
  chosen = answer.Text;
  out_.Line(shown + " -> " + QuoteText(chosen));
  return true;
}

bool HeadlessPlatform::ChooseSaveFile(const std::string& title, const std::string& defaultPath,
                                      const std::string& filter, std::string& chosen) {
  const std::string shown = "save-requester " + QuoteText(title) + " file=" +
                            QuoteText(defaultPath) + " filter=" + QuoteText(filter);
  const Answer answer = TakeAnswer(AnswerKind::Save, shown);
  if (answer.Cancel) {
    out_.Line(shown + " -> cancel");
    return false;
  }
  chosen = answer.Text;
  out_.Line(shown + " -> " + QuoteText(chosen));
  return true;
}

// ---------------------------------------------------------------- clipboard, shell, help

std::string HeadlessPlatform::ClipboardLine() const {
  // Prints three forms: the quoted text, the bitmap size as width "x" height, or "clipboard empty"
  // for any other kind.
  if (clipboardKind_ == "text") return "clipboard text " + QuoteText(clipboardText_);
  if (clipboardKind_ == "bitmap") {
    return "clipboard bitmap " + Decimal(clipboardImage_.Width) + "x" +
           Decimal(clipboardImage_.Height);
  }
  return "clipboard empty";
}

bool HeadlessPlatform::ClipboardSetText(const std::string& text) {
  clipboardKind_ = "text";
  clipboardText_ = text;
  clipboardImage_ = Image{};
  out_.Line(ClipboardLine());
  return true;
}

bool HeadlessPlatform::ClipboardSetImage(const Image& image) {
  // The handle must be known in images_. An unknown handle returns false, prints nothing and
  // leaves the clipboard unchanged. Otherwise the copy kept in images_ is stored, not the image
  // passed in.
  const auto it = images_.find(image.Handle);
  if (it == images_.end()) return false;
  clipboardKind_ = "bitmap";
  clipboardText_.clear();
  clipboardImage_ = it->second;
  out_.Line(ClipboardLine());
  return true;
}

void HeadlessPlatform::ClipboardEmpty() {
  clipboardKind_ = "empty";
  clipboardText_.clear();
  clipboardImage_ = Image{};
  out_.Line(ClipboardLine());
}

ShellResult HeadlessPlatform::ShellOpen(const std::string& target) {
  // Shell answers are optional, and with none queued the result is "ok". "noassoc" gives
  // NoAssociation, "fail" gives Failed, and any other text gives Ok.
  Answer answer{false, "ok"};
  if (HasAnswer(AnswerKind::Shell)) {
    answer = answers_[AnswerKind::Shell].front();
    answers_[AnswerKind::Shell].pop_front();
  }
  out_.Line("shell-open " + QuoteText(target) + " -> " + answer.Text);
  if (answer.Text == "noassoc") return ShellResult::NoAssociation;
  return answer.Text == "fail" ? ShellResult::Failed : ShellResult::Ok;
}

bool HeadlessPlatform::OpenHelp(const std::string& helpFile, const std::string& topic) {
  // Help is only printed, and the call returns true every time.
  out_.Line("help " + QuoteText(helpFile) + " topic=" + QuoteText(topic));
  return true;
}

}  // namespace pelagrim
