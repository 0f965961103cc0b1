#pragma once

#include "engine/physics/Contacts.h"
#include "player/RigPart.h"
#include "player/Sounds.h"

namespace engine {
class RigidBody;
}  // namespace engine

namespace game {

/// The player's physical body: ground, gravity, falls, jumps, stances and the drive of a sprint.
/// Plain walking is PlayerMovement's.
class FPSRigidBodyWalker final : public RigPart, public ContactListener {
 public:
  /// The parent to return to after riding a platform.
  Handle<Object> mainObj;
  /// The body takes this object's heading.
  Handle<Object> CameraObj;
  /// The upper body, which enemies aim at.
  Handle<Object> leanObj;
  /// What counts as ground or as an obstacle.
  LayerMask clipMask = 0;
  /// Added to the capsule's height.
  float playerHeightMod = 0.0f;
  float crouchHeightPercentage = 0.5f;
  float camDampSpeed = 0.1f;

  float walkSpeed = 4.0f;
  float sprintSpeed = 9.0f;
  float climbSpeed = 4.0f;
  float jumpSpeed = 3.0f;  ///< The height of a jump.
  float gravity = 15.0f;
  float maxVelocityChange = 5.0f;
  float slopeLimit = 50.0f;
  float InputLerpSpeed = 3.0f;
  float diagonalStrafeAmt = 0.7071f;
  float backwardSpeedPercentage = 0.6f;
  float crouchSpeedPercentage = 0.35f;
  float proneSpeedPercentage = 0.45f;
  float strafeSpeedPercentage = 0.8f;
  float zoomSpeedPercentage = 0.6f;
  float antiBunnyHopFactor = 0.35f;  ///< Seconds from a landing to the next jump.
  float fallDamageThreshold = 5.5f;
  float fallDamageMultiplier = 2.0f;

  bool limitedSprint = true;
  /// Stamina comes back all at once after `sprintRegenTime`, rather than little by little.
  bool sprintRegenWait = true;
  float sprintRegenTime = 3.0f;
  float staminaForSprint = 5.0f;  ///< Seconds.
  bool allowProne = true;
  bool allowLeaning = true;
  bool lowerGunForClimb = true;
  bool lowerGunForSwim = true;
  bool lowerGunForHold = true;

  // The state that the rest of the rig reads.
  float inputX = 0.0f;
  float inputY = 0.0f;
  bool moving = false;
  bool grounded = false;
  bool jumping = false;
  float airTime = 0.0f;  ///< When the body last left the ground.
  float landStartTime = 0.0f;
  float fallingDistance = 0.0f;
  /// A sprint is asked for; `canRun` says that it is under way.
  bool sprintActive = false;
  bool canRun = false;
  /// No sprint until the stick has been eased.
  bool cancelSprint = false;
  float sprintStopTime = 0.0f;
  float staminaForSprintAmt = 0.0f;
  bool zoomSpeed = false;
  bool crouched = false;
  bool prone = false;
  bool proneMove = false;
  float leanAmt = 0.0f;
  float leanPos = 0.0f;
  /// The eye's height above the body's centre: as wanted now, and when standing.
  float midPos = 0.9f;
  float standingCamHeight = 0.9f;
  bool climbing = false;
  bool noClimbingSfx = false;
  bool holdingObject = false;
  bool hideWeapon = false;
  bool inWater = false;
  bool holdingBreath = false;
  bool drowning = false;
  bool parentState = false;  ///< Riding a platform.
  Handle<CapsuleCollider> capsule;
  Handle<RigidBody> body;

  /// The greater of the two inputs, and their sum; neither exceeds 1.
  float inputSpeed() const { return std::max(std::abs(inputX), std::abs(inputY)); }
  float totalAxes() const { return Clamp01(std::abs(inputX) + std::abs(inputY)); }
  /// Lets go of a ladder or ledge.
  void StopClimbing();

  int priority() const override { return order::kBody; }

 private:
  void Awake() override;
  void Start() override;
  void PhysicsUpdate() override;
  void Update() override;
  void OnCollisionStay(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;

  void ReadInput();
  bool BlockedAhead() const;
  void TrackFall();
  void Land();
  void CalculateFallingDamage(float distance);
  void FindGround();
  void Drive();
  float ClimbingSpeed();
  void UpdateJump();

  bool SprintMustStop() const;
  void UpdateSprint();
  void UpdateStamina();
  void UpdateSpeed();

  void UpdateStance();
  void UpdateLean();
  void SetCapsuleHeight(float height);
  bool HasHeadroom() const;

  float inputXSmoothed = 0.0f;
  float inputYSmoothed = 0.0f;
  float speed = 0.0f;
  float speedAmtX = 1.0f;
  float speedAmtY = 1.0f;
  float zoomSpeedAmt = 1.0f;
  float crouchSpeedAmt = 1.0f;
  float proneSpeedAmt = 1.0f;
  float uprightHeight = 2.0f;
  float crouchingCapsuleHeight = 1.25f;
  float leanDistance = 0.75f;
  float leanVel = 0.0f;
  bool rayTooSteep = false;
  bool falling = false;
  float fallStartLevel = 0.0f;
  float jumpTimer = 0.0f;
  Sound landfx;
};

}  // namespace game
