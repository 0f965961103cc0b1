/*
 * A target waits out a random delay, rises through an animator flag and, when hit, adds one kill
 * to the wave that was current when it was spawned. Spawn has to come first, as it finds the
 * manager and the animator.
 */
#include "missions/training/TargetAI.h"

#include "engine/animation/Animator.h"
#include "foundation/Tags.h"
#include "missions/training/TutorialManager.h"

namespace game {

void TargetAI::Spawn() {
  const Object* manager = scene::FindWithTag(tags::kTutorial);
  tutManager_ = manager ? manager->Get<TutorialManager>() : nullptr;
  anim_ = object().GetInChildren<Animator>();
  waveNumber_ = tutManager_->index;
  anim_->SetBool("isDead", false);
  isDead = false;
  isOn = true;
  timer_ = random::Range(1.5f, 3.0f);
}

void TargetAI::Update() {
  if (!isOn) return;
  timer_ -= time::Delta();
  if (timer_ <= 0.0f) anim_->SetBool("TargetUp", true);
}

void TargetAI::ApplyDamage() {
  // A second hit on a fallen target must not count, or the wave could end with others still
  // standing.
  if (isDead || !isOn) return;
  ++tutManager_->tutorialWave.at(waveNumber_).killed;
  anim_->SetBool("isDead", true);
  anim_->SetBool("TargetUp", false);
  isDead = true;
  isOn = false;
}

void TargetDamage::ApplyDamage() { object().root().Require<TargetAI>().ApplyDamage(); }

}  // namespace game
