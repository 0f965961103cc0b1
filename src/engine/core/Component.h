#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/MethodKey.h"
#include "engine/core/Routine.h"

namespace engine {

class Object;

/// One behaviour of an Object. Subclasses override the life-cycle callbacks that they need.
/// A constructor only stores its arguments: object() is not there before OnAttach.
class Component : public Tracked {
 public:
  virtual ~Component();

  Object& object() const { return *object_; }

  /// A disabled component gets no start and no updates; its routines and delayed calls go on.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Awake, enabled, and on an object that is shown.
  bool running() const { return running_; }
  bool started() const { return started_; }

  /// Removes this component, but not its object, at the end of the frame.
  void Remove();

  /// Starts a routine, which runs at once up to its first wait and ends when the object is hidden
  /// or destroyed. Several copies may run. Nothing starts on a hidden object.
  template <class Self, class... Params, class... Args>
  void Run(Routine (Self::*method)(Params...), Args&&... args) {
    Launch(method, (static_cast<Self*>(this)->*method)(std::forward<Args>(args)...));
  }
  /// Ends every running copy. A routine that stops itself runs on to its next wait.
  void Stop(MethodKey routine);
  void StopAllRoutines();
  bool IsRunning(MethodKey routine) const;

  /// Calls a method after some game time, in the next frame at the earliest. Equal calls stack.
  /// The call survives hiding, and ends with the component.
  template <class Self, class Result, class... Params, class... Args>
  void After(float seconds, Result (Self::*method)(Params...), Args... args) {
    Schedule({seconds, 0.0f, false}, method, Bind(method, args...));
  }
  /// The same in real time, which goes on while the game is paused.
  template <class Self, class Result, class... Params, class... Args>
  void AfterReal(float seconds, Result (Self::*method)(Params...), Args... args) {
    Schedule({seconds, 0.0f, true}, method, Bind(method, args...));
  }
  /// Calls a method after `seconds`, and then every `interval` until cancelled.
  template <class Self, class Result>
  void Every(float seconds, float interval, Result (Self::*method)()) {
    Schedule({seconds, interval, false}, method, Bind(method));
  }
  void Cancel(MethodKey method);
  void CancelAllCalls();

  /// Lower priorities wake, start and update first; equal ones go in creation order.
  virtual int priority() const { return 0; }

 protected:
  /// Asks for OnMoved.
  void WatchTransform();

 private:
  friend class Object;
  friend class Scheduler;
  friend class World;

  /// As soon as the component is added, even while a scene is being built. For engine components
  /// that make children or find siblings which a builder goes on to use.
  virtual void OnAttach() {}
  /// Once, when the object is first shown; also for a disabled component.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first update or physics step.
  virtual void Start() {}
  // The empty defaults take the component off the list of their phase.
  virtual void PhysicsUpdate() { unusedPhases_ |= kPhysicsPhase; }
  virtual void Update() { unusedPhases_ |= kUpdatePhase; }
  virtual void LateUpdate() { unusedPhases_ |= kLatePhase; }
  virtual void OnDisable() {}
  /// Only for a component that woke. Handles to everything dying with it still work.
  virtual void OnDestroy() {}
  /// The application went to the background, or came back.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  /// The world pose has changed since it was last read. Only note the fact; read it later.
  virtual void OnMoved() {}

  enum Phase : std::uint8_t { kPhysicsPhase = 1, kUpdatePhase = 2, kLatePhase = 4 };
  struct Timing {
    float delay;
    float interval;
    bool realTime;
  };

  template <class Self, class Method, class... Args>
  std::function<void()> Bind(Method Self::*method, Args... args) {
    return [self = static_cast<Self*>(this), method, args...] { (self->*method)(args...); };
  }
  void Launch(MethodKey key, Routine routine);
  void Schedule(Timing timing, MethodKey key, std::function<void()> call);

  Object* object_ = nullptr;
  std::uint64_t serial_ = 0;
  int routineCount_ = 0;
  std::uint8_t unusedPhases_ = 0;
  bool enabled_ = true;
  bool held_ = false;  ///< Still being built, so it may not wake yet.
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  bool dying_ = false;
};

}  // namespace engine
