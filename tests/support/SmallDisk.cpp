/*
 * Runs a test body in a forked child whose own mount namespace holds a tmpfs of limited size, and
 * turns the child's exit status into a result. A child that cannot mount sends the reason down a
 * pipe and ends with a status kept for that case. Otherwise it closes the pipe before the body
 * starts, so the parent's read ends empty and the parent goes on to wait.
 */
#include "support/SmallDisk.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// Halved each time the disk refuses it: 65536 reaches 1 after 16 halvings and 0, which ends the
// fill, after 17.
constexpr std::size_t kFillBlock = std::size_t{64} * 1024;

/// The child's exit status when it could not mount, and its reason on the pipe.
constexpr int kCannotMount = 77;

// Must directly follow the call that failed, because it reads errno.
[[noreturn]] void CannotMount(int pipe, const char* what) {
  const std::string line = fmt::format("{}: {}", what, std::strerror(errno));
  [[maybe_unused]] const ssize_t written = write(pipe, line.data(), line.size());
  _exit(kCannotMount);
}

[[noreturn]] void RunChild(const std::string& folder, std::size_t bytes,
                           const std::function<void()>& body, int pipe) {
  // Comes before any mount, which would otherwise land in the parent's namespace.
  if (unshare(CLONE_NEWNS) != 0) CannotMount(pipe, "unshare");
  // Mounts made here must not reach the rest of the machine.
  if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    CannotMount(pipe, "private mounts");
  }
  const std::string size = fmt::format("size={}", bytes);
  if (mount("tmpfs", folder.c_str(), "tmpfs", 0, size.c_str()) != 0) {
    CannotMount(pipe, "mount tmpfs");
  }
  close(pipe);
  int status = 0;
  try {
    body();
    // Checks that fail here are recorded only in the child's memory, so the exit status has to
    // carry them across.
    status = ::testing::Test::HasFailure() ? 1 : 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "the run on a small disk threw: %s\n", error.what());
    status = 2;
  }
  // _exit flushes no stdio buffers.
  std::fflush(stdout);
  std::fflush(stderr);
  _exit(status);
}

}  // namespace

SmallDiskRun RunOnSmallDisk(const std::string& folder, std::size_t bytes,
                            const std::function<void()>& body, std::string& why) {
  std::filesystem::create_directories(folder);
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  // Text still buffered at the fork would be printed by both processes.
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) {
    close(ends[0]);
    RunChild(folder, bytes, body, ends[1]);
  }
  // While the parent held this end open, its read could never see the end of the pipe.
  close(ends[1]);
  char reason[256];
  const ssize_t length = read(ends[0], reason, sizeof reason);
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotMount) {
    why = std::string(reason, static_cast<std::size_t>(std::max<ssize_t>(length, 0)));
    return SmallDiskRun::CannotMount;
  }
  // A child ended by a signal has no exit status and counts as Failed.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? SmallDiskRun::Passed
                                                       : SmallDiskRun::Failed;
}

std::string FillDisk(const std::string& folder) {
  std::string path = folder + "/filler";
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (file < 0) throw std::runtime_error("cannot make " + path);
  const std::vector<char> block(kFillBlock, 'f');
  std::size_t size = block.size();
  // Down to single bytes, so that not even a page is left.
  while (size > 0) {
    // A short write is progress too, and the same size is tried again.
    if (write(file, block.data(), size) < 0) {
      if (errno != ENOSPC) throw std::runtime_error("cannot fill " + path);
      size /= 2;
    }
  }
  close(file);
  return path;
}

}  // namespace engine
