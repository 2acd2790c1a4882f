/*
 * Turns a script's text into a list of checked statements, stopping at the first bad line.
 * ParseScript cuts the text into lines, drops blank lines and # comments, and hands each line to
 * ParseLine. ParseLine finds the verb in kVerbs, reads its arguments by the verb's shape string
 * through ReadArgs, lets CheckDump read a dump kind's own arguments by its shape in kDumps, and
 * finally lets CheckWords test the words and texts. ParseScript then keeps setup statements ahead
 * of every statement of another class, as ClassOf reports it.
 */
#include "platform/headless/script_parser.h"

#include <charconv>
#include <string_view>

#include "base/ansi_text.h"
#include "platform/headless/state_dump.h"

namespace pelagrim {

namespace {

// Argument shapes: n a number, w a word, o an optional word, T the rest of
// the line taken verbatim.
struct VerbInfo {
  // Name is matched exactly and case-sensitively against the first blank-separated token of a
  // line.
  const char* Name;
  Verb Kind;
  VerbClass Class;
  // ReadArgs reads this left to right, and a T ends the reading because it takes everything left,
  // so T only makes sense as the last letter.
  const char* Args;
};

// ClassOf falls back to Event for a Verb that has no entry here, and such a Verb cannot be written
// as a statement.
constexpr VerbInfo kVerbs[] = {
    {"drive", Verb::Drive, VerbClass::Setup, "wT"},
    {"registry", Verb::Registry, VerbClass::Setup, "T"},
    {"registry-novalue", Verb::RegistryNoValue, VerbClass::Setup, ""},
    {"program", Verb::Program, VerbClass::Setup, "T"},
    {"cwd", Verb::Cwd, VerbClass::Setup, "T"},
    {"now", Verb::Now, VerbClass::Setup, "T"},
    {"metric", Verb::Metric, VerbClass::Setup, "wn"},
    {"toolbar-height", Verb::ToolbarHeight, VerbClass::Setup, "n"},
    {"readonly", Verb::ReadOnly, VerbClass::Setup, "T"},
    {"fail", Verb::Fail, VerbClass::Setup, "wT"},
    {"fail-once", Verb::FailOnce, VerbClass::Setup, "wT"},
    {"fail-nth", Verb::FailNth, VerbClass::Setup, "n"},
    {"click", Verb::Click, VerbClass::Event, "n"},
    {"select", Verb::Select, VerbClass::Event, "n"},
    {"row", Verb::Row, VerbClass::Event, "nn"},
    {"close", Verb::Close, VerbClass::Event, "n"},
    {"resize", Verb::Resize, VerbClass::Event, "nnn"},
    {"minimize", Verb::Minimize, VerbClass::Event, "n"},
    {"maximize", Verb::Maximize, VerbClass::Event, "n"},
    {"restore", Verb::Restore, VerbClass::Event, "n"},
    {"end", Verb::End, VerbClass::Event, ""},
    {"type", Verb::Type, VerbClass::Action, "nT"},
    {"move", Verb::Move, VerbClass::Action, "nnn"},
    {"dump", Verb::Dump, VerbClass::Action, "w"},
    {"answer", Verb::AnswerYesNo, VerbClass::Answer, "w"},
    {"folder", Verb::Folder, VerbClass::Answer, "T"},
    {"folder-cancel", Verb::FolderCancel, VerbClass::Answer, ""},
    {"save", Verb::Save, VerbClass::Answer, "T"},
    {"save-cancel", Verb::SaveCancel, VerbClass::Answer, ""},
    {"shell", Verb::Shell, VerbClass::Answer, "w"},
};

struct DumpInfo {
  const char* Name;
  const char* Args;
};

// The shape of the arguments that follow `dump KIND`, read by the same ReadArgs as a verb's
// arguments.
constexpr DumpInfo kDumps[] = {
    {"title", ""},     {"window", "n"},   {"control", "n"},  {"toolbar", ""},
    {"selector", ""},  {"view", "n"},     {"list", "n"},     {"status", "n"},
    {"progress", "n"}, {"clipboard", ""}, {"state", "w"},    {"catalogue", "o"},
    {"problems", ""},  {"folders", ""},   {"file", "T"},     {"bytes", "T"},
    {"dir", "T"},      {"writes", ""},    {"focus", ""},     {"columns", "n"},
    {"operations", ""},
};

// A linear search; nullptr for an unknown name, which ParseLine reports as an unknown statement.
const VerbInfo* FindVerb(std::string_view name) {
  for (const auto& verb : kVerbs) {
    if (name == verb.Name) return &verb;
  }
  return nullptr;
}

// nullptr marks an unknown kind while "" means a kind with no arguments, so the two results must
// stay distinct.
const char* DumpArgs(std::string_view kind) {
  for (const auto& dump : kDumps) {
    if (kind == dump.Name) return dump.Args;
  }
  return nullptr;
}

bool OneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  for (const auto w : words) {
    if (word == w) return true;
  }
  return false;
}

/// Reads the arguments of shape args from rest into st; "" or a complaint.
std::string ReadArgs(const char* args, std::string_view& rest, Statement& st) {
  // Each letter other than T takes one blank-separated token off the front of rest after skipping
  // leading blanks. Every n appends to Numbers, but several w or o letters would each overwrite
  // Word.
  for (const char* a = args; *a != 0; ++a) {
    if (*a == 'T') {
      // T is tested before any blank skipping, so the text keeps its leading blanks and may be
      // empty. ReadArgs never complains about an empty T; CheckWords and CheckDump do so where it
      // matters.
      st.Text = std::string(rest);
      rest = {};
      return "";
    }
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    const std::size_t blank = rest.find(' ');
    const std::string_view token = rest.substr(0, blank);
    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    // An empty token means the line has run out. An optional word is then just left unset, and any
    // other letter is a complaint.
    if (token.empty()) {
      if (*a == 'o') continue;
      return "missing argument";
    }
    if (*a == 'n') {
      int value = 0;
      // from_chars accepts a leading minus but not a plus and must use the whole token, so "12x"
      // is rejected, as is a value outside int range.
      const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
      if (ec != std::errc() || end != token.data() + token.size()) {
        return "not a number: " + std::string(token);
      }
      st.Numbers.push_back(value);
    } else {
      st.Word = std::string(token);
    }
  }
  return "";
}

bool ValidDateTime(std::string_view text) {
  // YYYY-MM-DD HH:MM:SS
  if (text.size() != 19) return false;
  // Positions 4 and 7 must be '-', position 10 a blank, and 13 and 16 ':'. Every other position
  // must be a digit, and '9' only marks "any digit" here. The ranges of month, hour and the like
  // are not checked.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char expected = i == 4 || i == 7 ? '-' : i == 10 ? ' ' : i == 13 || i == 16 ? ':' : '9';
    if (expected == '9' ? (text[i] < '0' || text[i] > '9') : text[i] != expected) return false;
  }
  return true;
}

/// Checks the words of a statement; "" or a complaint.
std::string CheckWords(Statement& st) {
  switch (st.Kind) {
    case Verb::Drive:
      // The letter is upper-cased in place, so `drive c ...` is stored as C and BuildConfig can
      // key drives by it.
      st.Word = UpperAnsi(st.Word);
      if (st.Word.size() != 1 || st.Word[0] < 'A' || st.Word[0] > 'Z') return "not a drive letter: " + st.Word;
      return st.Text.empty() ? "missing host folder" : "";
    case Verb::Now: return ValidDateTime(st.Text) ? "" : "not YYYY-MM-DD HH:MM:SS: " + st.Text;
    case Verb::Metric:
      return OneOf(st.Word, {"FrameWidth", "FrameHeight", "SmallCaptionHeight", "ScreenWidth",
                             "FullScreenWidth", "FullScreenHeight", "CaptionHeight"})
                 ? ""
                 : "unknown metric: " + st.Word;
    case Verb::Fail:
    case Verb::FailOnce:
      if (!OneOf(st.Word, {"copy", "delete", "create", "write", "mkdir", "open", "attrib"})) {
        return "unknown operation: " + st.Word;
      }
      return st.Text.empty() ? "missing path pattern" : "";
    // Numbers[0] exists here because the n shape of fail-nth has already required one number.
    case Verb::FailNth: return st.Numbers[0] >= 1 ? "" : "operations are counted from 1";
    case Verb::Program:
    case Verb::Cwd:
    case Verb::ReadOnly:
      // Only the second character is tested, so "C:", "C:foo" and "C:\foo" all pass.
      return st.Text.size() >= 2 && st.Text[1] == ':' ? "" : "not a full Windows path: " + st.Text;
    case Verb::AnswerYesNo: return OneOf(st.Word, {"yes", "no"}) ? "" : "answer must be yes or no";
    case Verb::Shell:
      return OneOf(st.Word, {"ok", "noassoc", "fail"}) ? "" : "shell must be ok, noassoc or fail";
    default: return "";
  }
}

// On entry, Word holds the dump kind read by the verb's w. It is cleared so that a kind's own word
// argument can be told apart from the kind.
std::string CheckDump(Statement& st, std::string_view& rest) {
  const char* args = DumpArgs(st.Word);
  if (args == nullptr) return "unknown dump: " + st.Word;
  const std::string kind = st.Word;
  st.Word.clear();
  if (std::string complaint = ReadArgs(args, rest, st); !complaint.empty()) return complaint;
  if (kind == "state" && !KnownStateField(st.Word)) return "unknown state field: " + st.Word;
  if ((kind == "file" || kind == "bytes" || kind == "dir") && st.Text.empty()) return "missing path";
  // An empty word passes, because the o shape lets `dump catalogue` stand alone.
  if (kind == "catalogue" && !st.Word.empty() && !OneOf(st.Word, {"cmx", "skn", "bmp"})) {
    return "catalogue must be cmx, skn or bmp";
  }
  // The dump kind goes first; a word argument (state field, list kind) follows it.
  st.Text = kind == "state" || kind == "catalogue" ? st.Word : st.Text;
  // Worked through: `dump state CmxCount` ends with Word "state" and Text "CmxCount", and `dump
  // view 2` ends with Word "view" and Numbers {2}.
  st.Word = kind;
  return "";
}

/// Parses one statement line; "" or a complaint.
std::string ParseLine(std::string_view line, Statement& st) {
  // The verb is everything up to the first blank. A second blank stays in rest, and ReadArgs skips
  // it.
  const std::size_t blank = line.find(' ');
  const std::string_view name = line.substr(0, blank);
  std::string_view rest = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
  const VerbInfo* verb = FindVerb(name);
  if (verb == nullptr) return "unknown statement: " + std::string(line);
  st.Kind = verb->Kind;
  if (std::string complaint = ReadArgs(verb->Args, rest, st); !complaint.empty()) return complaint;
  // The dump kind's arguments come from the same rest, right after the kind word.
  if (st.Kind == Verb::Dump) {
    if (std::string complaint = CheckDump(st, rest); !complaint.empty()) return complaint;
  }
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  // Trailing blanks are allowed, but any leftover token is a complaint; `click 3 4`, for example,
  // leaves "4".
  if (!rest.empty()) return "unexpected text: " + std::string(rest);
  return CheckWords(st);
}

}  // namespace

VerbClass ClassOf(Verb verb) {
  for (const auto& info : kVerbs) {
    if (info.Kind == verb) return info.Class;
  }
  return VerbClass::Event;
}

bool ParseScript(const std::string& text, std::vector<Statement>& out, std::string& error) {
  // Cleared on entry. On failure it still holds the statements before the bad line.
  out.clear();
  bool setupOver = false;
  std::size_t start = 0;
  // lineNo counts every line, blank and comment lines included, so complaints match the file's
  // numbering. A final newline ends the loop without an extra empty line.
  for (int lineNo = 1; start < text.size(); ++lineNo) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    start = end + 1;
    // A CR before the LF is dropped, so scripts with CRLF line ends read the same.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    // Only leading blanks and tabs are removed, so a # must be the first visible character for the
    // line to be a comment.
    if (line.empty() || line.front() == '#') continue;
    Statement st;
    st.Line = lineNo;
    st.Source = std::string(line);
    std::string complaint = ParseLine(line, st);
    // Only a statement that parsed is tested for order, so a syntax complaint takes precedence
    // over the order complaint.
    if (complaint.empty() && ClassOf(st.Kind) == VerbClass::Setup && setupOver) {
      complaint = "setup statement after the first event, action or answer: " + st.Source;
    }
    if (!complaint.empty()) {
      error = "line " + Decimal(lineNo) + ": " + complaint;
      return false;
    }
    // The flag stays set once any non-setup statement has been accepted.
    setupOver = setupOver || ClassOf(st.Kind) != VerbClass::Setup;
    out.push_back(std::move(st));
  }
  return true;
}

}  // namespace pelagrim
