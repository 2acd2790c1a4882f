/*
 * Runs the program on the headless platform up to its first wait for an event, then hands it to
 * benchmark work. WithProgram builds the drive setup, empties drive C and starts the program.
 * OneCommand runs the work on the first call to NextEvent and then throws RunEnded, which
 * WithProgram catches.
 */
#include "session.h"

#include <filesystem>
#include <sstream>

#include "app/startup.h"

namespace fs = std::filesystem;

namespace bench {

using namespace pelagrim;

namespace {

/// Hands the program to the work at its first wait, then ends the run.
class OneCommand : public HeadlessUser {
 public:
  OneCommand(const SessionWork& work, HeadlessPlatform& os) : work_(work), os_(os) {}
  void SetProgram(Program* program) { program_ = program; }
  bool Done() const { return done_; }

  Event NextEvent() override {
    if (!started_) {
      started_ = true;
      // done_ is set only once work returns, so any throw out of work leaves Done false and
      // WithProgram reports failure.
      work_(*program_, os_);
      done_ = true;
    }
    // Every call, the first included, ends the run, so the program never processes an event.
    throw RunEnded{0};
  }
  // No answer is made up: a dialog the phase did not expect ends the run.
  void NeedAnswer(AnswerKind) override {}

 private:
  const SessionWork& work_;
  HeadlessPlatform& os_;
  Program* program_ = nullptr;
  bool started_ = false;
  bool done_ = false;
};

}  // namespace

HeadlessConfig SessionConfig(const std::string& gameRoot, const std::string& pcRoot) {
  HeadlessConfig config;
  config.Drives['C'] = pcRoot;
  config.Drives['G'] = gameRoot;
  // The registry install path names drive G, which is mapped to gameRoot just above.
  config.SetRegistryText("HKLM\\Software\\Maxis\\The Sims", "InstallPath", "G:\\");
  return config;
}

void PrepareProgramDrive(HeadlessPlatform& os, const std::string& pcRoot) {
  std::error_code ec;
  fs::remove_all(pcRoot, ec);
  fs::create_directories(pcRoot, ec);
  os.PrepareFolder("C:\\Pelagrim\\");
}

bool WithProgram(const std::string& gameRoot, const std::string& workRoot,
                 const SessionWork& work) {
  const std::string pc = (fs::path(workRoot) / "pc").string();
  std::ostringstream transcript;
  Transcript out(transcript);
  HeadlessPlatform os(SessionConfig(gameRoot, pc), out);
  PrepareProgramDrive(os, pc);
  OneCommand user(work, os);
  os.SetUser(&user);
  Program program(os);
  // Must be set before RunPelagrim, because NextEvent dereferences program_.
  user.SetProgram(&program);
  try {
    RunPelagrim(program);
  } catch (const RunEnded&) {
  }
  return user.Done();
}

}  // namespace bench
