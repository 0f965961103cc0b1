/*
 * Moves the start camera and hands over to GameController when the opening ends. Update either
 * turns it towards a target or widens its view, one mode at a time. The handover comes from
 * ZoomOutComplete, or from StartCameraAnimationEnd when the opening is an animation; both call
 * BeginMission.
 */
#include "missions/control/StartCamScript.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "foundation/LevelLoadFade_New.h"
#include "foundation/Tags.h"
#include "missions/CurrentMission.h"
#include "missions/GameController.h"
#include "missions/audio/LevelSoundManager.h"
#include "missions/objectives/Checkpoint.h"

namespace game {

using enum AllMissions;

void StartCamScript::Start() {
  if (MissionIs(k_CompoundDay_Gunners)) StartAnim();
  if (MissionIs(k_JungleNight_First)) After(0.0f, &StartCamScript::StartAnim);
}

void StartCamScript::Update() {
  if (mode_ == Mode::Follow && target_) {
    const Quat facing = LookRotation(target_->position() - object().position());
    // Each frame covers a share of the turn that is left, so the camera slows as it nears the
    // target: 4% at speed 2 and a frame of 0.02 seconds.
    object().SetRotation(Slerp(object().rotation(), facing, time::Delta() * rotationSpeed));
  } else if (mode_ == Mode::ZoomOut) {
    float& fieldOfView = object().Require<Camera>().fieldOfView;
    if (fieldOfView < targetFOV_) {
      fieldOfView += time::Delta() * zoomSpeed;
    } else {
      ZoomOutComplete();
    }
  }
}

void StartCamScript::AssignStartCameraTarget(Handle<Object> target) {
  target_ = target;
  mode_ = Mode::Follow;
}

void StartCamScript::AssignStartCamZoom(float fov) {
  const float present = object().Require<Camera>().fieldOfView;
  targetFOV_ = fov;
  // A narrower view stops the camera without beginning the mission; an equal one leaves the mode
  // as it was.
  if (fov != present) mode_ = fov > present ? Mode::ZoomOut : Mode::Still;
}

void StartCamScript::StartAnim() {
  if (animator) animator->SetInt("animState", 1);
}

void StartCamScript::ZoomOutComplete() {
  // Leaves the zoom first, as Update would otherwise begin the mission again on the next frame.
  mode_ = Mode::Still;
  GameController::instance->BeginMission(0.0f);
}

void StartCameraAnimationEnd(Animator& animator) {
  if (!MissionIs({k_JungleDay_Hostages, k_TunnelBombs, k_JungleNight_First, k_CompoundNight_Boss,
                  k_CompoundDay_Gunners, k_CompoundNight_StealthHostage, k_SeaPortFirst,
                  k_SeaPortSniper, k_SeaPortEnemySnipers, k_SeaPortEnemyBazookas})) {
    return;
  }
  LevelLoadFade_New::instance->FadeAndLoadLevel(colors::kBlack, 1.0f, false);
  // The wait matches the one-second fade, so the views change while the screen is black.
  GameController::instance->BeginMission(1.0f);
  if (!MissionIs(k_CompoundDay_Gunners)) animator.SetEnabled(false);

  if (MissionIs({k_JungleDay_Hostages, k_TunnelBombs})) AnnounceRow(0, 2.0f);
  if (MissionIs(k_JungleDay_Hostages)) AnnounceRow(1, 9.0f);
  if (MissionIs(k_JungleNight_First)) {
    if (scene::FindWithTag(tags::kCheckpoint)) Checkpoint::Tagged()->Enable();
    LevelSoundManager::instance->PlayBackGroundMusic();
    AnnounceRow(0, 1.0f);
    animator.object().SetActive(false);
  }
}

}  // namespace game
