/*
 * Moves the player's rigid body in two loops. The physics step reads input, settles falls, sprint
 * and speed, probes the ground, then pushes the body toward the wanted velocity and adds gravity
 * itself. The frame update changes stance and lean and starts or ends jumps. The loops meet in
 * shared flags, above all grounded: FindGround writes it late in a step, and UpdateJump and the
 * next TrackFall read it.
 */
#include "player/body/FPSRigidBodyWalker.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "foundation/Layers.h"
#include "player/MissionStatus.h"
#include "player/body/Footsteps.h"
#include "player/camera/CameraKick.h"
#include "player/camera/SmoothMouseLook.h"
#include "player/character/FPSPlayer.h"
#include "player/controls/InputControl.h"

namespace game {

namespace {

constexpr float kProbeAhead = 0.4f;
constexpr float kBlockedLerpSpeed = 128.0f;
constexpr float kHardLanding = 2.0f;  ///< Metres of fall.
constexpr float kShortestJump = 0.05f;
constexpr float kSteepestPlatform = 70.0f;

}  // namespace

void FPSRigidBodyWalker::Awake() {
  capsule = object().Require<CapsuleCollider>();
  body = object().Require<RigidBody>();
}

void FPSRigidBodyWalker::Start() {
  body->SetFreezeRotation();
  body->useGravity = false;

  uprightHeight = capsule->height() + playerHeightMod;
  capsule->SetHeight(uprightHeight);
  capsule->SetRadius(uprightHeight * 0.25f);
  leanDistance = uprightHeight * 0.375f;
  // With playerHeightMod 0 and the default crouch share, the standing height is 2.2, the crouching
  // capsule 2.2 * 0.5 * 1.25 = 1.375 and the standing eye height 0.924.
  const float standingHeight = playerHeightMod + 2.2f;
  crouchingCapsuleHeight = standingHeight * crouchHeightPercentage * 1.25f;
  standingCamHeight = standingHeight * 0.42f;
  midPos = standingCamHeight;
  // Scales the jump by uprightHeight over the capsule's original height: a capsule of 2.0 raised
  // by 0.5 turns 3 into 3 / 0.8 = 3.75.
  jumpSpeed /= 1.0f - playerHeightMod / uprightHeight;

  for (float* share : {&backwardSpeedPercentage, &crouchSpeedPercentage, &proneSpeedPercentage,
                       &strafeSpeedPercentage, &zoomSpeedPercentage}) {
    *share = Clamp01(*share);
  }
  staminaForSprintAmt = staminaForSprint;
  fallStartLevel = object().position().y;
}

void FPSRigidBodyWalker::PhysicsUpdate() {
  if (!status::Begun()) return;
  ReadInput();
  hideWeapon = (holdingBreath && lowerGunForSwim) || (climbing && lowerGunForClimb) ||
               (holdingObject && lowerGunForHold);
  TrackFall();
  UpdateSprint();
  UpdateSpeed();
  FindGround();
  if (CameraObj) object().SetEulerAngles({0.0f, Yaw(CameraObj->forward()), 0.0f});
  if (grounded || climbing) Drive();
  if (!climbing) body->AddForce(kDown * gravity, ForceMode::Acceleration);
}

void FPSRigidBodyWalker::Update() {
  if (time::Scale() <= 0.0f || status::WalkingLocked() || status::HeldByReviveOffer()) return;
  UpdateStance();
  UpdateLean();
  moving = std::abs(inputY) > 0.15f || std::abs(inputX) > 0.15f;
  proneMove = prone && moving;
  if (grounded) UpdateJump();
}

void FPSRigidBodyWalker::ReadInput() {
  const InputControl& input = controls();
  float forwardLerpSpeed = InputLerpSpeed;
  if (BlockedAhead()) {
    inputY = std::min(input.moveY, 0.0f);
    forwardLerpSpeed = kBlockedLerpSpeed;
  } else if (sprintActive) {
    inputY = inputYSmoothed = 1.0f;
  } else {
    inputY = input.moveY;
  }
  inputX = input.moveX;
  inputXSmoothed = Lerp(inputXSmoothed, inputX, InputLerpSpeed * time::Delta());
  inputYSmoothed = Lerp(inputYSmoothed, inputY, forwardLerpSpeed * time::Delta());
}

bool FPSRigidBodyWalker::BlockedAhead() const {
  const Vec3 centre = object().position();
  const Vec3 reach = kUp * (capsule->height() * 0.2f);
  const auto hit = physics::CapsuleCast(centre - reach, centre + reach, capsule->radius() * 0.9f,
                                        object().forward(), kProbeAhead, clipMask);
  // On the ground or a ladder only things with a rigid body block; a static wall counts only in
  // mid-air.
  return hit && (hit->body() || (!grounded && !climbing));
}

void FPSRigidBodyWalker::TrackFall() {
  const float height = object().position().y;
  if (grounded || climbing) {
    if (falling) Land();
    return;
  }
  // The first airborne step fixes the reference height. Rising after a jump makes fallingDistance
  // negative, and landing at the take-off level makes the fall close to zero.
  if (!falling) {
    falling = true;
    airTime = time::Now();
    fallStartLevel = height;
  }
  fallingDistance = fallStartLevel - height;
}

void FPSRigidBodyWalker::Land() {
  const float fallen = fallStartLevel - object().position().y;
  falling = false;
  fallingDistance = 0.0f;
  landStartTime = time::Now();
  if (fallen > kHardLanding) {
    eye().Require<CameraKick>().PlayClip("CameraLand");
    if (!jumping) PlayEffectAt(landfx, eye().position());
  }
  // The whole fall counts, not just the part past the threshold: with the defaults 6 metres cost
  // 12 points and 5 metres cost nothing.
  if (fallen > fallDamageThreshold) CalculateFallingDamage(fallen);
}

void FPSRigidBodyWalker::CalculateFallingDamage(float distance) {
  player().ApplyDamage(distance * fallDamageMultiplier, true);
}

void FPSRigidBodyWalker::FindGround() {
  // A passenger stands on his vehicle, however far the road drops.
  if (body->freezePosition()) {
    grounded = true;
    return;
  }
  const Vec3 centre = object().position();
  // From the centre of a 2.0 capsule the sphere's lowest point reaches 0.75 + 0.45 = 1.2, a little
  // below the feet at 1.0. The upright height serves in a crouch too, because the feet do not
  // move.
  const auto underFoot = physics::SphereCast(centre, capsule->radius() * 0.9f, kDown,
                                             uprightHeight * 0.375f, clipMask);
  // Just after take-off the sphere may still touch the ground; this keeps the body airborne until
  // TrackFall has noted the fall.
  const bool takingOff = jumping && body->velocity().y > 1.0f && !falling;
  grounded = underFoot && !takingOff;
  if (!underFoot) return;

  if (Footsteps* footsteps = object().Get<Footsteps>()) {
    footsteps->materialType = underFoot->object().tag();
    landfx = footsteps->LandingSound();
  }
  // A second ray keeps the side of a stone from counting as a cliff.
  const auto steepAt = [&](Vec3 origin) {
    const auto hit = physics::Raycast(origin, kDown, uprightHeight * 1.3f, clipMask);
    return hit && Angle(hit->normal, kUp) > slopeLimit;
  };
  rayTooSteep = steepAt(centre) && steepAt(centre + object().forward() * 0.2f);
}

void FPSRigidBodyWalker::Drive() {
  const bool diagonal = std::abs(inputXSmoothed) > 0.5f && std::abs(inputYSmoothed) > 0.5f;
  const float scale =
      (diagonal ? diagonalStrafeAmt : 1.0f) * speed * zoomSpeedAmt * crouchSpeedAmt * proneSpeedAmt;
  const Vec3 wanted = object().TransformDirection(
      Vec3(inputXSmoothed * speedAmtX, 0.0f, inputYSmoothed * speedAmtY) * scale);

  const Vec3 velocity = body->velocity();
  // The clamp spreads large changes over several steps: from rest toward a wanted 9 along one
  // axis, the first step adds 5 and the next 4. Vertical speed is left alone unless climbing.
  const Vec3 change{Clamp(wanted.x - velocity.x, -maxVelocityChange, maxVelocityChange),
                    climbing ? ClimbingSpeed() - velocity.y : 0.0f,
                    Clamp(wanted.z - velocity.z, -maxVelocityChange, maxVelocityChange)};
  body->AddForce(change, ForceMode::VelocityChange);
}

float FPSRigidBodyWalker::ClimbingSpeed() {
  const InputControl& input = controls();
  if (input.moveY > 0.1f) {
    const float pitch = player().MouseLookComponent->inputY;
    // Looking up climbs faster and looking down reverses: at climbSpeed 4 a pitch of 24 gives 3,
    // level gives 1 and -60 gives -4.
    return Clamp(climbSpeed * pitch / 48.0f + 1.0f, -climbSpeed, climbSpeed);
  }
  if (!input.jumpHold && !input.crouchHold) return 0.0f;
  // Writing inputY makes climbing by jump or crouch read as forward or backward input until
  // ReadInput sets it anew. Jump wins when both are held.
  inputY = input.jumpHold ? 1.0f : -1.0f;
  return inputY * 0.75f * climbSpeed;
}

void FPSRigidBodyWalker::StopClimbing() {
  climbing = false;
  noClimbingSfx = false;
  landStartTime = time::Now();
}

void FPSRigidBodyWalker::UpdateJump() {
  const float now = time::Now();
  CameraKick& camera = eye().Require<CameraKick>();
  if (jumping) {
    // Ground contact in the first 0.05 seconds still belongs to the take-off and does not end the
    // jump.
    if (now <= jumpTimer + kShortestJump) return;
    jumping = false;
    landStartTime = now;
    camera.PlayClip("CameraLand");
    PlayEffectAt(landfx, eye().position(), 0.7f);
  }

  const bool able = !crouched && !prone && !climbing && !rayTooSteep;
  if (!controls().jumpPress || !able || now <= landStartTime + antiBunnyHopFactor) return;
  jumping = true;
  jumpTimer = now;
  camera.PlayClip("CameraJump");
  PlayEffectAt(player().jumpfx, eye().position(), 0.6f);
  // The speed for a rise of jumpSpeed against gravity, v = sqrt(2gh): 3 and 15 give about 9.5. Old
  // vertical speed is dropped first, so it cannot add to the jump.
  body->SetVelocity(Flat(body->velocity()) + kUp * std::sqrt(2.0f * jumpSpeed * gravity));
}

void FPSRigidBodyWalker::OnCollisionStay(const Collision& collision) {
  if (parentState || collision.other.object().layer() != layers::kMovingPlatform) return;
  for (const ContactPoint& contact : collision.contacts) {
    // Only standing on a platform attaches the body: the contact must lie below the centre and not
    // be too steep, so brushing against its side does nothing.
    if (contact.point.y < object().position().y && Angle(contact.normal, kUp) < kSteepestPlatform) {
      object().SetParent(&collision.other.object());
      parentState = true;
      return;
    }
  }
}

void FPSRigidBodyWalker::OnCollisionExit(const Collision& collision) {
  if (!parentState || object().parent() != &collision.other.object()) return;
  object().SetParent(mainObj.get());
  parentState = false;
}

}  // namespace game
