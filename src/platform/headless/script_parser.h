#pragma once
// The runner's script: one statement a line, read and checked as a whole
// before anything runs.

#include <string>
#include <vector>

namespace pelagrim {

enum class Verb {
  // setup
  Drive, Registry, RegistryNoValue, RegistryValue, KnownFolder, Program, Cwd, Now, Metric, ToolbarHeight, ReadOnly, Fail,
  FailOnce, FailNth,
  // events
  Click, Select, Row, Close, Resize, Minimize, Maximize, Restore, End,
  // carried out at once
  Type, Move, Dump, Vanish, VanishNth,
  // answers
  AnswerYesNo, Folder, FolderCancel, Save, SaveCancel, Shell,
};

enum class VerbClass { Setup, Event, Action, Answer };

struct Statement {
  int Line = 0;
  std::string Source;        // as written, leading blanks and line break removed
  Verb Kind = Verb::End;
  std::vector<int> Numbers;  // the numeric arguments, in order
  std::string Word;          // the word argument (drive letter, metric, dump kind, ...)
  std::string Text;          // the TEXT argument, verbatim
};

VerbClass ClassOf(Verb verb);

/// Splits the TEXT of `registry-value` (KEY|NAME|VALUE, the key starting
/// with HKLM\ or HKCU\ in any case) into its three parts. False when it has
/// no such form.
bool SplitRegistryValue(const std::string& text, std::string& key, std::string& name,
                        std::string& value);

/// Parses a whole script. False with "line N: ..." in error for the first
/// line that is not a statement, or a setup statement after another kind.
bool ParseScript(const std::string& text, std::vector<Statement>& out, std::string& error);

}  // namespace pelagrim
