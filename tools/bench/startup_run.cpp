/*
 * Measures one start-up of the program in its own process and reports the figures on standard
 * output as one line, which RunStartUpChild reads back. A Stopwatch holds the starting wall and
 * processor clocks. MarkedPlatform reads it when the scan's last message appears. FirstEvent reads
 * it at the first wait for an event, together with memory, page faults, bytes read and the
 * catalogue size, then throws RunEnded to stop the run.
 */
#include "startup_run.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "app/startup.h"
#include "platform/headless/headless_platform.h"
#include "session.h"

namespace fs = std::filesystem;

namespace {

using namespace pelagrim;
using Clock = std::chrono::steady_clock;

double CpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long PeakKb() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  // On Linux ru_maxrss is in kilobytes and is the peak for the whole process so far, not only
  // since the last call.
  return usage.ru_maxrss;
}

long MinorFaults() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

/// Wall and processor clocks from one starting point.
struct Stopwatch {
  Clock::time_point Wall = Clock::now();
  double Cpu = CpuSeconds();

  void Read(double& wall, double& cpu) const {
    wall = std::chrono::duration<double>(Clock::now() - Wall).count();
    cpu = CpuSeconds() - Cpu;
  }
};

/// The headless platform with a mark when the scan has visited every folder
/// (its last message line).
class MarkedPlatform : public HeadlessPlatform {
 public:
  MarkedPlatform(HeadlessConfig config, Transcript& out, const Stopwatch& clock,
                 StartUpFigures& figures)
      : HeadlessPlatform(std::move(config), out), clock_(clock), figures_(figures) {}

  void AddLine(int id, const std::string& text) override {
    HeadlessPlatform::AddLine(id, text);
    // Matches the exact line, leading space included; any other text leaves the scan figures at
    // zero.
    if (text == " Creating File Lists") clock_.Read(figures_.ScanWall, figures_.ScanCpu);
  }

 private:
  const Stopwatch& clock_;
  StartUpFigures& figures_;
};

/// Takes the figures at the program's first wait for an event and ends the run.
class FirstEvent : public HeadlessUser {
 public:
  FirstEvent(const Stopwatch& clock, const HeadlessPlatform& os, StartUpFigures& figures)
      : clock_(clock), os_(os), figures_(figures) {}
  void SetProgram(const Program* program) { program_ = program; }

  Event NextEvent() override {
    clock_.Read(figures_.Wall, figures_.Cpu);
    figures_.PeakKb = PeakKb();
    // Adds to the negative count stored just before the run: 1200 faults before and 5200 now give
    // 4000.
    figures_.Faults += MinorFaults();
    figures_.BytesRead = os_.BytesRead();
    const SkinCatalogue& c = program_->St.Catalogue;
    figures_.Entries = static_cast<long>(c.CmxList.size() + c.SknList.size() + c.BmpList.size());
    // Status leaves -1 only here. A run that ends before its first event keeps -1 and the child
    // exits with 1.
    figures_.Status = 0;
    throw RunEnded{0};
  }
  void NeedAnswer(AnswerKind) override {}

 private:
  const Stopwatch& clock_;
  const HeadlessPlatform& os_;
  StartUpFigures& figures_;
  const Program* program_ = nullptr;
};

}  // namespace

int StartUpChild(const std::string& gameRoot, const std::string& workRoot) {
  const std::string pc = (fs::path(workRoot) / "pc").string();
  std::ostringstream transcript;
  Transcript out(transcript);
  StartUpFigures figures;
  // Taken before the platform, drive and program exist, as the baseline for PeakKb.
  figures.BaseKb = PeakKb();
  {
    Stopwatch clock;
    MarkedPlatform os(bench::SessionConfig(gameRoot, pc), out, clock, figures);
    bench::PrepareProgramDrive(os, pc);
    FirstEvent user(clock, os, figures);
    os.SetUser(&user);
    Program program(os);
    user.SetProgram(&program);
    // Restarted after setup, so emptying drive C and building the program are not counted. The
    // platform and the user hold references to clock, so they see the new start.
    clock = Stopwatch{};
    figures.Faults = -MinorFaults();
    try {
      RunPelagrim(program);
    } catch (const RunEnded&) {
    }
  }
  // Prints ten fields in the order RunStartUpChild's fscanf reads them. The two must change
  // together.
  std::printf("%.6f %.6f %.6f %.6f %ld %ld %ld %ld %lld %d\n", figures.Wall, figures.Cpu,
              figures.ScanWall, figures.ScanCpu, figures.PeakKb, figures.BaseKb, figures.Faults,
              figures.Entries, figures.BytesRead, figures.Status);
  return figures.Status == 0 ? 0 : 1;
}

bool RunStartUpChild(const std::string& self, const std::string& gameRoot,
                     const std::string& workRoot, StartUpFigures& figures) {
  const std::string command =
      "'" + self + "' --start-up '" + gameRoot + "' '" + workRoot + "'";
  FILE* child = ::popen(command.c_str(), "r");
  if (child == nullptr) return false;
  // Cleared first, so fields the child did not print keep their defaults, including Status -1.
  figures = StartUpFigures{};
  const int read = std::fscanf(child, "%lf %lf %lf %lf %ld %ld %ld %ld %lld %d", &figures.Wall,
                               &figures.Cpu, &figures.ScanWall, &figures.ScanCpu, &figures.PeakKb,
                               &figures.BaseKb, &figures.Faults, &figures.Entries,
                               &figures.BytesRead, &figures.Status);
  // Success needs a zero exit, all ten fields read, and status 0 reported.
  return ::pclose(child) == 0 && read == 10 && figures.Status == 0;
}
