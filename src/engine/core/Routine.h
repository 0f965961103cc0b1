#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

struct RoutineTask;

/// What a routine is waiting for. Make one with the functions below, and co_await it.
struct Wait {
  enum class Kind { Frame, PhysicsStep, Seconds, RealSeconds };

  Kind kind;
  float seconds = 0.0f;
};

inline Wait NextFrame() { return {Wait::Kind::Frame}; }
inline Wait NextPhysicsStep() { return {Wait::Kind::PhysicsStep}; }
/// Game time; lasts at least one frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
/// Goes on at time scale 0.
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }

/// A timed sequence, started with Component::Run. It may co_await a Wait, or another Routine,
/// which then runs as a part of it. Take parameters by value, and hold Handles across waits.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct Waiting {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Frame frame) const noexcept;
    void await_resume() const noexcept {}
  };
  struct Calling {
    Frame callee;
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const noexcept;
    void await_resume() const noexcept {}
  };
  struct Returning {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineTask* task = nullptr;
    Frame caller;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    Returning final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    Waiting await_transform(Wait wait) { return {wait}; }
    Calling await_transform(Routine&& callee) { return {callee.frame_}; }
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend struct RoutineTask;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

/// Waits, frame by frame, for a condition; not at all if it already holds.
Routine Until(std::function<bool()> condition);

}  // namespace engine
