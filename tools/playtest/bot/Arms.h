#pragma once

#include "playtest/bot/Gaze.h"
#include "playtest/bot/Keyboard.h"
#include "playtest/bot/Senses.h"

namespace playtest {

/// Works the weapons: picks one, aims, zooms, fires, reloads and throws. Call one action a frame.
class Arms {
 public:
  Arms(Keyboard& keys, Gaze& gaze) : keys_(keys), gaze_(gaze) {}

  /// How far the best weapon that is still loaded carries.
  static float Reach();
  /// How much is left for the weapon in hand, from 0 to 1.
  static float Stock();
  static bool HasRounds();

  /// `point` is an index into the target's aim points.
  void Engage(const Target& target, int point);
  /// Lobs a grenade; it goes on by itself until the grenade has left the hand.
  void Throw(Vec3 point);
  bool throwing() const { return lob_.has_value(); }
  void ContinueThrow();
  /// Between fights: lowers the sights, reloads, and takes the best weapon for that distance.
  void Rest(float nextDistance);

 private:
  /// True when it is in hand.
  bool Draw(float distance);
  void Zoom(bool wanted);

  Keyboard& keys_;
  Gaze& gaze_;
  float lastEngaged_ = -kInfinity;
  std::optional<Vec3> lob_;
  float lobEnds_ = 0.0f;
  int grenadesBefore_ = 0;
};

}  // namespace playtest
