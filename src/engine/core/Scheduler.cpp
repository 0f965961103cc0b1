/*
 * Runs the routines and delayed calls of components, in the order they were added. Launch runs a
 * routine at once up to its first wait; each wait notes in the task which coroutine frame goes on
 * and when, and the Resume sweeps continue it from there. Stopping and cancelling only mark an
 * entry, and the end of a sweep erases it, so both may be done from inside the code being run.
 */
#include "engine/core/Scheduler.h"

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

/// A moment in game time or real time, no earlier than the frame after it was set.
struct Deadline {
  double due = 0.0;
  int setInFrame = 0;
  bool realTime = false;

  static Deadline In(float seconds, bool realTime) {
    const Clock& clock = Clock::Get();
    return {(realTime ? clock.realNow : clock.current()) + seconds, clock.frame, realTime};
  }

  bool reached() const {
    const Clock& clock = Clock::Get();
    // With a delay of 0 set in frame 10, this holds the call back until frame 11.
    if (clock.frame == setInFrame) return false;
    if (realTime) return clock.realNow + Clock::kSlack >= due;
    // Game time must be moving: while delta is 0 even a deadline already past does not count as
    // reached.
    return clock.delta > 0.0f && clock.now + Clock::kSlack >= due;
  }
};

struct DelayedCall {
  Handle<Component> owner;  ///< Emptied once the call is made or cancelled.
  MethodKey key;
  Deadline deadline;
  float interval;
  std::function<void()> call;
};

/// A deque, because a call may schedule others while it runs.
std::deque<DelayedCall> calls;

}  // namespace

/// One running copy of a routine.
struct RoutineTask {
  // Members are set in order of declaration, so `routine` must stay declared before `innermost`,
  // which reads the frame from it. By then `started` has been emptied by the move.
  RoutineTask(Component& component, MethodKey method, Routine started)
      : owner(component), key(method), routine(std::move(started)), innermost(routine.frame_) {
    innermost.promise().task = this;
  }

  bool live() const { return !ended && owner; }

  bool ready(bool physicsStep) const {
    // Each sweep resumes its own kind of wait. A physics wait has no use for the deadline and goes
    // on at the next physics sweep.
    if (physicsStep != (waitingFor == Wait::Kind::PhysicsStep)) return false;
    return physicsStep || deadline.reached();
  }

  Handle<Component> owner;
  MethodKey key;
  Routine routine;
  Routine::Frame innermost;  ///< Where to go on: the routine itself, or one that it awaits.
  Wait::Kind waitingFor = Wait::Kind::Frame;
  Deadline deadline;
  bool ended = false;
};

namespace {

/// Ended tasks stay until the next sweep, because one may be stopped from inside itself.
std::vector<std::unique_ptr<RoutineTask>> tasks;

}  // namespace

void Routine::Waiting::await_suspend(Frame frame) const noexcept {
  RoutineTask& task = *frame.promise().task;
  task.innermost = frame;
  task.waitingFor = wait.kind;
  // A frame wait is a real-time deadline of 0 seconds, so it ends in the next frame even at time
  // scale 0.
  task.deadline = Deadline::In(wait.seconds, wait.kind != Wait::Kind::Seconds);
}

std::coroutine_handle<> Routine::Calling::await_suspend(Frame caller) const noexcept {
  callee.promise().task = caller.promise().task;
  callee.promise().caller = caller;
  // Returning the callee's handle runs it straight away in place of the caller. It shares the
  // caller's task, so its waits and its end are noted there.
  return callee;
}

std::coroutine_handle<> Routine::Returning::await_suspend(Frame frame) const noexcept {
  const promise_type& promise = frame.promise();
  // A finished callee goes back to its caller, unless the task was stopped or failed meanwhile;
  // then the caller stays suspended until the sweep destroys it.
  if (promise.caller && !promise.task->ended) return promise.caller;
  promise.task->ended = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  // Ends the whole task: an exception in an awaited routine does not travel on into the one
  // awaiting it.
  task->ended = true;
  Guarded(task->owner.get(), [] { throw; });
}

Routine Until(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame();
}

void Component::Launch(MethodKey key, Routine routine) {
  // The routine has not begun yet, so returning here destroys it without running any of its body.
  if (!object_->active() || dying_) return;
  // Counts listed tasks, ended ones included, until Resume erases them. At zero the functions
  // below can skip the search.
  ++routineCount_;
  RoutineTask& task =
      *tasks.emplace_back(std::make_unique<RoutineTask>(*this, key, std::move(routine)));
  task.innermost.resume();
}

void Component::Stop(MethodKey routine) {
  if (routineCount_ == 0) return;
  for (const auto& task : tasks) {
    if (task->owner == this && task->key == routine) task->ended = true;
  }
}

void Component::StopAllRoutines() {
  if (routineCount_ == 0) return;
  for (const auto& task : tasks) {
    if (task->owner == this) task->ended = true;
  }
}

bool Component::IsRunning(MethodKey routine) const {
  return routineCount_ > 0 && std::any_of(tasks.begin(), tasks.end(), [&](const auto& task) {
           return !task->ended && task->owner == this && task->key == routine;
         });
}

void Component::Schedule(Timing timing, MethodKey key, std::function<void()> call) {
  calls.push_back(
      {this, key, Deadline::In(timing.delay, timing.realTime), timing.interval, std::move(call)});
}

// Leaves the entry in place, since this may run inside the very call it cancels, whose function
// must outlive it.
void Component::Cancel(MethodKey method) {
  for (DelayedCall& call : calls) {
    if (call.owner == this && call.key == method) call.owner = nullptr;
  }
}

void Component::CancelAllCalls() {
  for (DelayedCall& call : calls) {
    if (call.owner == this) call.owner = nullptr;
  }
}

void Scheduler::RunDelayedCalls() {
  // The count is taken first, so calls added during the sweep wait for a later one. Adding to the
  // end of a deque leaves `call` valid.
  for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
    DelayedCall& call = calls[i];
    const Component* owner = call.owner.get();
    if (!owner || !call.deadline.reached()) continue;
    if (call.interval > 0.0f) {
      // Counts from the due time, not from now, so lateness does not add up: due at 1.0 with
      // interval 0.5 and run at 1.03, it is next due at 1.5.
      call.deadline.due += call.interval;
    } else {
      call.owner = nullptr;
    }
    Guarded(owner, call.call);
  }
  std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
}

void Scheduler::Clear() {
  calls.clear();
  tasks.clear();
}

void Scheduler::ResumeAfterFrame() { Resume(false); }
void Scheduler::ResumeAfterPhysicsStep() { Resume(true); }

void Scheduler::Resume(bool physicsStep) {
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    // The task sits behind a unique_ptr, so this reference survives a Launch that makes the vector
    // grow.
    const RoutineTask& task = *tasks[i];
    if (task.live() && task.ready(physicsStep)) task.innermost.resume();
  }
  std::erase_if(tasks, [](const auto& task) {
    if (task->live()) return false;
    if (task->owner) --task->owner->routineCount_;
    return true;
  });
}

}  // namespace engine
