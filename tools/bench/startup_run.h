#pragma once
// One start-up of the program on the headless platform, measured in a
// process of its own so that its peak memory is the start-up's alone.

#include <string>

/// What one start-up cost, up to the program's first wait for an event.
struct StartUpFigures {
  double Wall = 0;      // seconds
  double Cpu = 0;       // seconds of processor time (user and system)
  double ScanWall = 0;  // up to " Creating File Lists": the folders visited
  double ScanCpu = 0;
  long PeakKb = 0;      // peak resident memory of the process
  long BaseKb = 0;      // resident memory before the start-up
  long Faults = 0;      // minor page faults during the start-up
  long Entries = 0;     // catalogue entries after the scan
  long long BytesRead = 0;  // bytes the program read from files
  int Status = -1;      // 0 when the program reached its first wait
};

/// Runs the program on the game below gameRoot (drive G:, the registry
/// pointing at it; the program's own drive C: is workRoot/pc, emptied
/// first) until its first event, then prints the figures as one line.
int StartUpChild(const std::string& gameRoot, const std::string& workRoot);

/// Runs `self --start-up gameRoot workRoot` and reads its figures back.
bool RunStartUpChild(const std::string& self, const std::string& gameRoot,
                     const std::string& workRoot, StartUpFigures& figures);
