#pragma once

#include <functional>

#include "playtest/Session.h"

namespace playtest {

/// A player's hand on the menus: each touch waits for what it opens, and ads are sat through on
/// the way. It only touches what can be touched, so a wrong guess costs nothing.
class Fingers {
 public:
  explicit Fingers(Session& session) : session_(session) {}

  void Settle(float seconds);
  bool Await(const std::function<bool()>& condition, float seconds);
  bool Tap(std::string_view path);
  bool Tap(Object& control);
  /// Taps what is on a strip, stepping the strip along by its buttons until it is in view.
  bool Reach(std::string_view path, std::string_view previous, std::string_view next);
  bool TapWhenReady(std::string_view path, float seconds);
  void Back();

  /// Runs between frames, such as to answer a popup.
  std::function<void()> betweenFrames;

 private:
  void Frame();

  Session& session_;
  bool between_ = false;
};

}  // namespace playtest
