#pragma once

#include <cstdint>
#include <string_view>

#include "engine/input/Key.h"
#include "engine/math/Vector.h"

/// The one way in for input: the window, tests, the bot and virtual fingers all push here. Events
/// take effect in order from the next frame on, and a press always lasts at least one frame.
/// Positions are pixels from the bottom left.
namespace engine::input {

/// Any number but -1 that tells this finger from the others that are down.
using FingerSource = std::int64_t;

void PushFingerDown(FingerSource finger, Vec2 position);
void PushFingerMove(FingerSource finger, Vec2 position);
void PushFingerUp(FingerSource finger);

/// Also for the mouse's buttons. Pressing a held key again repeats only a backspace.
void PushKey(Key key, bool down);
void PushMouseMove(Vec2 position, Vec2 delta);
void PushWheel(float notches);
void PushText(std::string_view text);
/// The window lost the focus: every key comes up, and every finger is cancelled.
void PushReleaseAll();

/// Takes this frame's events from the queue; the frame loop calls this first.
void BeginFrame();
/// Forgets everything.
void Reset();

}  // namespace engine::input
