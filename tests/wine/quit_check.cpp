// quit_check: starts the Windows program where no game folder can be found,
// answers No to its question for the game folder, and checks that the
// program then ends by itself, with exit code 0, without showing any window
// after the answer. Prints what it saw, one line each; exits 0 when all held.
//
// Usage: quit_check PROGRAM

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr char kQuestionTitle[] = "Pelagrim ERROR!";

struct Search {
  DWORD Process;
  std::vector<HWND> Found;
};

BOOL CALLBACK Collect(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == search->Process && IsWindowVisible(window)) search->Found.push_back(window);
  return TRUE;
}

/// The visible top-level windows of the process.
std::vector<HWND> ShownWindows(DWORD process) {
  Search search{process, {}};
  EnumWindows(Collect, reinterpret_cast<LPARAM>(&search));
  return search.Found;
}

std::string TitleOf(HWND window) {
  char text[256] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

/// Waits up to a minute for the question box; null when it did not come.
HWND WaitForQuestion(const PROCESS_INFORMATION& program) {
  for (int waited = 0; waited < 60000; waited += 100) {
    for (HWND window : ShownWindows(program.dwProcessId)) {
      if (TitleOf(window) == kQuestionTitle) return window;
      Say("shown before the question: \"" + TitleOf(window) + "\"");
    }
    if (WaitForSingleObject(program.hProcess, 100) == WAIT_OBJECT_0) return nullptr;
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    Say("usage: quit_check PROGRAM");
    return 2;
  }
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION program{};
  std::string command = std::string("\"") + argv[1] + "\"";
  if (!CreateProcessA(argv[1], command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &program)) {
    Say("FAILED: cannot start " + std::string(argv[1]));
    return 1;
  }
  HWND question = WaitForQuestion(program);
  if (question == nullptr) {
    Say("FAILED: the question for the game folder did not appear");
    TerminateProcess(program.hProcess, 1);
    return 1;
  }
  Say("question \"" + TitleOf(question) + "\" -> no");
  PostMessageA(question, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(question, IDNO)));
  // Every window that shows while the program ends is a fault, the main
  // window above all.
  std::vector<HWND> shown;
  bool ended = false;
  for (int waited = 0; waited < 30000 && !ended; waited += 20) {
    for (HWND window : ShownWindows(program.dwProcessId)) {
      if (window == question || std::find(shown.begin(), shown.end(), window) != shown.end()) {
        continue;
      }
      Say("shown after the answer: \"" + TitleOf(window) + "\"");
      shown.push_back(window);
    }
    ended = WaitForSingleObject(program.hProcess, 20) == WAIT_OBJECT_0;
  }
  if (!ended) {
    Say("FAILED: the program was still running 30 seconds after the answer");
    TerminateProcess(program.hProcess, 1);
    return 1;
  }
  DWORD code = 1;
  GetExitCodeProcess(program.hProcess, &code);
  Say("exit " + std::to_string(code));
  return code == 0 && shown.empty() ? 0 : 1;
}
