#include "playtest/OwnProcess.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace playtest {
namespace {

// How the child ends when it gets that far; a sanitizer's report ends it with 1.
constexpr int kLeaked = 40;
constexpr int kUnsent = 41;
constexpr int kThrew = 42;

/// Whether memory that nothing reaches any more was left behind, in a build with the address
/// sanitizer; false in others.
bool LeakedMemory() {
#ifdef __SANITIZE_ADDRESS__
  return __lsan_do_recoverable_leak_check() != 0;
#else
  return false;
#endif
}

bool WriteAll(int to, const std::string& bytes) {
  for (std::size_t sent = 0; sent < bytes.size();) {
    const ssize_t wrote = write(to, bytes.data() + sent, bytes.size() - sent);
    if (wrote <= 0) return false;
    sent += static_cast<std::size_t>(wrote);
  }
  return true;
}

[[noreturn]] void LiveAsChild(const std::function<std::string()>& start, int to) {
  int status = 0;
  try {
    const std::string report = start();
    status = LeakedMemory() ? kLeaked : 0;
    if (!WriteAll(to, report)) status = kUnsent;
  } catch (...) {
    status = kThrew;
  }
  close(to);
  std::fflush(stdout);
  std::fflush(stderr);
  _exit(status);
}

}  // namespace

std::string OwnProcess::Fault() const {
  if (WIFSIGNALED(status)) return fmt::format("was ended by {}", strsignal(WTERMSIG(status)));
  if (!WIFEXITED(status)) return fmt::format("ended with status {}", status);
  switch (WEXITSTATUS(status)) {
    case 0:
      return {};
    case kLeaked:
      return "leaked memory";
    case kUnsent:
      return "could not send its report";
    case kThrew:
      return "stopped on an unknown exception";
    default:
      return fmt::format("exited with status {}", WEXITSTATUS(status));
  }
}

OwnProcess RunInOwnProcess(const std::function<std::string()>& start) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  // What is still buffered would otherwise be printed by both processes.
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = fork();
  if (child < 0) {
    close(ends[0]);
    close(ends[1]);
    throw std::runtime_error("cannot start the game's process");
  }
  if (child == 0) {
    close(ends[0]);
    LiveAsChild(start, ends[1]);
  }
  close(ends[1]);
  OwnProcess ended;
  char buffer[4096];
  for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) {
    ended.report.append(buffer, static_cast<std::size_t>(got));
  }
  close(ends[0]);
  waitpid(child, &ended.status, 0);
  return ended;
}

}  // namespace playtest
