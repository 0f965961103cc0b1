#pragma once

#include "player/RigPart.h"

namespace game {

/// What a movement stick does to the body and the weapon, however the stick is read.
class StickSprint : public RigPart {
 public:
  int priority() const override { return order::kMovement; }

 protected:
  void MarkMoving();
  void AskForSprint(bool sprint);
  void MarkAtRest();
};

}  // namespace game
