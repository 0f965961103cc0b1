/*
 * Takes one hostage from captivity to safety or death. While TiedUp and activated, a countdown
 * runs, and the player frees the hostage by staying in its trigger. Release leads through
 * StandTransition to Running, and a rescuable hostage ends in StandIdle at the target. SwitchState
 * keeps animator, colliders, agent and bars in line with the state, and HostageManager is told of
 * the release or death.
 */
#include "missions/hostages/HostageScript.h"

#include "enemies/damage/FadeOut.h"
#include "enemies/damage/RagdollManager.h"
#include "enemies/soldiers/EnemyAI.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/Tags.h"
#include "missions/Countdown.h"
#include "missions/CurrentMission.h"
#include "missions/GUIManagerInGame.h"
#include "missions/GameController.h"
#include "missions/hostages/HostageManager.h"
#include "player/Sounds.h"

namespace game {
namespace {

constexpr std::string_view kState = "state";
constexpr float kArrivalDistance = 2.0f;
/// An escort who falls this many metres behind is warned, at most every so many seconds.
constexpr float kLeash = 15.0f;
constexpr float kWarningInterval = 15.0f;

bool IsPlayer(const Collider& collider) { return collider.object().tag() == tags::kPlayer; }

void HideBar(const Handle<Slider>& bar) {
  if (bar) Hide(bar->object().parent());
}

}  // namespace

void HostageScript::Start() {
  sittingCollider->SetEnabled(true);
  standingCollider->SetEnabled(false);
  agent->stoppingDistance = 1.0f;
  agent->speed = speed;
  // A seated hostage must not navigate; SwitchState enables the agent on the change to Running.
  agent->SetEnabled(false);
  diffuseTime = totalDiffuseTime;
  slider->maxValue = totalDiffuseTime;
  slider->SetValue(0.0f);
  Hide(slider->object());
}

void HostageScript::Update() {
  if (hostageState == TiedUp) {
    if (activated && GameController::instance->missionBegun) CountDown();
  } else if (hostageState == StandTransition) {
    // HostageStandup writes Running into the animator, and this poll then brings the script's own
    // state along.
    if (animator->GetInt(kState) == static_cast<int>(Running)) SwitchState(Running);
  } else if (hostageState == Running) {
    RunToSafety();
  }
  if (healthSlider) healthSlider->SetValue(hitPoints / maxHitPoints);
}

void HostageScript::CountDown() {
  ReportTimeLeft(timerValue);
  // Expiry takes two calls: with 0.01 left and a frame of 0.02 the timer drops to -0.01, and the
  // next call sends the soldiers. The exchange makes that happen once.
  if (timerValue >= 0.0f) {
    SetTime(timerValue - time::Delta());
  } else if (!std::exchange(enemiesActivated_, true)) {
    ActivateEnemies();
  }
}

void HostageScript::SetTime(float seconds) {
  timerValue = seconds;
  timerString = GUIManagerInGame::GetTimeString(Truncate(seconds));
}

void HostageScript::IncrementTime(float addTime) {
  // An expired timer stays expired, since the soldiers may already have been sent.
  if (!activated || !GameController::instance->missionBegun || timerValue < 0.0f) return;
  SetTime(timerValue + addTime);
  HostageManager::instance->currentTimerString = timerString;
}

void HostageScript::RunToSafety() {
  const bool arrived = Distance(object().position(), target->position()) < kArrivalDistance;
  if (!rescuableHostage) {
    if (arrived) object().Destroy();
    return;
  }
  if (arrived) SwitchState(StandIdle);

  const Vec3 escort = GameController::instance->player1->position();
  if (Distance(object().position(), escort) > kLeash && msgWaitTimer_ <= 0.0f) {
    msgWaitTimer_ = kWarningInterval;
    Announce("Stay close to the hostage!", 1.0f);
  }
  // Runs down at any distance, so falling behind brings a warning at once if the last one was over
  // 15 seconds ago.
  msgWaitTimer_ -= time::Delta();
}

void HostageScript::Provoke(EnemyAI& soldier) const {
  soldier.target = object();
  soldier.targetTag = object().tag();
  soldier.targetPlayer = false;
  soldier.GoToAttack();
}

void HostageScript::ActivateEnemies() {
  for (const Object* body : GameController::LivingSoldiers()) {
    EnemyAI* soldier = body->GetInParents<EnemyAI>();
    if (soldier && !soldier->isStaticEnemy) Provoke(*soldier);
  }
}

void HostageScript::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other)) Show(slider->object());
}

void HostageScript::OnTriggerStay(Collider& other) {
  if (!IsPlayer(other) || !activated) return;
  if (diffuseTime <= 0.0f) return ReleaseHostage();
  // With a totalDiffuseTime of 5, two seconds inside leave diffuseTime at 3 and the slider at 2.
  // Leaving before it runs out puts it back to 5.
  diffuseTime -= time::Delta();
  Show(slider->object());
  slider->SetValue(totalDiffuseTime - diffuseTime);
}

void HostageScript::OnTriggerExit(Collider& other) {
  if (!IsPlayer(other) || diffuseTime <= 0.0f) return;
  diffuseTime = totalDiffuseTime;
  Hide(slider->object());
}

void HostageScript::ReleaseHostage() {
  // Both the trigger and the wave rules can call this, so a second call, or one after death, must
  // not count another rescue.
  if (hostageState != TiedUp || dead) return;
  // Comes before the report because it clears activated, which the manager reads to find who is
  // still waiting.
  SwitchState(StandTransition);
  HostageManager::instance->HostagesSaved(id);
  if (!rescuableHostage) return;
  EnableHealth();
  if (MissionIs(AllMissions::k_PathwayRescue_Hostage)) {
    Show(GameController::instance->WaveObject(1));
  }
}

void HostageScript::EnableHealth() {
  if (healthSlider) Show(healthSlider->object().parent());
  hitPoints = maxHitPoints;
}

void HostageScript::SwitchState(HostageState newState) {
  hostageState = newState;
  if (newState == TiedUp) return;
  animator->SetInt(kState, static_cast<int>(newState));
  HideBar(newState == StandIdle ? healthSlider : slider);
  if (newState == StandTransition) {
    activated = false;
    Hide(blindFoldObj);
    // Colliders and agent stay as they were until the change to Running.
    return;
  }
  sittingCollider->SetEnabled(false);
  standingCollider->SetEnabled(true);
  agent->SetEnabled(newState == Running);
  if (newState == Running) agent->SetDestination(target->position());
}

void HostageScript::ApplyDamage(float damage, Vec3 /*attackDir*/, Vec3 /*attackerPos*/,
                                bool /*isHeadShot*/, bool shotByPlayer) {
  if (hitPoints > 0.0f) {
    hitPoints -= damage;
    return;
  }
  // Once true it stays true, so a later enemy shot cannot change the blame passed to HostageDied.
  friendlyFire_ = friendlyFire_ || shotByPlayer;
  DisableBody();
  After(0.25f, &HostageScript::Die);
}

void HostageScript::DisableBody() {
  sittingCollider->SetEnabled(false);
  standingCollider->SetEnabled(false);
  agent->SetEnabled(false);
}

void HostageScript::Die() {
  // ApplyDamage can schedule this more than once within the quarter second; the first call alone
  // counts.
  if (std::exchange(dead, true)) return;
  DisableBody();
  HideBar(healthSlider);
  HideBar(slider);
  PlayEffectAt(dieSound, object().position());
  GoLimp(animator->object());
  if (fadeOut) fadeOut->EnableFading();
  SetEnabled(false);
  HostageManager::instance->HostageDied(id, friendlyFire_);
}

void HostageStandup(Animator& animator) {
  animator.SetInt(kState, static_cast<int>(HostageScript::Running));
}

}  // namespace game
