// SPDX-License-Identifier: GPL-3.0-or-later
// The real program started as `nohup zebrolin &` starts it, with SIGHUP
// ignored: it outlives the terminal it came from, and SIGTERM, the end of
// the session, still ends it normally.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

extern char** environ;

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Start-up under the sanitizers on a busy machine takes seconds; a hangup
// that the program took ends it within milliseconds.
constexpr auto START_LIMIT = 60s;
constexpr auto HANGUP_GRACE = 1s;
constexpr auto END_LIMIT = 60s;
constexpr auto POLL = 10ms;

std::uint64_t Bit(int signal) { return std::uint64_t{1} << (signal - 1); }

// A signal mask of a running process as /proc shows it ("SigIgn", "SigCgt").
std::optional<std::uint64_t> SignalMask(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) != 0) continue;
    std::uint64_t mask = 0;
    std::istringstream(line.substr(field.size() + 1)) >> std::hex >> mask;
    return mask;
  }
  return std::nullopt;
}

// The program as a child of the test, killed if the test leaves it running.
class Program {
 public:
  // Starts it with SIGHUP ignored, as nohup does, and nothing else changed.
  Program() {
    char* argv[] = {const_cast<char*>(ZEBROLIN_EXECUTABLE), nullptr};
    pid_ = ::fork();
    if (pid_ == 0) {
      // Only calls that are safe between fork and exec in a threaded process.
      struct sigaction ignore = {};
      ignore.sa_handler = SIG_IGN;
      ::sigaction(SIGHUP, &ignore, nullptr);
      sigset_t none;
      ::sigemptyset(&none);
      ::sigprocmask(SIG_SETMASK, &none, nullptr);
      ::execve(argv[0], argv, environ);
      ::_exit(127);
    }
  }
  ~Program() {
    if (pid_ > 0 && !status_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  pid_t pid() const { return pid_; }

  // Whether it ended within the time, keeping how.
  bool EndsWithin(Clock::duration limit) {
    const auto until = Clock::now() + limit;
    do {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
      if (status_) return true;
      std::this_thread::sleep_for(POLL);
    } while (Clock::now() < until);
    return false;
  }
  // Whether it has set up its handling of the session's end: it catches
  // SIGTERM from then on.
  bool ReadyWithin(Clock::duration limit) {
    const auto until = Clock::now() + limit;
    while (Clock::now() < until && !EndsWithin(0s)) {
      if (SignalMask(pid_, "SigCgt").value_or(0) & Bit(SIGTERM)) return true;
      std::this_thread::sleep_for(POLL);
    }
    return false;
  }
  std::optional<int> status() const { return status_; }

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

TEST(HangupTest, StartedWithHangupIgnoredItOutlivesItsTerminalAndEndsOnTerm) {
  // Catches a program that catches SIGHUP whatever its starter said, so
  // that `nohup zebrolin &` ends with the terminal, or one that no longer
  // ends normally on SIGTERM once SIGHUP is left alone.
  Program program;
  ASSERT_GT(program.pid(), 0);
  ASSERT_TRUE(program.ReadyWithin(START_LIMIT)) << "the program did not start";
  // Its two signals are set up one right after the other: a poll later,
  // both are as they stay.
  std::this_thread::sleep_for(POLL);
  EXPECT_TRUE(SignalMask(program.pid(), "SigIgn").value_or(0) & Bit(SIGHUP)) << "SIGHUP no longer ignored";
  EXPECT_FALSE(SignalMask(program.pid(), "SigCgt").value_or(0) & Bit(SIGHUP));

  ASSERT_EQ(::kill(program.pid(), SIGHUP), 0);
  EXPECT_FALSE(program.EndsWithin(HANGUP_GRACE)) << "the hangup ended the program";

  if (!program.status()) {
    ASSERT_EQ(::kill(program.pid(), SIGTERM), 0);
    ASSERT_TRUE(program.EndsWithin(END_LIMIT)) << "SIGTERM did not end the program";
  }
  const int status = *program.status();
  EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
}

}  // namespace
