/*
 * Each frame fades the look and move hints once they have been used, then compares the current
 * wave's kills with its quota. When the quota is met, a short countdown leads to the next wave;
 * after the last wave the same countdown ends the training. Finishing or skipping sets isDone,
 * which starts the timer that loads the menu.
 */
#include "missions/training/TutorialManager.h"

#include "engine/animation/Animator.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "foundation/SceneNames.h"
#include "missions/CurrentMission.h"
#include "missions/training/TargetAI.h"
#include "online/analytics/AnalyticsManager.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/feedback/PowerUpNotifier.h"
#include "player/look/FPSController.h"

namespace game {
namespace {

void FadeAway(Image& overlay) {
  for (Graphic* part : overlay.object().GetAllInChildren<Graphic>()) part->FadeTo(0.0f, 0.2f);
}

/// The funnel has five steps before the first wave.
void ReportWaveComplete(int wave) {
  AnalyticsManager::GetInstance().FunnelTutorialWithStep(5 + wave,
                                                         fmt::format("wave_{}_complete", wave));
}

}  // namespace

void TutorialManager::Start() {
  prefs::SetInt(keys::kTrainingDone, 1);
  WaveChange(index);
  Show(skipBtn);
  skipBtn->Require<Animator>().SetBool("Animate", true);
  Show(SwitchText);
}

void TutorialManager::Update() {
  if (isDone) {
    completeTimer_ -= time::Delta();
    if (completeTimer_ <= 0.0f) scene::Load(scenes::kMenu);
  }
  FadeOverlays();
  StepWaves();
}

void TutorialManager::FadeOverlays() {
  if (!looked_ && (FPSControl->rotationX != 0.0f || FPSControl->rotationY != 0.0f)) {
    looked_ = true;
    FadeAway(*lookArea);
  }
  if (!moved_ && (FPSWalker->inputY != 0.0f || joyStickBase->active())) {
    moved_ = true;
    FadeAway(*moveArea);
  }
}

void TutorialManager::StepWaves() {
  const bool shooting = index < std::ssize(tutorialWave);
  // While waves remain, this waits for kills; afterwards it waits for the fade object to go. The
  // countdown below stands still meanwhile, so 2 kills of 3 leave it untouched.
  if (shooting ? tutorialWave[index].killed < tutorialWave[index].targetsToKill
               : fade && fade->activeSelf()) {
    return;
  }
  waveChangeTimer_ -= time::Delta();
  if (waveChangeTimer_ > 0.0f) return;
  if (shooting) {
    // The index moves on before IncWave, which relies on it to spawn the new wave. Past the last
    // wave it equals the size, and later calls take the other branch.
    if (++index < std::ssize(tutorialWave)) IncWave();
    waveChangeTimer_ = random::Range(1.5f, 2.5f);
  } else {
    isTrainingDone();
    waveChangeTimer_ = 2.0f;
  }
}

void TutorialManager::WaveChange(int waveNo) {
  for (const Handle<TargetAI>& target : tutorialWave.at(waveNo).targ) target->Spawn();
}

void TutorialManager::IncWave() {
  WaveChange(index);
  // The new index equals the number of waves completed: after the first wave it is 1, reported as
  // step 6. The cap keeps the highest step at 8, the one isTrainingDone reports.
  ReportWaveComplete(std::min(index, 3));
  if (index == 1) {
    for (const auto& next : {SwitchBtn, SwitchText}) Show(next);
    for (const auto& learnt : {FireText, IronText, ReloadText}) Hide(learnt);
  } else if (index == 2) {
    Hide(HealthText);
    for (const auto& next : {GrenBtn, GrenText}) Show(next);
  } else {
    Show(FireBtn);
    Hide(GrenText);
  }
}

void TutorialManager::isTrainingDone() {
  Finish();
  ReportWaveComplete(3);
  trainCompDialog->Picked("Training Complete!");
}

void TutorialManager::skipTraining() {
  Finish();
  // Replaces the usual wait of three seconds, so a skip reaches the menu almost at once.
  completeTimer_ = 0.2f;
  AnalyticsManager::GetInstance().TutoriaSkipped();
}

void TutorialManager::Finish() {
  GameState& state = GameState::GetInstance();
  prefs::SetInt(keys::kPrimaryWeapon, NumberOf(state.secondaryWeapon));
  prefs::SetInt(keys::kSecondaryWeapon, NumberOf(state.primaryWeapon));
  prefs::SetInt(keys::kTrainingDone, 1);
  state.isInTutorial = false;
  isDone = true;
}

}  // namespace game
