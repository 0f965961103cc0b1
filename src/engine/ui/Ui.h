#pragma once

#include "engine/core/Object.h"

/// The interface as a whole. Its events are handled before any component updates, also at time
/// scale 0. Screen points are pixels from the bottom left.
namespace engine::ui {

/// The object of the control pressed last, already set when its handlers run. A press that finds
/// no usable control clears it. May be null.
Object* Selected();
void Select(Object* object);

/// Whether the touch with that id is over something that catches touches.
bool IsOverUi(int touchId);
/// The frontmost object that catches touches there. May be null.
Object* ObjectAt(Vec2 screenPoint);

/// Real seconds, which also pass while the game is held.
float Clock();

/// Hands this frame's input to the controls; the frame loop calls this after input::BeginFrame.
void Update(float realSeconds);
/// Forgets the fingers and the selection.
void Reset();

}  // namespace engine::ui
