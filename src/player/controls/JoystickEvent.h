#pragma once

#include "engine/ui/controls/Joystick.h"
#include "player/controls/StickSprint.h"

namespace game {

/// The sprint rules for a stick that reports its moves, where PlayerMovement polls one.
class JoystickEvent final : public StickSprint {
 public:
  static constexpr std::string_view kStickName = "Move_Turn_Joystick";
  /// The stick is at rest, or has not started a sprint.
  static inline bool joystickended = true;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void On_JoystickMove(const StickMove& move);
  void On_JoystickMoveEnd(const StickMove& move);
};

}  // namespace game
