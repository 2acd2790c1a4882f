// The floor of the bad texture check is the plain read of the header bytes
// of every texture through the platform; the floor of a check that works in
// memory is one pass over the lists it reads, upper-casing every name; the
// floor of the light files check is writing the two files plainly.

#include "check_phases.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <sstream>

#include "app/ansi_text.h"
#include "app/start_values.h"
#include "catalogue/scan.h"
#include "checks/checks.h"
#include "checks/texture_checks.h"
#include "platform/headless/headless_platform.h"
#include "ui/main_layout.h"
#include "ui/main_window.h"

namespace pelagrim {

namespace {

// Best times start at 1e30, so the first run's figures always replace them; both Wall and Cpu end
// up in milliseconds.
struct Figures {
  double Wall = 1e30;  // milliseconds
  double Cpu = 1e30;
};

// Runs work runs times and keeps the lowest wall time and the lowest processor time separately, so
// the two may come from different runs; with runs at zero both stay at 1e30.
Figures Best(int runs, const std::function<void()>& work) {
  Figures best;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpu = std::clock();
    work();
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
    best.Wall = std::min(best.Wall, wall.count());
    // std::clock counts the whole process's processor time in ticks; dividing by CLOCKS_PER_SEC
    // and multiplying by 1000 gives milliseconds, e.g. 2500 ticks at 1000000 per second give 2.5
    // ms.
    const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
    best.Cpu = std::min(best.Cpu, cpuMs);
  }
  return best;
}

// Floor of BadBmpCheck: a loose texture is opened by its folder and file name and read from 0, an
// archived one through its archive's location at FarOffset, and only TextureHeaderSize bytes are
// read from either.
void ReadEveryHeader(Program& p) {
  char header[TextureHeaderSize];
  for (const BmpEntry& e : p.St.Catalogue.BmpList) {
    const bool loose = e.Source == SourceFolder;
    const int file = p.Os.OpenRead(p.St.GameFolder + e.Location + (loose ? e.FileName : ""));
    // Textures that cannot be opened are passed over, not counted.
    if (file == 0) continue;
    p.Os.ReadAt(file, loose ? 0 : e.FarOffset, header, sizeof header);
    p.Os.Close(file);
  }
}

// Upper-cases the file-name part of each entry and sums the lengths; the callers drop the sum.
template <typename List>
std::size_t UpperEveryName(const List& list) {
  std::size_t bytes = 0;
  for (const auto& e : list) bytes += UpperAnsi(FileNamePart(e.FileName)).size();
  return bytes;
}

// Check is a plain function, while Floor is a std::function so both lambdas and named functions
// fit.
struct Phase {
  const char* Label;
  void (*Check)(Program&);
  std::function<void(Program&)> Floor;
};

// Floor of LightFileCheck: the two light files written directly below the game folder, three CRLF
// lines of 100 and 84 zero bytes.
void WriteLightFiles(Program& p) {
  const std::string folder = p.St.GameFolder + "Gamedata\\Lights\\";
  p.Os.WriteNewFile(folder + "ambient.txt", "100\r\n100\r\n100\r\n");
  p.Os.WriteNewFile(folder + "stdlight.lgt", std::string(84, '\0'));
}

// Timed in this order, each floor upper-casing the same lists its check reads.
const Phase Phases[] = {
    {"BadCmxCheck", BadCmxCheck,
     [](Program& p) {
       UpperEveryName(p.St.Catalogue.CmxList);
       UpperEveryName(p.St.Catalogue.SknList);
       UpperEveryName(p.St.Catalogue.BmpList);
     }},
    {"GreySkinCheck", GreySkinCheck, [](Program& p) { UpperEveryName(p.St.Catalogue.CmxList); }},
    {"BlankFaceCheck", BlankFaceCheck, [](Program& p) { UpperEveryName(p.St.Catalogue.CmxList); }},
    {"LightFileCheck", LightFileCheck, WriteLightFiles},
    {"BadBmpCheck", BadBmpCheck, ReadEveryHeader},
    {"UnusedBmpCheck", UnusedBmpCheck,
     [](Program& p) {
       UpperEveryName(p.St.Catalogue.BmpList);
       UpperEveryName(p.St.Catalogue.CmxList);
     }},
    {"IdConflictCheck", IdConflictCheck,
     [](Program& p) { UpperEveryName(p.St.Catalogue.CmxList); }},
    {"ReplacementCheck", ReplacementCheck,
     [](Program& p) {
       UpperEveryName(p.St.Catalogue.BmpList);
       UpperEveryName(p.St.Catalogue.CmxList);
       UpperEveryName(p.St.Catalogue.SknList);
     }},
};

/// The program's windows and the catalogue of the game on drive G.
void ScanGame(Program& p, WindowCallback& callback) {
  // Windows are created before their contents are built, and the game and bad folders are set
  // before the scan, which reads below GameFolder.
  SetProgramFolder(p);
  SetFixedTexts(p.St);
  ReadSystemValues(p);
  CreateWindows(p, callback);
  BuildWindowContents(p);
  p.St.GameFolder = "G:\\";
  p.St.BadFolder = "C:\\Pelagrim\\Bad\\";
  ScanGameFolder(p);
}

}  // namespace

bool BenchCheckPhases(const std::string& gameFolder, int runs) {
  // The transcript goes to a string stream that is never read.
  std::ostringstream sink;
  Transcript transcript(sink);
  HeadlessConfig config;
  // Maps drive G to the host folder, so the "G:\\" set in ScanGame resolves to gameFolder.
  config.Drives['G'] = gameFolder;
  HeadlessPlatform os(config, transcript);
  Program p(os);
  WindowCallback callback(p.St);
  ScanGame(p, callback);
  os.SetWindowObserver(nullptr);
  const SkinCatalogue& c = p.St.Catalogue;
  if (c.BmpList.empty()) return false;
  std::printf("checks over %zu textures, %zu descriptions, %zu meshes (best of %d):\n",
              c.BmpList.size(), c.CmxList.size(), c.SknList.size(), runs);
  std::printf("  %-17s %10s %10s %10s %10s %7s\n", "check", "wall ms", "cpu ms", "floor wall",
              "floor cpu", "ratio");
  for (const Phase& phase : Phases) {
    // Every run of a check works on the same program state left by the scan and the runs before
    // it.
    const Figures check = Best(runs, [&] { phase.Check(p); });
    const Figures floor = Best(runs, [&] { phase.Floor(p); });
    // The ratio is in wall time, the floor clamped to 1e-6 ms so a zero floor does not divide by
    // zero; 3.00 over 1.50 prints 2.00.
    std::printf("  %-17s %10.2f %10.2f %10.2f %10.2f %7.2f\n", phase.Label, check.Wall, check.Cpu,
                floor.Wall, floor.Cpu, check.Wall / std::max(floor.Wall, 1e-6));
  }
  std::printf("\n");
  return true;
}

}  // namespace pelagrim
