#pragma once

#include <string_view>

namespace engine {

/// Keys by their place on the keyboard, and the mouse's buttons. Escape is also the back key.
enum class Key {
  // clang-format off
  Backspace, Tab, Return, Escape, Space, Delete,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Up, Down, Right, Left, Home, End, PageUp, PageDown,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  RightShift, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
  MouseLeft, MouseRight, MouseMiddle,
  // clang-format on
};
inline constexpr int kKeyCount = static_cast<int>(Key::MouseMiddle) + 1;

/// The enumerator's name.
std::string_view KeyName(Key key);

}  // namespace engine
