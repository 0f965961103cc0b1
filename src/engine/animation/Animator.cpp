/*
 * Runs a state machine over clips. Setters and Play only record parameters and a request; Advance
 * acts on them once a frame, first the requested jump, then at most one transition, then time,
 * cues and blending. A cursor pairs a state with the seconds spent in it: current_ is the state
 * being played or left, and next_ is the one being faded in, empty outside a fade. Event hooks may
 * hide the object in the middle of this, which clears the cursors, so the code checks again after
 * raising them.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Mixer.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

using Test = Condition::Test;

// A state without a clip counts as one second long, so exit times and normalized times still work
// for it.
float LengthOf(const Animator::State& state) { return state.clip ? state.clip->length : 1.0f; }

}  // namespace

Condition IfEquals(std::string parameter, int value) {
  return {std::move(parameter), Test::Equals, static_cast<float>(value)};
}
Condition IfDiffers(std::string parameter, int value) {
  return {std::move(parameter), Test::Differs, static_cast<float>(value)};
}
Condition IfGreater(std::string parameter, float value) {
  return {std::move(parameter), Test::Greater, value};
}
Condition IfLess(std::string parameter, float value) {
  return {std::move(parameter), Test::Less, value};
}
Condition IfTrue(std::string parameter) { return IfDiffers(std::move(parameter), 0); }
Condition IfFalse(std::string parameter) { return IfEquals(std::move(parameter), 0); }
Condition IfTriggered(std::string parameter) { return {std::move(parameter), Test::Triggered}; }

Animator::State& Animator::State::To(State& target, std::vector<Condition> conditions, float fade) {
  // The transition keeps the target's address, so a state must stay in place once another leads to
  // it.
  transitions.push_back({&target, std::move(conditions), fade});
  return *this;
}

Animator::State& Animator::State::ThenTo(State& target, std::vector<Condition> conditions,
                                         float fade, float exitTime) {
  transitions.push_back({&target, std::move(conditions), fade, exitTime});
  return *this;
}

Animator::State& Animator::AddState(std::string name, SharedClip clip) {
  State& state = states_.emplace_back();
  state.name = std::move(name);
  state.clip = std::move(clip);
  return state;
}

Animator::State& Animator::AddState(Clip clip) {
  const SharedClip shared = Share(std::move(clip));
  return AddState(shared->name, shared);
}

void Animator::FromAnyState(State& target, std::vector<Condition> conditions, float fade) {
  anyState_.push_back({&target, std::move(conditions), fade});
}

Animator::State* Animator::FindState(std::string_view name) {
  for (State& state : states_) {
    // Of two states with the same name, the first one added is found.
    if (state.name == name) return &state;
  }
  return nullptr;
}

// Ints, bools and triggers are all kept here as floats, so a name has one value whichever setter
// wrote it, and ints beyond 2^24 lose precision.
void Animator::SetFloat(std::string_view name, float value) {
  for (Parameter& parameter : parameters_) {
    if (parameter.name != name) continue;
    parameter.value = value;
    return;
  }
  parameters_.push_back({std::string(name), value});
}

float Animator::GetFloat(std::string_view name) const {
  for (const Parameter& parameter : parameters_) {
    if (parameter.name == name) return parameter.value;
  }
  // A parameter that was never set reads as 0, hence false and not triggered.
  return 0.0f;
}

void Animator::SetInt(std::string_view name, int value) {
  SetFloat(name, static_cast<float>(value));
}
void Animator::SetBool(std::string_view name, bool value) { SetInt(name, value ? 1 : 0); }
void Animator::SetTrigger(std::string_view name) { SetBool(name, true); }
void Animator::ResetTrigger(std::string_view name) { SetBool(name, false); }
int Animator::GetInt(std::string_view name) const { return Truncate(GetFloat(name)); }
bool Animator::GetBool(std::string_view name) const { return GetFloat(name) != 0.0f; }

void Animator::Play(std::string_view name) {
  const bool there = current_.state && current_.state->name == name && !inTransition();
  if (there) {
    // Already playing that state, it is not restarted, and a jump requested earlier is called off.
    // During a fade the name is always played from its start.
    requested_ = {};
  } else {
    Play(name, 0.0f);
  }
}

void Animator::Play(std::string_view name, float normalizedTime) {
  // The jump waits for the next Advance, and a later request replaces it. Half of a 2 s clip is
  // stored as 1 s; an unknown name changes nothing.
  if (State* state = FindState(name)) requested_ = {state, normalizedTime * LengthOf(*state)};
}

bool Animator::IsIn(std::string_view state) const {
  // During a fade this is still the state being left. Before the first Advance, the first state
  // added answers, since that is where playing will begin.
  if (current_.state) return current_.state->name == state;
  return !states_.empty() && states_.front().name == state;
}

float Animator::normalizedTime() const {
  if (!current_.state || LengthOf(*current_.state) <= 0.0f) return 0.0f;
  // The time is not wrapped, so 3 s into a 2 s looping clip gives 1.5.
  return current_.time / LengthOf(*current_.state);
}

void Animator::OnHidden() {
  // When shown again it begins afresh from the first state, and parameters must be set anew.
  current_ = next_ = requested_ = {};
  parameters_.clear();
}

bool Animator::Holds(const Condition& condition) const {
  const float value = GetFloat(condition.parameter);
  switch (condition.test) {
    case Test::Equals:
      return value == condition.value;
    case Test::Greater:
      return value > condition.value;
    case Test::Less:
      return value < condition.value;
    case Test::Differs:
    case Test::Triggered:
      break;
  }
  // Differs and Triggered share this comparison; what sets a trigger apart is that Advance resets
  // it once its transition is taken.
  return value != condition.value;
}

const Animator::Transition* Animator::ChooseTransition() const {
  const auto open = [&](const Transition& transition) {
    // Exit time is a share of the current state's length: 0.9 of a 2 s clip opens the transition
    // at 1.8 s.
    return current_.time >= transition.exitTime * LengthOf(*current_.state) &&
           std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [&](const Condition& condition) { return Holds(condition); });
  };
  const State* heading = inTransition() ? next_.state : current_.state;
  for (const Transition& transition : anyState_) {
    // Skipping the state already being headed for keeps a condition that stays true from
    // restarting it each frame.
    if (transition.target != heading && open(transition)) return &transition;
  }
  // A running fade can be interrupted by the transitions from any state, but a state's own ones
  // wait until it ends.
  if (inTransition()) return nullptr;
  for (const Transition& transition : current_.state->transitions) {
    if (open(transition)) return &transition;
  }
  return nullptr;
}

void Animator::Begin(State& state, float fade, float time) {
  // An interrupted fade is completed at once, so the state it led to becomes the one to fade from
  // and the old one still gets its onExit.
  if (inTransition()) FinishFade();
  next_ = {&state, time};
  fadeLength_ = fade;
  fadeTime_ = 0.0f;
  // With no fade the old state's onExit comes before the new one's onEnter. With a fade onEnter
  // comes first, and onExit when the fade ends.
  if (fade <= 0.0f || !current_.state) FinishFade();
  // A hook may have hidden the object, which resets everything.
  if (current_.state) state.onEnter.Raise();
}

void Animator::FinishFade() {
  // The cursors move on before the event is raised, so a hook that asks for the state sees the new
  // one.
  State* left = std::exchange(current_, std::exchange(next_, {})).state;
  if (left) left->onExit.Raise();
}

void Animator::AdvanceCursor(Cursor& cursor, float seconds) {
  const State* state = cursor.state;
  if (!state) return;
  const float from = cursor.time;
  cursor.time += seconds * state->speed;
  // The time before and after the step bounds the cues to raise, so a long frame does not skip
  // those it passed over.
  if (state->clip) Mixer::RaiseCues(*state->clip, from, cursor.time, state->clip->wrap);
}

void Animator::Advance(float seconds) {
  if (states_.empty()) return;
  seconds *= speed;
  // The request is taken out before Begin, so that one made by a hook there is kept for the next
  // frame.
  if (const Cursor jump = std::exchange(requested_, {}); jump.state) {
    Begin(*jump.state, 0.0f, jump.time);
  } else if (!current_.state) {
    Begin(states_.front(), 0.0f, 0.0f);
  }
  if (!running() || !current_.state) return;

  if (const Transition* transition = ChooseTransition()) {
    for (const Condition& condition : transition->conditions) {
      // Triggers are spent before Begin, so one that an onEnter hook sets again survives.
      if (condition.test == Test::Triggered) ResetTrigger(condition.parameter);
    }
    Begin(*transition->target, transition->fade, 0.0f);
  }
  if (!running()) return;

  AdvanceCursor(current_, seconds);
  AdvanceCursor(next_, seconds);
  // The absolute value lets a fade end even when a negative speed plays the clips backwards.
  if (inTransition() && (fadeTime_ += std::abs(seconds)) >= fadeLength_) FinishFade();

  // The fade's length is above 0 here, as Begin completes shorter ones at once. At 0.1 s of a 0.4
  // s fade, the new state weighs 0.25 and the old one 0.75.
  const float share = inTransition() ? fadeTime_ / fadeLength_ : 0.0f;
  for (const auto& [cursor, weight] : {std::pair{current_, 1.0f - share}, {next_, share}}) {
    State* state = cursor.state;
    if (!state || !state->clip) continue;
    // A clip is added to the mixer when its state is first sampled, and the binding is reused from
    // then on.
    if (state->binding_ < 0) state->binding_ = mixer().Add(state->clip);
    mixer().Sample(object(), state->binding_, cursor.time, state->clip->wrap, weight);
  }
  // Both samples must be in before this, as they are blended into one pose.
  mixer().Apply();
}

}  // namespace engine
