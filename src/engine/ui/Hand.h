#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/input/InputQueue.h"

namespace engine {

/// Works the interface through the input queue, as a player would; for tests and the bot.
///
/// A control is named by its object, or by a path whose pieces may skip levels: "Shop/Buy" is a
/// shown "Buy" anywhere below a "Shop". An action that a player could not carry out (the control
/// is missing, covered, off the screen or not usable) logs the reason as an error and gives false.
class Hand {
 public:
  /// `step` runs one frame. Each hand is one finger, so use several for several at once.
  explicit Hand(std::function<void()> step);

  /// The first match that can be touched, or else the first. Null when nothing shown matches.
  static Object* Find(std::string_view path);
  /// Why it cannot be tapped where it is now; empty when it can.
  static std::string Obstacle(std::string_view path);
  static bool CanTap(std::string_view path) { return Obstacle(path).empty(); }

  /// These scroll the control into view first.
  bool Tap(std::string_view path);
  bool Tap(Object& control);
  bool Press(std::string_view path);
  bool Press(Object& control);
  /// By some screen pixels, from the control's middle.
  bool Drag(std::string_view path, Vec2 offset, int frames = 8);
  /// Drags a slider to a share of its track.
  bool Slide(std::string_view path, float share);
  /// Picks an entry of a dropdown.
  bool Choose(std::string_view path, int index);
  /// Replaces an input field's text, and presses Return.
  bool Type(std::string_view path, std::string_view text);

  // At screen points, whatever is there. Each step takes one frame.
  void PressAt(Vec2 point);
  void MoveTo(Vec2 point, int frames = 1);
  void Release();
  void TapAt(Vec2 point);
  /// Down and up again.
  void Hit(Key key);

  Vec2 position() const { return position_; }

 private:
  void ScrollTo(Object& control);

  std::function<void()> step_;
  input::FingerSource finger_;
  Vec2 position_;
};

}  // namespace engine
