#pragma once

#include "engine/audio/Sound.h"
#include "engine/physics/Contacts.h"
#include "foundation/Common.h"

namespace engine {
class Animator;
class NavAgent;
class Slider;
}  // namespace engine

namespace game {

class EnemyAI;
class FadeOut;

/// One hostage. The player frees him by standing near; when his time runs out the enemies turn on
/// him.
class HostageScript final : public Component, public TriggerListener {
 public:
  /// The numbers are those of the animator's "state".
  enum class HostageState { TiedUp, StandTransition, Running, StandIdle };
  using enum HostageState;

  Handle<Animator> animator;
  Handle<NavAgent> agent;
  Handle<Object> target;  ///< The safe point.
  Handle<Object> blindFoldObj;
  Handle<Collider> sittingCollider;
  Handle<Collider> standingCollider;
  /// Each bar has a parent of its own.
  Handle<Slider> slider;
  Handle<Slider> healthSlider;
  Handle<FadeOut> fadeOut;
  Sound dieSound;
  float totalDiffuseTime = 5.0f;  ///< Seconds that it takes to free him.
  float speed = 7.0f;
  /// He is escorted: he gets `maxHitPoints` and a health bar once he is free.
  bool rescuableHostage = false;
  float maxHitPoints = 100.0f;

  HostageState hostageState = TiedUp;
  int id = 0;
  bool activated = false;  ///< Counting down, and waiting to be freed.
  bool dead = false;
  float hitPoints = 10.0f;
  float timerValue = 210.0f;
  std::string timerString;
  float diffuseTime = 0.0f;

  /// He survives the hit that takes his last hit point.
  void ApplyDamage(float damage, Vec3 attackDir, Vec3 attackerPos, bool isHeadShot,
                   bool shotByPlayer);
  void Die();
  void ReleaseHostage();
  void SetTime(float seconds);
  void IncrementTime(float addTime);
  void SwitchState(HostageState newState);
  /// Turns one rifleman on him, or every one who can leave his post.
  void Provoke(EnemyAI& soldier) const;
  void ActivateEnemies();
  void EnableHealth();

 private:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void CountDown();
  void RunToSafety();
  void DisableBody();

  float msgWaitTimer_ = 15.0f;
  bool enemiesActivated_ = false;
  bool friendlyFire_ = false;
};

/// The hook for the end of a hostage's stand-up animation.
void HostageStandup(Animator& animator);

}  // namespace game
