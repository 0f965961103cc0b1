#pragma once

#include "player/controls/StickSprint.h"

namespace game {

/// Walks the player by the keyboard's axes or the movement stick, and sprints at a full push.
class PlayerMovement final : public StickSprint {
 public:
  /// The stick is at rest, or has not started a sprint.
  static inline bool joystickended = true;

  /// This frame's input: x sideways, z forward.
  Vec3 movement;
  float speedX = 5.0f;
  float speedZ = 6.0f;
  /// The speed factor of the boost keys.
  float NOS = 1.0f;
  /// How far a held key counts as pushing the stick.
  float keyboardTilt = 1.0f;

  void On_JoystickMove();
  void On_JoystickMoveEnd();

 private:
  void Update() override;
  void Boost();
  void StopSprintShooting();

  Vec3 prevMov;
};

}  // namespace game
