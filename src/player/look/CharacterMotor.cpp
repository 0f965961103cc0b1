/*
 * Steps a character's velocity and position, once per physics step or once per frame as
 * usePhysicsStep chooses. Each step chains Accelerate, Fall and TryJump into an intended velocity,
 * moves the controller by it, then derives the stored velocity from the distance really covered.
 * During that move OnControllerHit collects the ground normal and the platform, which decide
 * afterwards whether the character is grounded. The grounded flag and movement.velocity carry over
 * from step to step.
 */
#include "player/look/CharacterMotor.h"

namespace game {

namespace {

constexpr float kNoPress = -100.0f;
constexpr float kJumpGrace = 0.2f;
constexpr float kLeastUpright = 0.01f;

}  // namespace

void CharacterMotor::SetVelocity(Vec3 velocity) {
  // Grounded steps cut upward speed to zero, so a launch needs this cleared first.
  grounded = false;
  movement.velocity = velocity;
  movement.frameVelocity = kZero;
  object().Send(&MotorListener::OnExternalVelocity);
}

bool CharacterMotor::TooSteep() const {
  return groundNormal.y <= std::cos(controller->slopeLimit * kDegToRad);
}

void CharacterMotor::PhysicsUpdate() {
  if (movingPlatform.enabled) MeasurePlatform();
  if (usePhysicsStep) Step();
}

void CharacterMotor::Update() {
  if (!usePhysicsStep) Step();
}

void CharacterMotor::Step() {
  // MeasureVelocity divides by the frame time, so a step of no length must end here.
  if (!controller->running() || time::Delta() <= 0.0f) return;
  if (!canControl) inputMoveDirection = kZero;
  // Fall must run before TryJump, since it stamps the button press that TryJump tests.
  const Vec3 velocity = TryJump(Fall(Accelerate(movement.velocity)));
  if (RidesPlatform()) MoveWithPlatform();

  // Pressing down keeps the character from bouncing down slopes and steps.
  const Vec3 from = object().position();
  const Vec3 offset = velocity * time::Delta();
  const float pushDown = grounded ? std::max(controller->stepOffset, Length(Flat(offset))) : 0.0f;
  // OnControllerHit fills this and the normal again during Move, so the last step's ground has to
  // go first.
  movingPlatform.hitPlatform = nullptr;
  groundNormal = kZero;
  movement.collisionFlags = controller->Move(offset + kDown * pushDown);
  movement.lastHitPoint = movement.hitPoint;
  lastGroundNormal = groundNormal;

  // Comes before UpdateGrounded, whose landing routine reads the newPlatform flag set here.
  PickUpPlatform();
  MeasureVelocity(velocity, object().position() - from);
  UpdateGrounded(pushDown);
  if (RidesPlatform()) RememberPlaceOnPlatform();
}

Vec3 CharacterMotor::WantedVelocity() const {
  if (IsSliding()) {
    const Vec3 downhill = Normalized(Flat(groundNormal));
    const Vec3 along = Project(inputMoveDirection, downhill);
    const Vec3 across = inputMoveDirection - along;
    // With the defaults, full input downhill gives (1 + 0.4) * 15 = 21, and uphill 0.6 * 15 = 9.
    return (downhill + along * sliding.speedControl + across * sliding.sidewaysControl) *
           sliding.slidingSpeed;
  }
  const Vec3 local = object().InverseTransformDirection(inputMoveDirection);
  float speed = MaxSpeedInDirection(local);
  if (grounded) {
    const float climb = std::asin(Clamp(Normalized(movement.velocity).y, -1.0f, 1.0f)) * kRadToDeg;
    speed *= slopeSpeedMultiplier.Evaluate(climb);
  }
  return object().TransformDirection(local * speed);
}

// The top speeds in all directions form an ellipse.
float CharacterMotor::MaxSpeedInDirection(Vec3 local) const {
  if (local == kZero) return 0.0f;
  const float lengthwise = local.z > 0.0f ? maxForwardSpeed : maxBackwardsSpeed;
  const float stretch = lengthwise * boostMults / maxSidewaysSpeed * boostMults;
  const Vec3 unit = Normalized(Vec3(local.x, 0.0f, local.z / stretch));
  return Length(Vec3(unit.x, 0.0f, unit.z * stretch)) * maxSidewaysSpeed * boostMults;
}

Vec3 CharacterMotor::Accelerate(Vec3 velocity) const {
  Vec3 wanted = WantedVelocity();
  if (movingPlatform.enabled &&
      movingPlatform.movementTransfer == MovementTransferOnJump::PermaTransfer) {
    // Counts the platform's speed as wanted, or the character would brake it away in the air.
    wanted = Flat(wanted + movement.frameVelocity);
  }
  if (grounded) {
    wanted = Normalized(Cross(Cross(kUp, wanted), groundNormal)) * Length(wanted);
  } else {
    // Keeps the acceleration limit for level motion; Fall takes the vertical speed from
    // movement.velocity again.
    velocity.y = 0.0f;
  }

  const float most = (grounded ? maxGroundAcceleration : maxAirAcceleration) * time::Delta();
  if (grounded || canControl) velocity = MoveTowards(velocity, wanted, most);
  if (grounded) velocity.y = std::min(velocity.y, 0.0f);
  return velocity;
}

Vec3 CharacterMotor::Fall(Vec3 velocity) {
  if (!inputJump || !canControl) {
    jumping.holdingJumpButton = false;
    jumping.lastButtonDownTime = kNoPress;
  } else if (jumping.lastButtonDownTime < 0.0f) {
    // A held button keeps its first stamp, so holding it through a long fall does not cause a jump
    // on landing.
    jumping.lastButtonDownTime = time::Now();
  }

  const float pull = gravity * time::Delta();
  if (grounded) return {velocity.x, std::min(velocity.y, 0.0f) - pull, velocity.z};

  // In the air gravity counts twice. While the button stays held after a jump, one share is given
  // back along jumpDir, by default for 1.6 / 5.66 = 0.28 seconds.
  velocity.y = movement.velocity.y - 2.0f * pull;
  const float liftTime = jumping.extraHeight / CalculateJumpVerticalSpeed(jumping.baseHeight);
  if (jumping.jumping && jumping.holdingJumpButton &&
      time::Now() < jumping.lastStartTime + liftTime) {
    velocity += jumping.jumpDir * pull;
  }
  velocity.y = std::max(velocity.y, -maxFallSpeed);
  return velocity;
}

Vec3 CharacterMotor::TryJump(Vec3 velocity) {
  if (!grounded) return velocity;
  const bool pressed = time::Now() - jumping.lastButtonDownTime < kJumpGrace;
  jumping.holdingJumpButton = jumping.enabled && canControl && pressed;
  if (!jumping.holdingJumpButton) return velocity;

  jumping.jumpDir =
      Slerp(kUp, groundNormal, TooSteep() ? jumping.steepPerpAmount : jumping.perpAmount);
  grounded = false;
  jumping.jumping = true;
  jumping.lastStartTime = time::Now();
  jumping.lastButtonDownTime = kNoPress;
  velocity = Flat(velocity) + jumping.jumpDir * CalculateJumpVerticalSpeed(jumping.baseHeight);
  if (TakesPlatformVelocity()) {
    movement.frameVelocity = movingPlatform.platformVelocity;
    velocity += movingPlatform.platformVelocity;
  }
  object().Send(&MotorListener::OnJump);
  return velocity;
}

// Obstacles may slow the character, but never deflect or hasten it.
void CharacterMotor::MeasureVelocity(Vec3 intended, Vec3 displacement) {
  const Vec3 actual = displacement / time::Delta();
  const Vec3 level = Flat(intended);
  // An intended (4, 0, 0) and an actual (2, 0, 1) give 8 / 16 = 0.5, so (2, 0, 0) is kept and the
  // sideways 1 is dropped.
  const float kept = level == kZero ? 0.0f : Clamp01(Dot(actual, level) / SqrLength(level));
  movement.velocity = level * kept + kUp * actual.y;
  if (actual.y >= intended.y - 0.001f) return;
  if (actual.y < 0.0f) {
    // The push down also lowers the character; restoring the intended speed keeps it from building
    // up as falling speed.
    movement.velocity.y = intended.y;
  } else {
    jumping.holdingJumpButton = false;
  }
}

void CharacterMotor::UpdateGrounded(float pushDown) {
  const bool supported = groundNormal.y > kLeastUpright;
  // TryJump has already cleared grounded, so a jump that leaves the ground ends here and sends no
  // OnFall.
  if (supported == grounded) return;
  grounded = supported;
  if (supported) {
    jumping.jumping = false;
    if (TakesPlatformVelocity()) Run(&CharacterMotor::SubtractNewPlatformVelocity);
    object().Send(&MotorListener::OnLand);
    return;
  }
  if (TakesPlatformVelocity()) {
    movement.frameVelocity = movingPlatform.platformVelocity;
    movement.velocity += movingPlatform.platformVelocity;
  }
  object().Send(&MotorListener::OnFall);
  // Undoes the push down that found no ground, so walking off an edge does not drop the character
  // at once.
  object().Move(kUp * pushDown);
}

void CharacterMotor::OnControllerHit(const ControllerHit& hit) {
  // Only the most upright surface met while moving down counts as ground.
  if (hit.normal.y <= 0.0f || hit.normal.y <= groundNormal.y || hit.moveDirection.y >= 0.0f) return;
  // A hit within about 0.03 of the last step's point reuses that step's normal.
  const bool samePlace =
      SqrLength(hit.point - movement.lastHitPoint) <= 0.001f && lastGroundNormal != kZero;
  groundNormal = samePlace ? lastGroundNormal : hit.normal;
  movingPlatform.hitPlatform = hit.collider.object();
  movement.hitPoint = hit.point;
  movement.frameVelocity = kZero;
}

}  // namespace game
