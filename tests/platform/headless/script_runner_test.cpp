// The runner on a small stand-in program: events at each wait, statements
// carried out at once, answers read ahead, ignored input, the end of the
// script, bad scripts and missing answers.

#include "platform/headless/script_runner.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_fixture.h"

namespace pelagrim {
namespace {

// Makes a window at 10,20 with a 300 by 200 size; window 0 gets the main title and any other id
// gets the dialog title.
void Window(Platform& os, int id, bool shown) {
  WindowSpec desc;
  desc.Id = id;
  desc.Title = id == 0 ? " Stand-in" : " Dialog";
  desc.X = 10;
  desc.Y = 20;
  desc.Width = 300;
  desc.Height = 200;
  desc.Shown = shown;
  os.NewWindow(desc);
}

void Button(Platform& os, int window, int id) {
  ControlSpec desc;
  desc.Id = id;
  desc.Kind = ControlKind::Button;
  desc.Text = "Button " + std::to_string(id);
  os.NewControl(window, desc);
}

/// Dialog 7: button 700 asks for a folder, 701 or its close button ends it.
void RunDialog(Platform& os) {
  // The dialog is shown and made active, then its owner is disabled, so clicks on window 0 are
  // refused until the loop ends and the three steps are undone.
  os.ShowWindow(7, true);
  os.ActivateWindow(7);
  os.EnableWindow(0, false);
  for (;;) {
    const Event e = os.WaitEvent();
    if ((e.Kind == EventKind::Close && e.Window == 7) || (e.Kind == EventKind::Control && e.Id == 701)) break;
    std::string folder;
    // A folder is made only when the requester returns true. For the answer C:\Made\Here\,
    // MakeFolders writes a mkdir for C:\Made and one for C:\Made\Here.
    if (e.Kind == EventKind::Control && e.Id == 700 && os.ChooseFolder("Pick", "C:\\", folder)) {
      os.MakeFolders(folder);
    }
  }
  os.EnableWindow(0, true);
  os.ShowWindow(7, false);
  os.ActivateWindow(0);
}

/// Window 0: tool button 80 asks a question and writes the answer to a file,
/// button 100 opens the dialog; its close button ends the program.
int StandIn(Program& p) {
  Platform& os = p.Os;
  Window(os, 0, true);
  Window(os, 7, false);
  os.CreateToolbar(0);
  os.AddToolButton(ToolButtonSpec{80, ToolPicture::Icon, 17, "Ask", true, false});
  Button(os, 0, 100);
  Button(os, 7, 700);
  Button(os, 7, 701);
  p.St.GameFolder = "C:\\Game\\";
  for (;;) {
    const Event e = os.WaitEvent();
    if (e.Kind == EventKind::Close && e.Window == 0) break;
    if (e.Kind == EventKind::Toolbar && e.Id == 80) {
      // The script supplies the answer. Yes writes "yes" with CR LF, which is 5 bytes, and sets
      // the title to Kept.
      const bool yes = os.ShowMessageBox("Pelagrim ending", "Keep?", MessageButtons::YesNo,
                                         IconQuestion) == AnswerYes;
      os.WriteNewFile("C:\\answer.txt", yes ? "yes\r\n" : "no\r\n");
      os.SetWindowTitle(0, yes ? " Kept" : " Dropped");
    }
    if (e.Kind == EventKind::Control && e.Id == 100) RunDialog(os);
  }
  return 0;
}

class ScriptRunnerTest : public HeadlessTest {
 protected:
  int Run(const std::string& script, const ProgramEntry& entry = StandIn) {
    return RunScriptText("drive C C\n" + script, root_.string(), printed_, entry);
  }
};

TEST_F(ScriptRunnerTest, PlaysTheUserAndPrintsWhatTheUserSaw) {
  // click 80 opens the question, and the runner looks ahead for its answer, running dump title on
  // the way. click 100 then disables window 0, so the next click 80 is printed as ignored with its
  // reason and the run goes on.
  const int status = Run(
      "# a comment\n"
      "click 80\n"
      "dump title\n"
      "answer yes\n"
      "click 100\n"
      "click 80\n"
      "dump window 0\n"
      "click 700\n"
      "folder C:\\Made\\Here\\\n"
      "dump writes\n"
      "dump file C:\\ANSWER.TXT\n"
      "dump bytes c:\\answer.txt\n"
      "dump dir C:\\\n"
      "dump state GameFolder\n");
  EXPECT_EQ(status, 0);
  // dump file and dump bytes find answer.txt under another case and print the path as the script
  // wrote it, while dump dir shows the stored spelling.
  EXPECT_EQ(Printed(),
            "title \" Stand-in\"\n"
            "title \" Stand-in\"\n"  // dumped while the question waits for its answer
            "ask \"Pelagrim ending\" icon=32 \"Keep?\" -> yes\n"
            "title \" Kept\"\n"
            "ignored: click 80 (window 0 is disabled)\n"
            "window 0 shown disabled x=10 y=20 w=300 h=200 title=\" Kept\"\n"
            "folder-requester \"Pick\" start=\"C:\\\" -> \"C:\\Made\\Here\\\"\n"
            "write create \"C:\\answer.txt\"\n"
            "write mkdir \"C:\\Made\"\n"
            "write mkdir \"C:\\Made\\Here\"\n"
            "file \"C:\\ANSWER.TXT\" 5 bytes\n"
            "  \"yes\\r\\n\"\n"
            "bytes \"c:\\answer.txt\" 5 bytes\n"
            "  7965730D0A\n"
            "dir \"C:\\\"\n"
            "  \"answer.txt\" 5 bytes\n"
            "  \"Made\" folder\n"
            "  \"Pelagrim\" folder\n"  // the program's folder exists from the start
            "state GameFolder=\"C:\\Game\\\"\n"
            "end of script\n"
            "exit 0\n");
}

TEST_F(ScriptRunnerTest, TheEndOfTheScriptClosesTheWindowThatWaits) {
  // The dialog gets its own close, then the main loop gets close 0.
  EXPECT_EQ(Run("click 100\ndump window 7\nend\nclick 80\n"), 0);
  // Nothing after end is played: click 80 never runs, and the window dump is the last output
  // before the end of the script.
  EXPECT_EQ(Printed(),
            "title \" Stand-in\"\n"
            "window 7 shown enabled x=10 y=20 w=300 h=200 title=\" Dialog\"\n"
            "end of script\n"
            "exit 0\n");
}

TEST_F(ScriptRunnerTest, AQuestionWithoutAnAnswerEndsTheRun) {
  // The question waits for an answer. Looking ahead runs dump title but stops at click 100, an
  // event, so no answer is found and the run ends with 3 before answer yes is reached.
  EXPECT_EQ(Run("click 80\ndump title\nclick 100\nanswer yes\n"), kExitNoAnswer);
  EXPECT_EQ(Printed(),
            "title \" Stand-in\"\n"
            "title \" Stand-in\"\n"
            "error: no answer queued for ask \"Pelagrim ending\" icon=32 \"Keep?\"\n"
            "exit 3\n");
  // str("") empties the shared output so the second run is checked on its own.
  printed_.str("");
  EXPECT_EQ(Run("click 100\nclick 700\n"), kExitNoAnswer);
  EXPECT_NE(Printed().find("error: no answer queued for folder-requester \"Pick\" start=\"C:\\\"\n"
                           "exit 3\n"),
            std::string::npos);
}

TEST_F(ScriptRunnerTest, AnswersOfAnotherKindDoNotServe) {
  // The question passes over the queued folder answer and takes answer no behind it, and the
  // folder answer left unused does not fail the run.
  EXPECT_EQ(Run("folder C:\\x\\\nanswer no\nclick 80\n"), 0);
  EXPECT_NE(Printed().find("-> no\n"), std::string::npos);
  printed_.str("");
  // Without an answer of the question's kind, the run ends with kExitNoAnswer.
  EXPECT_EQ(Run("folder C:\\x\\\nclick 80\n"), kExitNoAnswer);
}

TEST_F(ScriptRunnerTest, BadScriptsStopBeforeAnythingRuns) {
  const struct {
    const char* script;
    const char* error;
  } cases[] = {
      {"clik 80\n", "error: line 2: unknown statement: clik 80\n"},
      {"click 80\ndrive D D\n", "error: line 3: setup statement after the first event, action or answer: drive D D\n"},
      {"click eighty\n", "error: line 2: not a number: eighty\n"},
      {"row 2\n", "error: line 2: missing argument\n"},
      {"click 80 81\n", "error: line 2: unexpected text: 81\n"},
      {"\n\ndump everything\n", "error: line 4: unknown dump: everything\n"},
      {"dump state NoSuchField\n", "error: line 2: unknown state field: NoSuchField\n"},
      {"dump file \n", "error: line 2: missing path\n"},
      {"answer maybe\n", "error: line 2: answer must be yes or no\n"},
      {"fail rename C:\\x\n", "error: line 2: unknown operation: rename\n"},
      {"fail-nth 0\n", "error: line 2: operations are counted from 1\n"},
      {"metric Dpi 96\n", "error: line 2: unknown metric: Dpi\n"},
      {"now 2026-9-17 12:00:00\n", "error: line 2: not YYYY-MM-DD HH:MM:SS: 2026-9-17 12:00:00\n"},
      {"readonly C:\\none.cmx\n", "error: line 2: no file at C:\\none.cmx\n"},
      {"registry-value HKCR\\x|a|b\n",
       "error: line 2: not HKLM\\KEY|NAME|VALUE or HKCU\\KEY|NAME|VALUE: HKCR\\x|a|b\n"},
      {"registry-value HKLM\\Software|name\n",
       "error: line 2: not HKLM\\KEY|NAME|VALUE or HKCU\\KEY|NAME|VALUE: HKLM\\Software|name\n"},
      {"known-folder Windows C:\\Windows\n", "error: line 2: unknown folder: Windows\n"},
  };
  // Each bad script must end with 2, print only its error and the exit line, and never call the
  // program, so scripts are checked before the program starts.
  for (const auto& c : cases) {
    printed_.str("");
    bool ran = false;
    EXPECT_EQ(Run(c.script, [&](Program&) { ran = true; return 0; }), kExitBadScript) << c.script;
    EXPECT_EQ(Printed(), std::string(c.error) + "exit 2\n") << c.script;
    EXPECT_FALSE(ran) << c.script;
  }
  printed_.str("");
  // A script file that cannot be read is also a bad script; its message begins with the absolute
  // host path in quotes.
  EXPECT_EQ(RunScriptFile((root_ / "none.script").string(), printed_, StandIn), kExitBadScript);
  EXPECT_EQ(Printed().substr(0, 28), "error: cannot read script \"/");
}

TEST_F(ScriptRunnerTest, SetupDescribesTheMachine) {
  HostFile("Game/skin.cmx", "x");
  const int status = Run(
      "registry C:\\Game\n"
      "program C:\\Tools\\P.exe\n"
      "cwd C:\\Work\n"
      "now 2027-05-01 08:30:05\n"
      "metric FrameWidth 3\n"
      "toolbar-height 30\n"
      "readonly C:\\GAME\\SKIN.CMX\n"
      "fail-once delete C:\\Game\\*\n"
      "registry-value hkcu\\Software\\Valve\\Steam|SteamPath|c:/steam|beta\n"
      "known-folder ProgramFiles D:\\Apps\\\n",  // the backslash at its end is dropped
      [](Program& p) {
        Platform& os = p.Os;
        std::string path;
        // Key and value names match whatever their case, and the value keeps all text after the
        // second bar, including the later bar.
        EXPECT_EQ(os.ReadRegistryText(RegistryHive::CurrentUser, "SOFTWARE\\valve\\steam",
                                      "steampath", path),
                  RegistryResult::Ok);
        EXPECT_EQ(path, "c:/steam|beta");
        EXPECT_EQ(os.ReadRegistryText(RegistryHive::LocalMachine, "Software\\Valve\\Steam",
                                      "SteamPath", path),
                  RegistryResult::NoKey);  // the other hive
        EXPECT_EQ(os.ReadRegistryText(RegistryHive::CurrentUser, "Software\\Valve", "SteamPath",
                                      path),
                  RegistryResult::NoValue);  // a parent key, without values
        EXPECT_EQ(os.SystemFolderPath(SystemFolder::ProgramFiles), "D:\\Apps");
        EXPECT_EQ(os.SystemFolderPath(SystemFolder::ProgramFilesX86), "C:\\Program Files (x86)");
        // The registry setup statement supplies the game's install path under the local machine
        // hive.
        EXPECT_EQ(os.ReadRegistryText(RegistryHive::LocalMachine, "Software\\Maxis\\The Sims",
                                      "InstallPath", path),
                  RegistryResult::Ok);
        EXPECT_EQ(path, "C:\\Game");
        EXPECT_EQ(os.ProgramPath(), "C:\\Tools\\P.exe");
        EXPECT_EQ(os.CurrentFolder(), "C:\\Work");
        EXPECT_EQ(os.PathKind("C:\\Tools"), FileKind::Folder);  // the program's folder exists
        EXPECT_EQ(os.PathKind("C:\\Work"), FileKind::Folder);
        EXPECT_EQ(os.Now().Month, 5);
        EXPECT_EQ(os.SystemMetric(Metric::FrameWidth), 3);
        EXPECT_EQ(os.SystemMetric(Metric::FullScreenHeight), 738);
        EXPECT_TRUE(os.CreateToolbar(0) == false);  // no window 0 yet
        // The readonly file gives AccessDenied, and that refusal does not use up the fail-once.
        // After ResetAttributes the fail-once delete on C:\Game\* fails once with InUse, and the
        // next delete succeeds.
        EXPECT_EQ(os.FileDelete("C:\\Game\\skin.cmx"), FileResult::AccessDenied);
        EXPECT_EQ(os.ResetAttributes("C:\\Game\\skin.cmx"), FileResult::Ok);
        EXPECT_EQ(os.FileDelete("C:\\Game\\skin.cmx"), FileResult::InUse);
        EXPECT_EQ(os.FileDelete("C:\\Game\\skin.cmx"), FileResult::Ok);
        return 0;
      });
  EXPECT_EQ(status, 0);
  // Setup statements print nothing, and this program returns without waiting, so only the exit
  // line is printed.
  EXPECT_EQ(Printed(), "exit 0\n");
}

TEST_F(ScriptRunnerTest, FailNthFailsTheNthFileOperationOnly) {
  // The answer's file is created (operation 1), then written (2): half of it.
  EXPECT_EQ(Run("fail-nth 2\nclick 80\nanswer yes\ndump operations\ndump file C:\\answer.txt\n"
                "click 80\nanswer yes\ndump operations\ndump file C:\\answer.txt\n"),
            0);
  // After the first answer, two operations have run and the failed write left only "ye". The
  // second click's create and write, operations 3 and 4, succeed with all five bytes, so fail-nth
  // fails one operation only.
  EXPECT_NE(Printed().find("operations 2\nfile \"C:\\answer.txt\" 2 bytes\n  \"ye\"\n"),
            std::string::npos)
      << Printed();
  EXPECT_NE(Printed().find("operations 4\nfile \"C:\\answer.txt\" 5 bytes\n"), std::string::npos)
      << Printed();
}

TEST_F(ScriptRunnerTest, AProgramThatNeverStopsIsEnded) {
  const int status = Run("", [](Program& p) {
    for (;;) p.Os.WaitEvent();
    return 0;
  });
  // The program made no window and keeps waiting after the script ends, so the runner stops it and
  // exits with 4.
  EXPECT_EQ(status, 4);
  EXPECT_EQ(Printed(), "end of script\nerror: the program still waits after the end of the script\nexit 4\n");
}

}  // namespace
}  // namespace pelagrim
