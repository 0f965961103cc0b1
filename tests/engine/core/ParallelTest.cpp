/*
 * Runs MakeInOrder with makers on several threads and checks what its caller may count on: a thing
 * is made before it is used, uses come in order, few things wait at once, and a throw from either
 * callback reaches the caller. The callbacks count under a mutex, because makers run at the same
 * time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <numeric>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Parallel.h"

namespace engine {
namespace {

TEST(ParallelTest, EachThingIsMadeOnSomeThreadAndUsedOnceInOrderWithFewAhead) {
  struct Case {
    int count;
    int ahead;
  };
  for (const Case test : {Case{0, 3}, Case{1, 1}, Case{30, 1}, Case{30, 3}, Case{60, 8}}) {
    SCOPED_TRACE(testing::Message() << test.count << " things, " << test.ahead << " ahead");
    std::mutex mutex;
    std::set<std::thread::id> makers;
    int held = 0;
    int mostHeld = 0;
    std::vector<int> made(test.count, -1);
    std::vector<int> used;
    parallel::MakeInOrder(
        test.count, test.ahead,
        [&](int i) {
          {
            const std::scoped_lock lock(mutex);
            makers.insert(std::this_thread::get_id());
            // Raised when making begins and lowered after use, so it counts things in the making
            // as well as finished ones that wait.
            mostHeld = std::max(mostHeld, ++held);
          }
          // Long enough for the helpers to take their share.
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          // Written without the lock, since each index has its own element and is used only after
          // it is made.
          made[i] = i * 3;
        },
        [&](int i) {
          EXPECT_EQ(made[i], i * 3);
          const std::scoped_lock lock(mutex);
          used.push_back(i);
          --held;
        });
    std::vector<int> everyOne(test.count);
    std::iota(everyOne.begin(), everyOne.end(), 0);
    EXPECT_EQ(used, everyOne);
    EXPECT_LE(mostHeld, test.ahead);
    // With one ahead or a single core no second thread is expected, and very short runs may be
    // over before a helper joins.
    if (test.count >= 30 && test.ahead > 1 && parallel::Cores() > 1) {
      EXPECT_GT(makers.size(), 1u);
    }
  }
}

TEST(ParallelTest, AFailureInMakingOrUsingStopsTheRestAndReachesTheCaller) {
  for (const bool inUse : {false, true}) {
    SCOPED_TRACE(inUse ? "using" : "making");
    std::vector<int> used;
    const auto fail = [inUse](int i, bool using_) {
      if (i == 5 && using_ == inUse) throw std::runtime_error("five");
    };
    EXPECT_THROW(parallel::MakeInOrder(
                     40, 4, [&](int i) { fail(i, false); },
                     [&](int i) {
                       fail(i, true);
                       used.push_back(i);
                     }),
                 std::runtime_error);
    // When making the sixth thing fails, some of the five before it may still be unused, so fewer
    // is allowed. When using it fails, exactly those five have been used.
    ASSERT_LE(used.size(), 5u);
    for (std::size_t i = 0; i < used.size(); ++i) EXPECT_EQ(used[i], static_cast<int>(i));
    if (inUse) {
      EXPECT_EQ(used.size(), 5u);
    }
  }
}

}  // namespace
}  // namespace engine
