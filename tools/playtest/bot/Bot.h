#pragma once

#include <cstdint>

#include "playtest/Session.h"
#include "playtest/bot/Arms.h"
#include "playtest/bot/Planner.h"

namespace playtest {

/// Plays one mission. It reads the world, but acts only through the keys, the mouse and touches.
class Bot {
 public:
  struct Temper {
    std::uint64_t seed = 1;
    Loss playsFor = Loss::None;
    int revives = 2;  ///< How many offers it accepts.
  };

  Bot(Session& session, const Temper& temper);

  /// Acts, and runs a frame; several when it has a button to tap.
  void Step();
  /// Takes its fingers off the keys.
  void LetGo() { keys_.ReleaseAll(); }

  const Errand& errand() const { return errand_; }
  const Legs& legs() const { return legs_; }
  int revives() const { return revives_; }

 private:
  /// True while something is in the way of play.
  bool AnswerDialogs();
  void UseEquipment();
  void Think();
  void FollowTrainingHints();
  bool WorthShooting(const Target& target, float distance) const;
  void PickTarget();
  void Act();

  Session& session_;
  Temper temper_;
  RandomStream luck_;
  Keyboard keys_;
  Gaze gaze_;
  Arms arms_{keys_, gaze_};
  Legs legs_{keys_};
  Planner planner_;

  Survey survey_;
  Errand errand_;
  std::optional<Target> target_;
  int aimPoint_ = 0;
  float thinkAt_ = 0.0f;
  float reactsAt_ = 0.0f;
  /// When the target last lost health, and how much it has.
  float hurtAt_ = 0.0f;
  float targetHealth_ = 0.0f;
  float nextGrenadeAt_ = 0.0f;
  int revives_ = 0;
};

/// Deals with the full-screen ad that is up, if any: it sits a rewarded one out, and closes others.
bool SitThroughAd(Session& session);

}  // namespace playtest
