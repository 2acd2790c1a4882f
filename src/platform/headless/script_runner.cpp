/*
 * Runs a program under a script and writes its transcript. RunScriptText parses the script, folds
 * the setup statements into a HeadlessConfig through BuildConfig, and builds the HeadlessPlatform
 * from that config. It then applies the setup that needs the platform (prepared folders, read-only
 * files, faults), links a ScriptDriver and the Program to each other, and calls the entry. Every
 * way out, a bad script included, ends the transcript with an `exit N` line through Finish.
 * RunScriptFile only reads the file and supplies its folder.
 */
#include "platform/headless/script_runner.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/ansi_text.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/script_driver.h"
#include "platform/headless/script_parser.h"

namespace pelagrim {

namespace fs = std::filesystem;

namespace {

// Uses the statement's own line number, in the same "line N: " form as ParseScript.
std::string Complaint(const Statement& st, const std::string& what) {
  return "line " + Decimal(st.Line) + ": " + what;
}

/// The host folder of a `drive` statement, created when it is missing.
bool DriveFolder(const Statement& st, const std::string& scriptFolder, std::string& host,
                 std::string& error) {
  // A relative folder is taken from the script's folder, not the process's working folder. Errors
  // from absolute and create_directories are left to the is_directory test.
  fs::path path(st.Text);
  if (path.is_relative()) path = fs::path(scriptFolder) / path;
  std::error_code ec;
  path = fs::absolute(path, ec).lexically_normal();
  fs::create_directories(path, ec);
  if (!fs::is_directory(path, ec)) {
    error = Complaint(st, "not a folder: " + path.string());
    return false;
  }
  // lexically_normal keeps a trailing separator, so "a/b/" stays as it is. Trailing slashes are
  // trimmed while more than one character remains, so a root "/" survives.
  host = path.string();
  while (host.size() > 1 && host.back() == '/') host.pop_back();
  return true;
}

// Gives 0 when the statement has no number, though the n shape of metric and toolbar-height
// already requires one.
int Metric(const Statement& st) { return st.Numbers.empty() ? 0 : st.Numbers[0]; }

// An unknown name leaves config unchanged. CheckWords only lets through the seven names handled
// here.
void SetMetric(HeadlessConfig& c, const std::string& name, int value) {
  if (name == "FrameWidth") c.FrameWidth = value;
  else if (name == "FrameHeight") c.FrameHeight = value;
  else if (name == "SmallCaptionHeight") c.SmallCaptionHeight = value;
  else if (name == "ScreenWidth") c.ScreenWidth = value;
  else if (name == "FullScreenWidth") c.FullScreenWidth = value;
  else if (name == "FullScreenHeight") c.FullScreenHeight = value;
  else if (name == "CaptionHeight") c.CaptionHeight = value;
}

/// The game's own key, which `registry` and `registry-novalue` describe.
constexpr char kGameKey[] = "HKLM\\Software\\Maxis\\The Sims";

// Applies setup statements in script order, so a later statement for the same setting wins. It
// fails only when a drive folder cannot be had, with error already set.
bool BuildConfig(const std::vector<Statement>& script, const std::string& scriptFolder,
                 HeadlessConfig& config, std::string& error) {
  for (const Statement& st : script) {
    switch (st.Kind) {
      case Verb::Drive: {
        std::string host;
        if (!DriveFolder(st, scriptFolder, host, error)) return false;
        // Word[0] is the upper-cased letter that CheckWords left.
        config.Drives[st.Word[0]] = host;
        break;
      }
      case Verb::Registry: config.SetRegistryText(kGameKey, "InstallPath", st.Text); break;
      case Verb::RegistryNoValue: config.AddRegistryKey(kGameKey); break;
      case Verb::RegistryValue: {
        std::string key, name, value;
        // Text that is not in KEY|NAME|VALUE form is skipped without a complaint.
        if (SplitRegistryValue(st.Text, key, name, value)) config.SetRegistryText(key, name, value);
        break;
      }
      case Verb::KnownFolder: {
        // Trailing backslashes are trimmed but never below three characters, so "C:\" stays the
        // root while "C:\Games\\" becomes "C:\Games". Any word other than ProgramFiles sets the
        // x86 folder.
        std::string folder = st.Text;
        while (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
        (st.Word == "ProgramFiles" ? config.ProgramFiles : config.ProgramFilesX86) = folder;
        break;
      }
      case Verb::Program: config.ProgramPath = st.Text; break;
      case Verb::Cwd: config.CurrentFolder = st.Text; break;
      case Verb::Now:
        // The text has already passed the YYYY-MM-DD HH:MM:SS check, so all six fields are read.
        std::sscanf(st.Text.c_str(), "%d-%d-%d %d:%d:%d", &config.Now.Year, &config.Now.Month,
                    &config.Now.Day, &config.Now.Hour, &config.Now.Minute, &config.Now.Second);
        break;
      case Verb::Metric: SetMetric(config, st.Word, Metric(st)); break;
      case Verb::ToolbarHeight: config.ToolbarHeight = Metric(st); break;
      default: break;
    }
  }
  return true;
}

/// The program's folder and the launch folder exist, as they do for a
/// program that was started; then read-only files and faults are set.
bool ApplySetup(const std::vector<Statement>& script, HeadlessPlatform& os, std::string& error) {
  // Runs on the built platform, unlike BuildConfig. The two folders are prepared before any
  // readonly statement is applied, and a readonly statement fails when SetReadOnly reports no
  // file.
  os.PrepareFolder(std::string(FolderPart(os.Config().ProgramPath)));
  os.PrepareFolder(os.CurrentFolder());
  for (const Statement& st : script) {
    if (st.Kind == Verb::ReadOnly && !os.SetReadOnly(st.Text)) {
      error = Complaint(st, "no file at " + st.Text);
      return false;
    }
    if (st.Kind == Verb::Fail || st.Kind == Verb::FailOnce) {
      os.AddFault(FileOpNamed(st.Word), st.Text, st.Kind == Verb::FailOnce);
    }
    // Scripts count operations from 1 and FailOperation from 0, so `fail-nth 3` passes 2.
    if (st.Kind == Verb::FailNth && !st.Numbers.empty()) os.FailOperation(st.Numbers[0] - 1);
  }
  return true;
}

// Every run's transcript ends with this line, and its number is also the value returned.
int Finish(Transcript& out, int status) {
  out.Line("exit " + Decimal(status));
  return status;
}

}  // namespace

int RunScriptText(const std::string& text, const std::string& scriptFolder, std::ostream& stream,
                  const ProgramEntry& entry, const RunHooks& hooks) {
  Transcript out(stream);
  std::vector<Statement> script;
  std::string error;
  HeadlessConfig config;
  // A parse failure skips BuildConfig. Both report through the same error text and exit status.
  if (!ParseScript(text, script, error) || !BuildConfig(script, scriptFolder, config, error)) {
    out.Line("error: " + error);
    return Finish(out, kExitBadScript);
  }
  HeadlessPlatform os(config, out);
  if (!ApplySetup(script, os, error)) {
    out.Line("error: " + error);
    return Finish(out, kExitBadScript);
  }
  if (hooks.Prepare) hooks.Prepare(os);
  // The driver and the program each point at the other, so both exist before the entry runs.
  ScriptDriver driver(script, os);
  os.SetUser(&driver);
  Program program(os);
  driver.SetProgram(&program);
  int status = 0;
  // A run ended early throws RunEnded carrying its exit code, and AfterExit is then skipped; only
  // a normal return from entry reaches AfterExit.
  try {
    status = entry(program);
    driver.AfterExit();
  } catch (const RunEnded& ended) {
    status = ended.ExitCode;
  }
  // Runs after both kinds of ending, but never for a bad script, which has already returned above.
  if (hooks.Finished) hooks.Finished(os, program);
  return Finish(out, status);
}

int RunScriptFile(const std::string& path, std::ostream& stream, const ProgramEntry& entry,
                  const RunHooks& hooks) {
  // Read in binary, so CR bytes reach ParseScript, which strips them.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in || in.bad()) {
    Transcript out(stream);
    out.Line("error: cannot read script " + QuoteText(path));
    return Finish(out, kExitBadScript);
  }
  std::error_code ec;
  // Relative drive folders are taken from the parent of the absolute path. A failed absolute gives
  // an empty folder.
  const fs::path folder = fs::absolute(fs::path(path), ec).parent_path();
  return RunScriptText(text.str(), folder.string(), stream, entry, hooks);
}

}  // namespace pelagrim
