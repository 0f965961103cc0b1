#pragma once

#include <string>
#include <vector>

#include "engine/input/Key.h"
#include "engine/math/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen in this frame. Positions are pixels from the bottom left.
struct Touch {
  int id = 0;  ///< The lowest that was free when it landed.
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 delta;  ///< Since the last frame.

  bool lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Right and Forward come from W, A, S, D and the arrows; the others from the on-screen stick.
enum class Axis { Right, Forward, Horizontal, Vertical };

/// What the player is doing in this frame. It is fed through InputQueue.h.
namespace input {

inline constexpr int kMaxTouches = 5;

/// In order of landing. Unless it is captured, the mouse is a finger while its left button is held.
const std::vector<Touch>& Touches();
const Touch* FindTouch(int id);
/// Whether any finger landed, or lifted, in this frame.
bool PointerPressed();
bool PointerReleased();
/// Where the mouse or a finger last was.
Vec2 PointerPosition();
/// Whether that was the mouse, and it is free to point at things.
bool MouseHovers();

bool KeyDown(Key key);
bool KeyHeld(Key key);
bool KeyUp(Key key);

/// From -1 to 1.
float GetAxis(Axis axis);
/// Holds a value until the next call. Keys win over it while they are held.
void SetAxis(Axis axis, float value);

/// Notches turned in this frame; positive is away from the player.
float Wheel();
/// The mouse's movement in this frame, in pixels with y up; also while captured.
Vec2 MouseDelta();

/// A captured mouse has no cursor and is no finger: only its movement and buttons are read.
void CapturePointer(bool captured);
bool PointerCaptured();

/// The text typed in this frame, with '\b' for each backspace.
const std::string& TypedText();
/// While text is being entered, letters, digits and the like do not count as keys.
void SetTextEntry(bool entering);
bool TextEntry();

}  // namespace input
}  // namespace engine
