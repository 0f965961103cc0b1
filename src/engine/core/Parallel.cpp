#include "engine/core/Parallel.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace engine::parallel {
namespace {

/// What the threads of one MakeInOrder share, under its mutex.
class Line {
 public:
  Line(int count, int ahead, const std::function<void(int)>& make)
      : count_(count), ahead_(ahead), make_(make), made_(count, false) {}

  /// Makes things until none is left.
  void Help() {
    std::unique_lock lock(mutex_);
    while (!stopping_ && claimed_ < count_) {
      if (!MakeNext(lock)) changed_.wait(lock);
    }
  }

  /// Makes things while the next one to use is not ready, and uses it.
  void UseAll(const std::function<void(int)>& use) {
    std::unique_lock lock(mutex_);
    while (!stopping_ && used_ < count_) {
      if (!made_[used_]) {
        if (!MakeNext(lock)) changed_.wait(lock);
        continue;
      }
      lock.unlock();
      try {
        use(used_);
      } catch (...) {
        lock.lock();
        Fail(std::current_exception());
        break;
      }
      lock.lock();
      ++used_;
      changed_.notify_all();
    }
  }

  /// Stops the helpers as soon as they finish what they are making.
  void Stop() {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
    changed_.notify_all();
  }

  void ThrowAnyFailure() const {
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  /// False when there is nothing that may be made yet.
  bool MakeNext(std::unique_lock<std::mutex>& lock) {
    if (stopping_ || claimed_ >= count_ || claimed_ - used_ >= ahead_) return false;
    const int next = claimed_++;
    lock.unlock();
    std::exception_ptr failure;
    try {
      make_(next);
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    made_[next] = true;
    if (failure) Fail(failure);
    changed_.notify_all();
    return true;
  }

  void Fail(std::exception_ptr failure) {
    if (!failure_) failure_ = std::move(failure);
    stopping_ = true;
    changed_.notify_all();
  }

  const int count_;
  const int ahead_;
  const std::function<void(int)>& make_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<bool> made_;
  int claimed_ = 0;  ///< The next to make.
  int used_ = 0;     ///< The next to use.
  bool stopping_ = false;
  std::exception_ptr failure_;
};

}  // namespace

int Cores() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof(cores), &cores) == 0) return std::max(CPU_COUNT(&cores), 1);
  return std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
}

void MakeInOrder(int count, int ahead, const std::function<void(int)>& make,
                 const std::function<void(int)>& use) {
  if (count <= 0) return;
  ahead = std::max(ahead, 1);
  Line line(count, ahead, make);
  {
    std::vector<std::jthread> helpers;
    const int threads = std::min({Cores(), count, ahead});
    try {
      for (int i = 1; i < threads; ++i) helpers.emplace_back([&line] { line.Help(); });
    } catch (const std::system_error&) {
      // Fewer helpers only take longer.
    }
    line.UseAll(use);
    line.Stop();
  }
  line.ThrowAnyFailure();
}

}  // namespace engine::parallel
