#pragma once

#include <functional>

#include "playtest/Session.h"

namespace playtest {

/// A player's hand on the menus: each touch waits for what it opens, and ads are sat through on
/// the way. Tap only touches what can be touched, so a wrong guess costs nothing.
class Fingers {
 public:
  explicit Fingers(Session& session) : session_(session) {}

  void Settle(float seconds);
  bool Await(const std::function<bool()>& condition, float seconds);
  bool Tap(std::string_view path);
  /// Taps it as a player would, scrolling it into view; what cannot be tapped is logged as an
  /// error, for a run that must reach every control it names.
  bool MustTap(std::string_view path);
  bool Tap(Object& control);
  /// Taps what is on a strip, stepping the strip along by its buttons until it is in view.
  bool Reach(std::string_view path, std::string_view previous, std::string_view next);
  bool TapWhenReady(std::string_view path, float seconds);
  void Back();

  /// Runs between frames, such as to answer a popup.
  std::function<void()> betweenFrames;

 private:
  void Frame();
  /// The count of frames that `seconds` from now reaches.
  long long FramesIn(float seconds) const;

  Session& session_;
  /// Frames stepped outside ads. Waits count these rather than the real clock, which stands still
  /// while a screen holds the game, and so also while an ad shows.
  long long frames_ = 0;
  bool between_ = false;
};

}  // namespace playtest
