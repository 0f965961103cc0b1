#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/animation/Animated.h"
#include "engine/core/Event.h"

namespace engine {

/// A test of one parameter, made by the functions below.
struct Condition {
  enum class Test { Equals, Differs, Greater, Less, Triggered };

  std::string parameter;
  Test test;
  float value = 0.0f;
};

Condition IfEquals(std::string parameter, int value);
Condition IfDiffers(std::string parameter, int value);
Condition IfGreater(std::string parameter, float value);
Condition IfLess(std::string parameter, float value);
Condition IfTrue(std::string parameter);
Condition IfFalse(std::string parameter);
/// Taking the transition uses the trigger up.
Condition IfTriggered(std::string parameter);

/// A state machine over clips. The first state added is the default. Disabling the animator holds
/// the pose; hiding its object resets the state and the parameters, and raises no exit.
///
///   auto& idle = animator.AddState("idle", model.FindClip("Idle"));
///   auto& run = animator.AddState("run", model.FindClip("Run"));
///   idle.To(run, {IfEquals("state", 2)}, 0.2f);
///   run.ThenTo(idle).onExit.Add(soldier, &Soldier::Arrived);
class Animator final : public Animated {
 public:
  struct State;

  struct Transition {
    State* target;
    std::vector<Condition> conditions;  ///< All must hold.
    float fade;                         ///< Seconds.
    float exitTime = -1.0f;             ///< Share of the clip to play first; negative for none.
  };

  struct State {
    std::string name;
    SharedClip clip;  ///< May be empty: such a state moves nothing and lasts one second.
    float speed = 1.0f;
    /// Raised as the fade into the state begins, and as the fade out of it ends.
    Event<> onEnter;
    Event<> onExit;
    std::vector<Transition> transitions;

    /// Leaves as soon as the conditions hold. Returns this state, for chaining.
    State& To(State& target, std::vector<Condition> conditions, float fade = 0.0f);
    /// Leaves once the clip has played to `exitTime` and the conditions hold.
    State& ThenTo(State& target, std::vector<Condition> conditions = {}, float fade = 0.0f,
                  float exitTime = 1.0f);

   private:
    friend Animator;
    int binding_ = -1;
  };

  float speed = 1.0f;

  State& AddState(std::string name, SharedClip clip = nullptr);
  /// The state takes the clip's name.
  State& AddState(Clip clip);
  /// A transition from every state but `target` itself; these are tried first.
  void FromAnyState(State& target, std::vector<Condition> conditions, float fade = 0.0f);
  State* FindState(std::string_view name);

  /// Parameters need no declaration, and start as 0.
  void SetInt(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  int GetInt(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  bool GetBool(std::string_view name) const;

  /// Jumps to a state at the next update, unless it is already there. Unknown names are ignored.
  void Play(std::string_view name);
  /// Jumps there in any case, at a share of its clip.
  void Play(std::string_view name, float normalizedTime);

  /// During a fade, the state that is being left.
  bool IsIn(std::string_view state) const;
  float normalizedTime() const;
  bool inTransition() const { return next_.state != nullptr; }

 private:
  struct Parameter {
    std::string name;
    float value;
  };
  struct Cursor {
    State* state = nullptr;
    float time = 0.0f;
  };

  void OnHidden() override;
  void Advance(float seconds) override;
  void Begin(State& state, float fade, float time);
  void FinishFade();
  void AdvanceCursor(Cursor& cursor, float seconds);
  const Transition* ChooseTransition() const;
  bool Holds(const Condition& condition) const;

  std::deque<State> states_;
  std::vector<Transition> anyState_;
  std::vector<Parameter> parameters_;
  Cursor current_;
  Cursor next_;
  Cursor requested_;
  float fadeLength_ = 0.0f;
  float fadeTime_ = 0.0f;
};

}  // namespace engine
