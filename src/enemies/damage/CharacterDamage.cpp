/*
 * Takes a soldier or the boss from a hit to a body on the ground. ApplyDamage lowers the hit
 * points, remembers where the blow came from and, if it was fatal, settles the statistics or the
 * boss objective at once. Die follows after kDeathDelay, sounds the death, alerts others, counts
 * it, and leaves either a replacement body or a ragdoll. A bomber who sets himself off takes
 * another way, through his vest. Die runs its course once, however often it is called.
 */
#include "enemies/damage/CharacterDamage.h"

#include "enemies/Battlefield.h"
#include "enemies/boss/BossAI.h"
#include "enemies/damage/RagdollManager.h"
#include "enemies/damage/RemoveBody.h"
#include "enemies/soldiers/EnemyAI.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "missions/GUIManagerInGame.h"
#include "missions/control/NextWaveTrigger.h"
#include "missions/objectives/ObjectivesManager.h"
#include "player/Sounds.h"
#include "player/explosions/GrenadeScript.h"
#include "player/feedback/CanvasBloodEffects.h"

namespace game {
namespace {

constexpr float kReplacementLift = 0.33f;
constexpr float kCopiedBoneLift = 0.1f;
constexpr float kDeathImpulse = 10.0f;

// Parts are paired by name, parents before children, because moving a parent carries its children
// along. A child without a match keeps its place relative to its parent, and nothing below it is
// visited. The lift is added to the source's position, so it does not build up with depth.
void CopyTransformsRecurse(const Object& source, Object& copy) {
  copy.SetPosition(source.position() + kUp * kCopiedBoneLift).SetRotation(source.rotation());
  for (Object* child : copy.children()) {
    if (const Object* match = source.FindChild(child->name()))
      CopyTransformsRecurse(*match, *child);
  }
}

void CompleteBossObjective() {
  if (!MissionIs(AllMissions::k_CompoundNight_Boss)) return;
  const Object* gate = scene::Find("NextWaveTrigger");
  const NextWaveTrigger* trigger = gate ? gate->Get<NextWaveTrigger>() : nullptr;
  if (trigger && trigger->blockade) trigger->blockade->SetActive(false);
  CompleteObjective(0);
}

// The warning goes off in every mission, but the death counts towards an objective only in the two
// listed.
void CountDeadBomber() {
  if (GUIManagerInGame::instance) GUIManagerInGame::instance->EnableSuicideWarning(false);
  if (MissionIs({AllMissions::k_PathwayToTunnel_Part2, AllMissions::k_CompoundDay_Bombers})) {
    CountObjectiveKill("Dead Bombers", &ObjectivesManager::suicideDied,
                       &ObjectivesManager::suicdeBombers);
  }
}

void CountDeadTunnelGuard() {
  if (!MissionIs(AllMissions::k_TunnelBombs)) return;
  CompleteObjective(0);
  Announce("Locate and diffuse all explosives.", 2.0f);
}

}  // namespace

void CharacterDamage::Start() { maxHealth_ = std::max(maxHealth_, hitPoints); }

void CharacterDamage::ApplyDamage(float damage, Vec3 attackDir, Vec3 attackerPos, bool isHeadShot) {
  if (healthBar) healthBar->Show();
  if (hitPoints <= 0.0f || died_) return;
  // A hit can arrive before Start has run, when maxHealth_ is still 0 and the bar would divide by
  // it. Running Start twice does no harm: with 100 hit points and an early hit of 30, the second
  // run takes max(100, 70) and keeps 100.
  if (!started()) Start();
  if (damage == kKnifeDamage) {
    isKnifeKill = true;
    if (CanvasBloodEffects::instance) CanvasBloodEffects::instance->PlayKnfieKillAnimation();
  }
  hitPoints = std::max(hitPoints - damage, 0.0f);
  if (healthBar) healthBar->SetFill(hitPoints / maxHealth_);
  // Die runs later and has no arguments, so the direction and origin of the blow are kept for
  // pushing the body.
  attackerPos_ = attackerPos;
  attackDir_ = attackDir;

  const bool fatal = hitPoints <= 0.0f;
  if (SoldierAI* soldier = object().Get<SoldierAI>()) {
    // The record must include the fatal hit before Kill calls DieStats.
    soldier->RecordHit(isHeadShot, fatal);
    soldier->ReactToHit();
    if (fatal) Kill(*soldier, damage);
  } else if (BossAI* boss = object().Get<BossAI>()) {
    // A hit that he survives only makes the boss run.
    if (!fatal) return boss->EnableFlee();
    CompleteBossObjective();
    DieAfter(kDeathDelay);
  }
}

void CharacterDamage::Kill(SoldierAI& soldier, float damage) {
  const EnemyAI* rifleman = object().Get<EnemyAI>();
  GrenadeScript* vest = object().Get<GrenadeScript>();
  // A bomber's own detonation earns the player no kill. With a vest he goes to ExplodeBomber, and
  // no fall is scheduled here; anyone else hit by this amount still falls after the usual delay.
  if (damage != kSelfDetonationDamage) {
    soldier.DieStats();
  } else if (rifleman && rifleman->isSuicideBomber && vest) {
    return vest->ExplodeBomber();
  }
  DieAfter(kDeathDelay);
}

void CharacterDamage::Die() {
  // Several calls may be pending or arrive together, and a second pass would count the death
  // twice.
  if (std::exchange(died_, true)) return;
  if (!dieSound.empty()) {
    PlayEffectAt(isKnifeKill ? dieSoundKnife : random::Pick(dieSound), object().position());
  }
  EnemyAI::AlertAround(object().position());
  CountDeath();
  deadReplacement ? LeaveReplacement() : LeaveRagdoll();
}

void CharacterDamage::LeaveReplacement() {
  Object& body = Instantiate(deadReplacement, object().position() + kUp * kReplacementLift,
                             object().rotation());
  CopyTransformsRecurse(object(), body);
  PushReplacement(body);
  if (RemoveBody* removal = body.Get<RemoveBody>()) {
    // The copy runs its own timer, so it needs this object's settings before this object goes.
    removal->bodyStayTime = bodyStayTime;
    removal->SetEnabled(removeBody);
  }
  (notParent && object().parent() ? *object().parent() : object()).Destroy();
  if (EnemyAI* rifleman = object().Get<EnemyAI>()) rifleman->DestroyWaypoint();
}

void CharacterDamage::PushReplacement(Object& body) const {
  const auto hit = physics::SphereCast(attackerPos_, 0.2f, attackDir_, 750.0f, raymask);
  // A head shot stores a zero attackDir_, which fails this test and leaves the push to the chest
  // below.
  if (hit && hit->body() && attackDir_.x != 0.0f) {
    hit->body()->AddForce(attackDir_ * kDeathImpulse, ForceMode::Impulse);
    return;
  }
  const Vec3 away = Normalized(object().position() - attackerPos_);
  for (RigidBody* bone : body.GetAllInChildren<RigidBody>()) {
    if (bone->object().name() == "Chest") bone->AddForce(away * kDeathImpulse, ForceMode::Impulse);
  }
}

void CharacterDamage::LeaveRagdoll() {
  RagdollManager* ragdoll = object().GetInChildren<RagdollManager>();
  if (isSuicideBomber) {
    CountDeadBomber();
    const GrenadeScript* vest = object().Get<GrenadeScript>();
    // A vest that has gone off needs its root, so this path leaves no ragdoll and destroys
    // nothing.
    if (vest && (vest->isTrigger || vest->broken)) {
      // The root stays for as long as its blast acts, with nothing left to see.
      for (Object* part : object().children()) part->SetActive(false);
      return;
    }
  }
  const EnemyAI* rifleman = object().Get<EnemyAI>();
  if (rifleman && rifleman->isStealthMode) CountDeadTunnelGuard();

  if (ragdoll) {
    // makeRagDoll moves the ragdoll out from under this object, so it survives the Destroy at the
    // end. It also frees the bones from animation, which has to come before ToppleBody sets their
    // velocities.
    ragdoll->makeRagDoll();
    const NavAgent* agent = object().Get<NavAgent>();
    // If Die came without a fatal hit, attackerPos_ says nothing about this death. His own
    // position is passed instead, and ToppleBody tips a body standing there backwards.
    ToppleBody(ragdoll->object(), agent ? agent->velocity() : kZero,
               hitPoints > 0.0f ? object().position() : attackerPos_);
  }
  object().SetActive(false).Destroy();
}

}  // namespace game
