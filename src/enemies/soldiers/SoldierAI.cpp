/*
 * Gives every kind of foot soldier the same senses, legs and arms, which the subclasses combine
 * into their own behaviour. A sight check passes from SearchIsDue to ConfirmSighting, which also
 * decides how close the agent may come. Two remembered points steer a chase: the place it leads
 * to, and the target's latest reachable position, which replaces the first when no complete path
 * exists. Each burst begins with OpenFire, which may also throw a grenade, and ends with
 * CeaseFire. Enabled soldiers are kept in one list shared by all.
 */
#include "enemies/soldiers/SoldierAI.h"

#include "enemies/Battlefield.h"
#include "enemies/routes/Steps.h"
#include "enemies/soldiers/SoldierPose.h"
#include "enemies/weapons/GrenadeThrow.h"
#include "enemies/weapons/NPCAttack.h"
#include "engine/input/Input.h"
#include "foundation/GameState.h"
#include "foundation/SharedState.h"
#include "player/character/FPSPlayer.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"

namespace game {
namespace {

constexpr float kSearchInterval = 0.75f;
constexpr float kShootAngle = 3.0f;
/// The range at which soldiers fight anything but the player.
constexpr float kRangeAgainstOthers = 12.0f;
constexpr float kRunAcceleration = 8.0f;
constexpr float kHaltAcceleration = 60.0f;
constexpr float kStoppingDistanceUnseen = 1.0f;

std::vector<SoldierAI*> soldiers;

}  // namespace

// The list is returned by copy, so soldiers may come and go while a caller loops over it.
std::vector<SoldierAI*> SoldierAI::All() { return soldiers; }

// Only the list is emptied. A soldier disabled afterwards is simply not found in it.
void sharedState::ForgetSoldiers() { soldiers.clear(); }

void SoldierAI::Awake() {
  agent_ = object().Get<NavAgent>();
  gun_ = object().Get<NPCAttack>();
  if (!objectWithAnims) objectWithAnims = object().Get<Animator>();
}

void SoldierAI::OnEnable() { soldiers.push_back(this); }
void SoldierAI::OnDisable() { std::erase(soldiers, this); }

// When the tag finds nothing, the old tag and target both stay, so the two keep matching.
bool SoldierAI::AdoptTarget(std::string_view tag) {
  Object* found = scene::FindWithTag(tag);
  if (!found) return false;
  targetTag = std::string(tag);
  target = found;
  return true;
}

void SoldierAI::PrepareForTarget() {
  if (agent()) {
    agent()->stoppingDistance = dontComeCloserRange;
    agent()->speed = runSpeed;
  }
  if (targetTag != tags::kPlayer) dontComeCloserRange = shootRange = kRangeAgainstOthers;
  // Both points start at the target; otherwise a chase before the first sighting would head for
  // the world's origin.
  if (target) lastVisiblePlayerPosition_ = lastValidPosition_ = target->position();
}

void SoldierAI::DieStats() {
  // Without a target the kill is booked at distance 0, not at the infinity that DistanceToTarget
  // would return.
  if (!std::exchange(dead, true)) BookKill(target ? DistanceToTarget() : 0.0f);
}

bool SoldierAI::GrenadeDetected() const {
  return physics::CheckSphere(position(), dontComeCloserRange, MaskOf(layers::kGrenade));
}

Vec3 SoldierAI::eye() const {
  return gun_ && gun_->shootPointObject ? gun_->shootPointObject->position() : position();
}

float SoldierAI::DistanceToTarget() const {
  // Infinity fails range tests such as the one in HearsPlayer, so they need no check of their own
  // for a missing target.
  return target ? Distance(position(), target->position()) : kInfinity;
}

const FPSPlayer* SoldierAI::targetAsPlayer() const {
  return target && targetTag == tags::kPlayer ? target->Get<FPSPlayer>() : nullptr;
}

bool SoldierAI::HearsPlayer() const {
  if (DistanceToTarget() >= listenRange) return false;
  const FPSPlayer* player = targetAsPlayer();
  if (!player || !player->PlayerWeaponsComponent) return false;
  const auto& weapon = player->PlayerWeaponsComponent->CurrentWeaponBehaviorComponent;
  return weapon && weapon->shooting && !weapon->silentShots &&
         GameState::GetInstance().currentWeapon != AllGuns::M1911S;
}

bool SoldierAI::ConfirmSighting(bool clearLine) {
  // A clear line may be passed only while there is a target, since the view cone reads its
  // position. Once sight is lost he goes to within 1 of where the chase leads, instead of halting
  // at fighting distance.
  const bool seen = clearLine && InViewCone(object(), target->position(), viewAngle);
  if (agent()) agent()->stoppingDistance = seen ? dontComeCloserRange : kStoppingDistanceUnseen;
  return seen;
}

// A true answer uses up the turn, so ask once for each search: after true at 10.0 seconds, the
// next comes at 10.75 or later. The first question with a target succeeds at once.
bool SoldierAI::SearchIsDue() {
  if (!target || time::Now() < lastSearchTime_ + kSearchInterval) return false;
  lastSearchTime_ = time::Now();
  return true;
}

bool SoldierAI::TargetIsDeadPlayer() const {
  const FPSPlayer* player = targetAsPlayer();
  return player && player->dead();
}

bool SoldierAI::WatchesConstantly() const {
  const FPSPlayer* player = isStaticEnemy ? targetAsPlayer() : nullptr;
  return player && player->hitPoints > 1.0f;
}

bool SoldierAI::FacesTarget() const {
  // Height is left out, so a target on a roof can still be faced. The target must exist.
  return Angle(Flat(target->position() - position()), object().forward()) < kShootAngle;
}

NavPath::Status SoldierAI::Reach(Vec3 point) const {
  return agent() ? agent()->Reach(point) : NavPath::Status::Invalid;
}

void SoldierAI::TrackReachablePosition() {
  // A partial path does not count, and neither does a missing agent, for which Reach returns
  // Invalid.
  if (target && Reach(target->position()) == NavPath::Status::Complete) {
    lastValidPosition_ = target->position();
  }
}

void SoldierAI::FallBackIfUnreachable() {
  if (agent() && target && Reach(target->position()) != NavPath::Status::Complete) {
    lastVisiblePlayerPosition_ = lastValidPosition_;
  }
}

void SoldierAI::RunTo(Vec3 destination) {
  if (!agent()) return;
  agent()->SetDestination(destination);
  agent()->speed = runSpeed;
  agent()->acceleration = kRunAcceleration;
}

// The destination stays set; the high acceleration makes him stop short. RunTo must therefore
// restore both speed and acceleration.
void SoldierAI::Halt() {
  if (!agent()) return;
  agent()->speed = 0.0f;
  agent()->acceleration = kHaltAcceleration;
}

void SoldierAI::RotateTowards(Vec3 point) {
  TurnTowards(object(), point, rotationSpeed * time::Delta() * 10.0f);
}

void SoldierAI::SetPose(int state) {
  if (objectWithAnims) objectWithAnims->SetInt(pose::kState, state);
}

void SoldierAI::TakeAimPose() {
  if (!objectWithAnims) return;
  const bool near = Distance(eye(), target->position()) <= pose::kAlwaysLevelWithin;
  const float pitch = near ? 0.0f : PitchTo(eye(), target->position());
  // A pitch of -30 aims down, 10 aims up, and -10 stays level. Very close targets count as level,
  // since small moves there would swing the pitch widely.
  if (pitch < pose::kAimsDownBelow) {
    pose::Take(*objectWithAnims, pose::kAimDown, pose::kAimDownHeld);
  } else if (pitch > pose::kAimsUpAbove) {
    pose::Take(*objectWithAnims, pose::kAimUp, pose::kAimUpHeld);
  } else {
    SetPose(pose::kAim);
  }
}

void SoldierAI::OpenFire(float firingTime) {
  inShoot = true;
  object().Broadcast(&NPCAttack::Fire);
  // A testers' chord: everyone throws grenades.
  if (input::KeyHeld(Key::LeftShift) && input::KeyHeld(Key::LeftControl)) {
    // These settings outlast the key press, for each soldier who opened fire during it.
    grenadeConfig.SetGrenadeConfig(true, 5.0f, 99.0f, 0.0f, 5.0f, 1.0f);
  }
  ConsiderGrenade(firingTime);
}

void SoldierAI::ConsiderGrenade(float firingTime) {
  GrenadeThrow* arm = object().Get<GrenadeThrow>();
  if (!arm || !target || !grenadeConfig.grenadeEnabled || targetTag != tags::kPlayer) return;
  const float distance = Distance(eye(), target->position());
  if (distance <= grenadeConfig.throwDistanceDeActivate ||
      distance >= grenadeConfig.throwDistanceActivate) {
    // Leaving the distance band loses the firing time gathered so far.
    grenadeClock_ = 0.0f;
  } else if (grenadeClock_ >= grenadeConfig.throwTime) {
    // The clock is tested before this burst is added. With a throwTime of 8 and bursts of 2
    // seconds, four bursts fill it and the fifth throws.
    grenadeClock_ = 0.0f;
    arm->ThrowGrenade(*target, grenadeConfig.damageRadius, grenadeConfig.DMG);
  } else {
    grenadeClock_ += firingTime;
  }
}

void SoldierAI::CeaseFire() {
  inShoot = false;
  if (target && targetTag == tags::kPlayer) PointOutShooter(*target, position());
}

}  // namespace game
