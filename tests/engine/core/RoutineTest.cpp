/*
 * Runs coroutines on a Timer component and reads their progress from the marks they leave: a
 * bracket opens when a routine begins to wait and closes when it goes on. The tests step frames by
 * hand and compare the whole string, which shows both what ran and in which order.
 */
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Timer final : public Component {
 public:
  std::string marks;
  float stepLength = 0.0f;

  void Mark(char mark) { marks += mark; }

  Routine MarkAround(Wait wait) {
    Mark('(');
    co_await wait;
    Mark(')');
  }

  Routine Nest() {
    co_await MarkAround(NextFrame());
    co_await MarkAround(NextPhysicsStep());
    // Read right after the wait for physics, where the frame's delta is the length of the physics
    // step.
    stepLength = time::Delta();
  }

  Routine Restart(int left) {
    co_await NextFrame();
    Mark('r');
    // Stopping itself does not cut the routine off here: the next line still starts the successor,
    // and the routine ends at its next wait, so '!' is never marked.
    Stop(&Timer::Restart);
    if (left > 0) Run(&Timer::Restart, left - 1);
    co_await NextFrame();
    Mark('!');
  }

  Routine Fail() {
    co_await Until([]() -> bool { throw std::runtime_error("broken"); });
    Mark('!');
  }
};

class Routines : public EngineTest {
 protected:
  Timer& timer = scene::Create("Timer").Add<Timer>();
};

TEST_F(Routines, RunAtOnceAndResumeInTheFrameTheyName) {
  timer.Run(&Timer::MarkAround, Seconds(0.5f));
  // A step is a sixtieth of a second, so half a second is over on the 30th step and not on the
  // 29th.
  Step(29);
  EXPECT_EQ(timer.marks, "(");
  Step();
  EXPECT_EQ(timer.marks, "()");
  EXPECT_FALSE(timer.IsRunning(&Timer::MarkAround));
}

TEST_F(Routines, AwaitOneAnotherAndSeeThePhysicsStep) {
  timer.Run(&Timer::Nest);
  Step(4);
  EXPECT_EQ(timer.marks, "()()");
  EXPECT_EQ(timer.stepLength, time::kPhysicsStep);
}

TEST_F(Routines, CanStopAndRestartThemselves) {
  timer.Run(&Timer::Restart, 2);
  Step(10);
  EXPECT_EQ(timer.marks, "rrr");
}

TEST_F(Routines, EndWithAThrowInOneTheyAwait) {
  timer.Run(&Timer::Fail);
  Step(2);
  EXPECT_EQ(timer.marks, "");
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Routines, HidingEndsThemButNotDelayedCalls) {
  timer.Run(&Timer::MarkAround, NextFrame());
  timer.After(0.0f, &Timer::Mark, 'a');
  timer.After(0.0f, &Timer::Mark, 'b');
  timer.object().SetActive(false);
  timer.Run(&Timer::MarkAround, NextFrame());
  Step(2);
  // The run asked for while hidden left no bracket, and the delayed calls came in the order they
  // were made.
  EXPECT_EQ(timer.marks, "(ab");

  timer.After(0.1f, &Timer::Mark, 'c');
  timer.Cancel(&Timer::Mark);
  StepFor(1.0f);
  EXPECT_EQ(timer.marks, "(ab");
}

TEST_F(Routines, OnlyFramesAndRealTimeGoOnWhilePaused) {
  time::SetScale(0.0f);
  timer.Run(&Timer::MarkAround, Seconds(0.0f));
  timer.Run(&Timer::MarkAround, NextPhysicsStep());
  timer.Run(&Timer::MarkAround, NextFrame());
  timer.After(0.0f, &Timer::Mark, 'g');
  timer.AfterReal(0.5f, &Timer::Mark, 'r');
  StepFor(1.0f);
  // All three routines opened a bracket at once, but only the one waiting for a frame closed it.
  // Even a wait of zero seconds needs game time to move.
  EXPECT_EQ(timer.marks, "((()r");
  time::SetScale(1.0f);
  Step(2);
  EXPECT_EQ(timer.marks, "((()rg))");
}

}  // namespace
}  // namespace engine
