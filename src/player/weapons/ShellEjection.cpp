/*
 * Moves a spent case as two objects: a physics body, and a visible model that glides after it.
 * Both start out attached to the weapon; PhysicsUpdate picks the moment for Release, which happens
 * once, and later removes the pair through Vanish. ShellDrop is a simpler case that only makes
 * sound and particles.
 */
#include "player/weapons/ShellEjection.h"

#include "engine/physics/RigidBody.h"
#include "foundation/Layers.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"

namespace game {

namespace {

constexpr float kFastestSpin = 100.0f;

}  // namespace

void ShellEjection::Start() {
  const WeaponBehavior& weapon = heldWeapon();
  startTime = time::Now();
  shellRemovalTime = startTime + weapon.shellDuration;
  lerpShell->SetPosition(object().position());

  // An even chance sends the tumble either way. Dividing by the step length below gives shorter
  // steps a larger torque; at 0.02 seconds the divisor is 2.
  const float tumble = weapon.shellRotateUp * (random::Value() < 0.5f ? -1.0f : 1.0f);
  const Vec3 torque{random::Range(0.4f, 0.6f) * tumble,
                    random::Range(0.1f, 0.175f) * weapon.shellRotateSide, 0.0f};
  object().Require<RigidBody>().AddTorque(
      object().TransformDirection(torque / (time::kPhysicsStep * 100.0f)));
}

void ShellEjection::Update() {
  if (!lerpShell) return;
  // At 120 frames a second this is about 0.53, so the model closes roughly half the gap each
  // frame.
  const float share = 64.0f * time::Delta();
  lerpShell->SetPosition(Lerp(lerpShell->position(), object().position(), share));
  lerpShell->SetRotation(Slerp(lerpShell->rotation(), object().rotation(), share));
}

void ShellEjection::PhysicsUpdate() {
  RigidBody& shell = object().Require<RigidBody>();
  shell.SetAngularVelocity(ClampLength(shell.angularVelocity(), kFastestSpin));
  if (time::Now() > shellRemovalTime) Vanish();
  if (!parentState) return;

  const FPSRigidBodyWalker& body = walker();
  const float age = time::Now() - startTime;
  const bool running = body.sprintActive && !body.cancelSprint;
  const bool shaken = (running || body.prone) && body.moving && body.grounded;
  // Under another parent the case waits half a second and takes the body's whole velocity.
  // Otherwise it goes after 0.35 seconds, or at once when a switch or rough movement would drag it
  // along with the weapon.
  if (body.object().parent() != body.mainObj.get()) {
    if (age > 0.5f) Release(body.body->velocity());
  } else if (age > 0.35f || inventory().switching || shaken) {
    Release(body.sprintActive || body.canRun ? kZero : Flat(body.body->velocity()));
  }
}

void ShellEjection::Release(Vec3 velocity) {
  parentState = false;
  object().SetParent(nullptr);
  // The model is a separate object, so it is detached here, and destroyed in Vanish, on its own.
  if (lerpShell) lerpShell->SetParent(nullptr);
  object().Require<RigidBody>().AddForce(velocity, ForceMode::VelocityChange);
}

void ShellEjection::Vanish() {
  if (lerpShell) lerpShell->Destroy();
  object().Destroy();
}

void ShellEjection::OnCollisionEnter(const Collision& collision) {
  // Only the first contact makes a sound.
  if (std::exchange(soundState, false))
    PlayEffectAt(AnyOf(shellSounds), object().position(), 0.75f);
  if (collision.other.object().layer() == layers::kMovingPlatform) Vanish();
}

void ShellDrop::Update() {
  // The pitch follows slow motion but stops at half: a time scale of 0.2 still gives 0.5.
  if (audiosource && !Sounds.empty()) audiosource->pitch = std::max(time::Scale(), 0.5f);
}

void ShellDrop::OnCollisionEnter(const Collision& /*collision*/) {
  PlayEffect(audiosource, AnyOf(Sounds));
  if (ParticleHit) Instantiate(ParticleHit, object().position());
}

}  // namespace game
