#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace engine {

/// How a run on a small disk went.
enum class SmallDiskRun { Passed, Failed, CannotMount };

/// Runs `body` in a child process that sees a fresh tmpfs of `bytes` mounted at `folder`, in a
/// mount namespace of its own, so that the mount goes with the child however it ends. The body
/// reports through the test's own checks; the child fails if any of them did, or if it threw.
/// Mounting needs root; where it cannot be done, `why` says so and nothing runs.
SmallDiskRun RunOnSmallDisk(const std::string& folder, std::size_t bytes,
                            const std::function<void()>& body, std::string& why);

/// Writes into `folder` until its disk has no room left, and returns the file written.
std::string FillDisk(const std::string& folder);

}  // namespace engine
