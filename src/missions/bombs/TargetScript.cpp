/*
 * Tracks the health of a protected target and fails the mission when it is lost. Each ApplyDamage
 * call takes one point and recolours the bar; the hit that goes below zero calls Fall, which
 * schedules FailMission two seconds later.
 */
#include "missions/bombs/TargetScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/SoundSettings.h"
#include "missions/CurrentMission.h"
#include "missions/GUIManagerInGame.h"
#include "missions/GameController.h"
#include "missions/control/StartCamScript.h"
#include "player/character/FPSPlayer.h"
#include "player/explosions/GrenadeScript.h"

namespace game {
namespace {

using enum AllMissions;

/// The health of a target that has fallen.
constexpr float kDestroyed = -999.0f;

// With a maximum of 1000, 500 is still green, 499 and 250 are yellow, and 249 is red.
Color HealthColor(float share) {
  if (share < 0.25f) return colors::kRed;
  return share < 0.5f ? colors::kYellow : colors::kGreen;
}

}  // namespace

void TargetScript::Start() {
  health = healthSlider->maxValue = maxHealth;
  healthSlider->SetValue(health);
}

void TargetScript::ApplyDamage() {
  const Handle<Camera> opening = GameController::instance->startCam;
  // Health is compared before the point is taken, so just the first hit moves the opening camera.
  if (MissionIs(k_JungleNight_Sniper) && health == maxHealth && opening) {
    opening->object().Require<StartCamScript>().AssignStartCamZoom(75.0f);
  }
  health -= 1.0f;
  // Zero still stands: a target with 1000 points falls on hit 1001. Fall sets health to -999, so
  // later hits fail the second test and can't schedule another failure.
  if (health < 0.0f && health > kDestroyed) {
    Fall();
  } else {
    healthSlider->fill->object().Require<Image>().color = HealthColor(health / maxHealth);
  }
  healthSlider->SetValue(health);
}

void TargetScript::Fall() {
  health = kDestroyed;
  Hide(healthSlider->object());
  if (MissionIs(k_JungleNight_Sniper)) {
    if (GrenadeScript* tank = object().GetInParents<GrenadeScript>()) tank->ExplodeCar();
  }
  After(2.0f, &TargetScript::FailMission);
}

void TargetScript::FailMission() {
  GUIManagerInGame& hud = *GUIManagerInGame::instance;
  if (MissionIs(k_SeaPortSniper)) {
    hud.killedBySniper = true;
    AudioSource* shot = object().GetInChildren<AudioSource>();
    if (shot && SoundEffectsOn()) shot->Play();
    hud.playerObj->Require<FPSPlayer>().ApplyDamage(999.0f, false);
  }
  hud.FailMission();
  SetEnabled(false);
}

}  // namespace game
