#pragma once

#include "engine/animation/Clip.h"
#include "engine/physics/CharacterController.h"
#include "foundation/Common.h"

namespace game {

/// For components beside a CharacterMotor.
class MotorListener {
 public:
  virtual void OnJump() {}
  virtual void OnFall() {}
  virtual void OnLand() {}
  virtual void OnExternalVelocity() {}

 protected:
  ~MotorListener() = default;
};

/// Moves the character controller beside it: it walks, jumps, falls, slides down steep ground and
/// rides platforms. The view rig has one, though nothing steers it.
class CharacterMotor final : public Component, public ControllerListener {
 public:
  /// What a platform's motion does to one who jumps off it.
  enum class MovementTransferOnJump { None, InitTransfer, PermaTransfer, PermaLocked };

  struct CharacterMotorMovement {
    CollisionFlags collisionFlags;
    Vec3 velocity;
    /// Taken over from a platform.
    Vec3 frameVelocity;
    Vec3 hitPoint;
    Vec3 lastHitPoint{kInfinity, 0.0f, 0.0f};
  };

  struct CharacterMotorJumping {
    bool enabled = true;
    float baseHeight = 1.6f;
    float extraHeight = 1.6f;  ///< For holding the button.
    /// How far the jump leans towards the ground's normal.
    float perpAmount = 2.0f;
    float steepPerpAmount = 1.5f;
    bool jumping = false;
    bool holdingJumpButton = false;
    float lastStartTime = 0.0f;
    float lastButtonDownTime = -100.0f;
    Vec3 jumpDir = kUp;
  };

  struct CharacterMotorMovingPlatform {
    bool enabled = true;
    MovementTransferOnJump movementTransfer = MovementTransferOnJump::PermaTransfer;
    Handle<Object> hitPlatform;
    Handle<Object> activePlatform;
    Vec3 activeLocalPoint;
    Vec3 activeGlobalPoint;
    Quat activeLocalRotation;
    Quat activeGlobalRotation;
    Mat4 lastMatrix;
    Vec3 platformVelocity;
    bool newPlatform = false;
  };

  struct CharacterMotorSliding {
    bool enabled = true;
    float slidingSpeed = 15.0f;
    float sidewaysControl = 1.0f;
    float speedControl = 0.4f;
  };

  /// In world space, and no longer than 1.
  Vec3 inputMoveDirection;
  bool inputJump = false;
  bool canControl = true;
  /// Off steps once a frame.
  bool usePhysicsStep = true;

  float boostMults = 1.0f;
  float maxForwardSpeed = 5.0f;
  float maxSidewaysSpeed = 5.0f;
  float maxBackwardsSpeed = 5.0f;
  /// By degrees of climb.
  Curve<float> slopeSpeedMultiplier{{-90.0f, 1.0f}, {0.0f, 1.0f}, {90.0f, 0.0f}};
  float maxGroundAcceleration = 30.0f;
  float maxAirAcceleration = 20.0f;
  float gravity = 10.0f;
  float maxFallSpeed = 20.0f;

  CharacterMotorMovement movement;
  CharacterMotorJumping jumping;
  CharacterMotorMovingPlatform movingPlatform;
  CharacterMotorSliding sliding;

  void SetVelocity(Vec3 velocity);
  void SetControllable(bool controllable) { canControl = controllable; }
  bool IsGrounded() const { return grounded; }
  bool IsJumping() const { return jumping.jumping; }
  bool IsSliding() const { return grounded && sliding.enabled && TooSteep(); }
  bool IsTouchingCeiling() const { return movement.collisionFlags.above; }
  bool TooSteep() const;
  Vec3 GetDirection() const { return inputMoveDirection; }
  float CalculateJumpVerticalSpeed(float height) const {
    return std::sqrt(2.0f * height * gravity);
  }

 private:
  void Awake() override { controller = object().Require<CharacterController>(); }
  void PhysicsUpdate() override;
  void Update() override;
  void OnControllerHit(const ControllerHit& hit) override;

  void Step();
  Vec3 WantedVelocity() const;
  float MaxSpeedInDirection(Vec3 local) const;
  Vec3 Accelerate(Vec3 velocity) const;
  Vec3 Fall(Vec3 velocity);
  Vec3 TryJump(Vec3 velocity);
  void MeasureVelocity(Vec3 intended, Vec3 displacement);
  void UpdateGrounded(float pushDown);

  bool RidesPlatform() const;
  bool TakesPlatformVelocity() const;
  void MeasurePlatform();
  void MoveWithPlatform();
  void PickUpPlatform();
  void RememberPlaceOnPlatform();
  Routine SubtractNewPlatformVelocity();

  Handle<CharacterController> controller;
  bool grounded = true;
  Vec3 groundNormal;
  Vec3 lastGroundNormal;
};

}  // namespace game
