#pragma once

union SDL_Event;

namespace engine {

/// Passes a finger, mouse, key or text event on to the input queue, and ignores any other.
void PushInputEvent(const SDL_Event& event, float pixelsPerPoint);

}  // namespace engine
