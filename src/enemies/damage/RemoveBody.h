#pragma once

#include "foundation/Common.h"

namespace game {

/// Clears away a dead replacement after a while.
class RemoveBody final : public Component {
 public:
  float bodyStayTime = 15.0f;
  Handle<Object> GunPickup;  ///< Stays behind.

 private:
  void Start() override { startTime_ = time::Now(); }
  void PhysicsUpdate() override;

  float startTime_ = 0.0f;
};

/// Removes its object five seconds after it is enabled.
class RemoveRagdoll final : public Component {
 private:
  void OnEnable() override { object().Destroy(5.0f); }
};

}  // namespace game
