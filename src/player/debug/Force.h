#pragma once

#include "engine/physics/Pointing.h"
#include "foundation/Common.h"

namespace engine {
class RigidBody;
}

namespace game {

/// A prop that is knocked away, and starts to fall, when it is tapped.
class Force final : public Component, public PointerPressable {
 public:
  static constexpr float kPush = -600.0f;  ///< Along its own forward axis.

  Handle<RigidBody> rigidbody;

 private:
  void Start() override;
  void OnPointerPress() override;
};

/// The settings of an aim assist that nothing reads yet.
class autoAim final : public Component {
 public:
  Handle<Object> target;
  float speed = 5.0f;
  float timeCounter = 2.0f;
  Handle<Object> movTarget;
};

/// Keeps its object upright and facing away from the heading of the grenade camera.
class ChildRotationLock final : public Component {
 public:
  static constexpr std::string_view kTargetTag = "grenadeCam";

  Handle<Object> target;

 private:
  void Awake() override;
  void Update() override;
};

}  // namespace game
