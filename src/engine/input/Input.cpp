/*
 * Turns pushed input events into a picture of one frame. The Push functions only queue closures;
 * BeginFrame clears what lasts one frame, then runs the closures in order until one answers false.
 * That one stays at the front and is tried again next frame, with those behind it still waiting.
 * So a handler must change nothing before it answers false, or the retry would apply it twice. The
 * getters read the same shared state that the handlers write.
 */
#include "engine/input/Input.h"

#include <array>
#include <bitset>
#include <deque>
#include <functional>

#include "engine/input/InputQueue.h"

namespace engine::input {
namespace {

constexpr FingerSource kMouseFinger = -1;

/// Applies itself, or answers false when it has to wait for the next frame so that what came
/// before it can be seen.
using QueuedEvent = std::function<bool()>;

struct State {
  std::deque<QueuedEvent> queue;
  std::vector<Touch> touches;
  std::array<FingerSource, kMaxTouches> sources{};  ///< By touch id.
  std::bitset<kKeyCount> down, held, up;
  std::array<float, 4> axes{};
  Vec2 pointer;
  Vec2 mouse;
  Vec2 mouseDelta;
  float wheel = 0.0f;
  std::string typed;
  bool pointerIsMouse = false;
  bool captured = false;
  bool textEntry = false;
};

State state;

int IndexOf(Key key) { return static_cast<int>(key); }

// Still finds a touch that lifted in this frame, as BeginFrame removes those only at the next one.
// The pointer goes into the touches vector, so adding or erasing a touch invalidates it.
Touch* TouchOf(FingerSource source) {
  for (Touch& touch : state.touches) {
    if (state.sources[touch.id] == source) return &touch;
  }
  return nullptr;
}

void PointAt(FingerSource source, Vec2 position) {
  state.pointer = position;
  state.pointerIsMouse = source == kMouseFinger;
}

// A source that is already down is ignored; one that lifted in this frame waits until BeginFrame
// has removed the old touch.
bool Land(FingerSource source, Vec2 position) {
  if (const Touch* known = TouchOf(source)) return !known->lifted();
  // One landing to a frame, so that the selected object is always that of the touch that began.
  if (PointerPressed()) return false;
  // With ids 0 and 2 in use the new touch gets 1. When every id is taken the landing is dropped,
  // before the id could index past the end of sources.
  int id = 0;
  while (FindTouch(id)) ++id;
  if (id == kMaxTouches) return true;
  state.sources[id] = source;
  state.touches.push_back({id, TouchPhase::Began, position, {}});
  PointAt(source, position);
  return true;
}

// Several moves in one frame add up in delta. A finger that has just landed waits, so its first
// frame keeps the Began phase and the landing position.
bool Move(FingerSource source, Vec2 position) {
  Touch* touch = TouchOf(source);
  if (!touch || touch->lifted() || touch->position == position) return true;
  if (touch->phase == TouchPhase::Began) return false;
  touch->phase = TouchPhase::Moved;
  touch->delta += position - touch->position;
  touch->position = position;
  PointAt(source, position);
  return true;
}

bool Lift(FingerSource source, TouchPhase phase) {
  Touch* touch = TouchOf(source);
  if (!touch || touch->lifted()) return true;
  if (touch->phase == TouchPhase::Began) return false;
  touch->phase = phase;
  return true;
}

// Relies on the order of Key: Space to End spans Delete, digits, letters and arrows too, while
// Tab, Return and Escape come before it and still count as keys.
bool WritesText(Key key) { return key == Key::Backspace || (key >= Key::Space && key <= Key::End); }

bool PressKey(Key key) {
  const int index = IndexOf(key);
  if (state.up[index]) return false;
  if (key == Key::MouseLeft && !state.captured && !Land(kMouseFinger, state.mouse)) return false;
  // Past the last wait, so a retried press can't type it twice; before the held test, so key
  // repeat types it again.
  if (key == Key::Backspace) state.typed += '\b';
  if (state.held[index] || (state.textEntry && WritesText(key))) return true;
  state.down[index] = state.held[index] = true;
  return true;
}

// Press and release pushed together take two frames: down in the first, up in the second. A press
// swallowed by text entry does not set held, so its release gives no up.
bool ReleaseKey(Key key) {
  const int index = IndexOf(key);
  if (state.down[index]) return false;
  if (key == Key::MouseLeft && !Lift(kMouseFinger, TouchPhase::Ended)) return false;
  if (state.held[index]) state.up[index] = true;
  state.held[index] = false;
  return true;
}

bool MoveMouse(Vec2 position, Vec2 delta) {
  if (!state.captured) {
    if (!Move(kMouseFinger, position)) return false;
    state.mouse = position;
    // Move does this only for a finger that is down; hovering needs it too.
    PointAt(kMouseFinger, position);
  }
  state.mouseDelta += delta;
  return true;
}

bool ReleaseAll() {
  if (PointerPressed() || state.down.any()) return false;
  for (Touch& touch : state.touches) {
    if (!touch.lifted()) touch.phase = TouchPhase::Canceled;
  }
  state.up |= state.held;
  state.held.reset();
  return true;
}

float EitherHeld(Key a, Key b) { return KeyHeld(a) || KeyHeld(b) ? 1.0f : 0.0f; }

float KeyboardAxis(Axis axis) {
  if (axis == Axis::Right) return EitherHeld(Key::D, Key::Right) - EitherHeld(Key::A, Key::Left);
  if (axis == Axis::Forward) return EitherHeld(Key::W, Key::Up) - EitherHeld(Key::S, Key::Down);
  return 0.0f;
}

}  // namespace

void PushFingerDown(FingerSource finger, Vec2 position) {
  state.queue.emplace_back([=] { return Land(finger, position); });
}

void PushFingerMove(FingerSource finger, Vec2 position) {
  state.queue.emplace_back([=] { return Move(finger, position); });
}

void PushFingerUp(FingerSource finger) {
  state.queue.emplace_back([=] { return Lift(finger, TouchPhase::Ended); });
}

void PushKey(Key key, bool down) {
  state.queue.emplace_back([=] { return down ? PressKey(key) : ReleaseKey(key); });
}

void PushMouseMove(Vec2 position, Vec2 delta) {
  state.queue.emplace_back([=] { return MoveMouse(position, delta); });
}

void PushWheel(float notches) {
  state.queue.emplace_back([=] {
    state.wheel += notches;
    return true;
  });
}

void PushText(std::string_view text) {
  // The closure needs its own string: the characters behind the view may be gone by the next
  // frame.
  state.queue.emplace_back([text = std::string(text)] {
    state.typed += text;
    return true;
  });
}

void PushReleaseAll() { state.queue.emplace_back(ReleaseAll); }

void BeginFrame() {
  std::erase_if(state.touches, [](const Touch& touch) { return touch.lifted(); });
  for (Touch& touch : state.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = {};
  }
  state.down.reset();
  state.up.reset();
  state.mouseDelta = {};
  state.wheel = 0.0f;
  state.typed.clear();

  // Every phase is Stationary by now, so Lift cannot ask to wait and its answer can be dropped.
  if (state.captured) Lift(kMouseFinger, TouchPhase::Canceled);
  while (!state.queue.empty() && state.queue.front()()) state.queue.pop_front();
}

void Reset() { state = {}; }

const std::vector<Touch>& Touches() { return state.touches; }

const Touch* FindTouch(int id) {
  const auto found = std::ranges::find(state.touches, id, &Touch::id);
  return found == state.touches.end() ? nullptr : &*found;
}

bool PointerPressed() {
  return std::ranges::count(state.touches, TouchPhase::Began, &Touch::phase) > 0;
}

bool PointerReleased() {
  return std::ranges::count(state.touches, TouchPhase::Ended, &Touch::phase) > 0;
}

Vec2 PointerPosition() { return state.pointer; }
bool MouseHovers() { return state.pointerIsMouse && !state.captured; }

bool KeyDown(Key key) { return state.down[IndexOf(key)]; }
bool KeyHeld(Key key) { return state.held[IndexOf(key)]; }
bool KeyUp(Key key) { return state.up[IndexOf(key)]; }

float GetAxis(Axis axis) {
  const float keys = KeyboardAxis(axis);
  return keys != 0.0f ? keys : state.axes[static_cast<int>(axis)];
}

void SetAxis(Axis axis, float value) {
  state.axes[static_cast<int>(axis)] = Clamp(value, -1.0f, 1.0f);
}

float Wheel() { return state.wheel; }
Vec2 MouseDelta() { return state.mouseDelta; }
// Only sets the flag; a mouse finger that is down is canceled at the next BeginFrame.
void CapturePointer(bool captured) { state.captured = captured; }
bool PointerCaptured() { return state.captured; }
const std::string& TypedText() { return state.typed; }
void SetTextEntry(bool entering) { state.textEntry = entering; }
bool TextEntry() { return state.textEntry; }

}  // namespace engine::input
