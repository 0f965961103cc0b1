#pragma once

#include <sys/resource.h>

#include <csignal>

namespace engine {

/// While it lives, this process can write no byte into a file, as on a disk that is full: writes
/// fail with an error, and nothing else in the process changes.
class DiskFull {
 public:
  DiskFull() {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &room_);
    const rlimit none{0, room_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~DiskFull() { setrlimit(RLIMIT_FSIZE, &room_); }
  DiskFull(const DiskFull&) = delete;
  DiskFull& operator=(const DiskFull&) = delete;

 private:
  rlimit room_{};
};

}  // namespace engine
