// pelagrim-headless SCRIPT: runs the whole program on the headless platform,
// the user's actions and answers taken from SCRIPT, and prints what a user
// would have seen; exits with the program's exit code (2: bad script,
// 3: a dialog found no answer).

#include <iostream>

#include "app/startup.h"
#include "platform/headless/script_runner.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: pelagrim-headless SCRIPT\n";
    return pelagrim::kExitBadScript;
  }
  return pelagrim::RunScriptFile(argv[1], std::cout,
                                 [](pelagrim::Program& p) { return pelagrim::RunPelagrim(p); });
}
