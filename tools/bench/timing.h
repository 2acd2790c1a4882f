#pragma once
// Processor and wall clocks, and the best figures over runs.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>

namespace bench {

/// Processor time (user and system) of this process, in seconds.
inline double CpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The best processor and wall time over runs, in seconds.
struct Figure {
  double Cpu = 0;
  double Wall = 0;
  bool Any = false;

  void Keep(double cpu, double wall) {
    Cpu = Any ? std::min(Cpu, cpu) : cpu;
    Wall = Any ? std::min(Wall, wall) : wall;
    Any = true;
  }
};

/// Runs work once and keeps its times in best.
template <typename Work>
void TimeOnce(Figure& best, Work&& work) {
  const auto wall = std::chrono::steady_clock::now();
  const double cpu = CpuSeconds();
  work();
  const double cpuTaken = CpuSeconds() - cpu;
  best.Keep(cpuTaken, std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count());
}

}  // namespace bench
