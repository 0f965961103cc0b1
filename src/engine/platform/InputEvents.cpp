/*
 * Translates SDL's events into calls on the input queue. PushInputEvent chooses by event type and
 * leaves keys, buttons and fingers to a helper each. SDL measures down from the top, while the
 * queue gets positions in pixels measured up from the bottom, so each path flips y. Fingers arrive
 * as fractions of the window and the mouse in points, which is why they are scaled differently.
 */
#include "engine/platform/InputEvents.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/input/InputQueue.h"

namespace engine {
namespace {

/// Keys that follow each other in both numberings.
struct KeyRun {
  SDL_Scancode code = SDL_SCANCODE_UNKNOWN;
  Key key{};
  int count = 1;
};

// SDL numbers 0 after 9, so Digit0 cannot join the run of the other digits. Reordering Key inside
// a run would send the wrong keys.
constexpr KeyRun kKeyRuns[] = {
    {SDL_SCANCODE_A, Key::A, 26},
    {SDL_SCANCODE_1, Key::Digit1, 9},
    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_F1, Key::F1, 12},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_KP_ENTER, Key::Return},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
};

// Goes by the key's place on the board, not its letter, so the layout does not matter. The third
// code of the first run has offset 2 and gives the key two after Key::A. The runs do not overlap,
// so at most one matches, and a code outside them sends nothing.
void PushKey(SDL_Scancode code, bool down) {
  for (const KeyRun& run : kKeyRuns) {
    const int offset = code - run.code;
    if (offset < 0 || offset >= run.count) continue;
    input::PushKey(static_cast<Key>(static_cast<int>(run.key) + offset), down);
  }
}

void PushButton(Uint8 button, bool down) {
  if (button == SDL_BUTTON_LEFT) input::PushKey(Key::MouseLeft, down);
  if (button == SDL_BUTTON_RIGHT) input::PushKey(Key::MouseRight, down);
  if (button == SDL_BUTTON_MIDDLE) input::PushKey(Key::MouseMiddle, down);
}

void PushFinger(const SDL_TouchFingerEvent& finger) {
  // A laptop's touch pad reports fingers too, but they point at nothing on the screen.
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // On a 1280 by 720 screen, a finger at (0.25, 0.25) lands at (320, 540).
  const Vec2 position = Vec2(finger.x, 1.0f - finger.y) * app::ScreenSize();
  if (finger.type == SDL_FINGERDOWN) input::PushFingerDown(finger.fingerId, position);
  if (finger.type == SDL_FINGERMOTION) input::PushFingerMove(finger.fingerId, position);
  if (finger.type == SDL_FINGERUP) input::PushFingerUp(finger.fingerId);
}

}  // namespace

void PushInputEvent(const SDL_Event& event, float pixelsPerPoint) {
  const auto pixel = [&](int x, int y) {
    // The half aims at the middle of a point. With a height of 720 and one pixel a point, the top
    // left point (0, 0) becomes (0.5, 719.5).
    return Vec2(0.0f, app::ScreenSize().y) + Vec2(x + 0.5f, -y - 0.5f) * pixelsPerPoint;
  };
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return PushFinger(event.tfinger);
    case SDL_MOUSEMOTION:
      // The position is in pixels, but the movement stays in SDL's units, with y turned upward.
      return input::PushMouseMove(pixel(event.motion.x, event.motion.y),
                                  Vec2(event.motion.xrel, -event.motion.yrel));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Moves the pointer first, so that the click counts where it happened even if no motion
      // event led there.
      input::PushMouseMove(pixel(event.button.x, event.button.y), {});
      return PushButton(event.button.button, event.type == SDL_MOUSEBUTTONDOWN);
    case SDL_MOUSEWHEEL:
      // Keeps the fractions that smooth wheels and touch pads report.
      return input::PushWheel(event.wheel.preciseY);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return PushKey(event.key.keysym.scancode, event.type == SDL_KEYDOWN);
    case SDL_TEXTINPUT:
      return input::PushText(event.text.text);
    default:
      return;
  }
}

}  // namespace engine
