/*
 * Runs one bomb's countdown and the player's attempt to defuse it. Update lowers the timer while
 * the bomb is activated and the mission has begun, and the trigger callbacks lower a second clock,
 * diffuseTime, while the player stands in the right position. Whichever clock runs out first leads
 * to Defuse or ForceExplode, and both deactivate the bomb before they report to BombManager.
 */
#include "missions/bombs/BombScript.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "foundation/Tags.h"
#include "missions/Countdown.h"
#include "missions/CurrentMission.h"
#include "missions/GUIManagerInGame.h"
#include "missions/GameController.h"
#include "missions/bombs/BombManager.h"
#include "missions/hud/MapMarker.h"
#include "player/explosions/GrenadeScript.h"

namespace game {
namespace {

/// The body faces level, so a bomb at the player's feet lies this far off its forward direction.
constexpr float kLeastAngle = 30.0f;
constexpr float kGreatestAngle = 50.0f;

bool IsPlayer(const Collider& collider) { return collider.object().tag() == tags::kPlayer; }

}  // namespace

void BombScript::Start() {
  slider->maxValue = totalDiffuseTime;
  // Until this fills diffuseTime it is zero, which OnTriggerStay takes for a finished job.
  AbandonDefusing();
}

void BombScript::Update() {
  if (!activated || !GameController::instance->missionBegun) return;
  ReportTimeLeft(timerValue);
  if (timerValue > 0.0f) SetTime(timerValue - time::Delta());
  // Tested after the subtraction, so the bomb goes off in the same frame in which its time runs
  // out.
  if (timerValue <= 0.0f) ForceExplode();
}

void BombScript::SetTime(float seconds) {
  timerValue = seconds;
  timerText->text = GUIManagerInGame::GetTimeString(Truncate(seconds));
}

void BombScript::IncrementTime(float addTime) {
  if (!activated || !GameController::instance->missionBegun || timerValue < 0.0f) return;
  SetTime(timerValue + addTime);
  BombManager::instance->currentTimerText = timerText;
}

void BombScript::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other)) Show(slider->object());
}

void BombScript::OnTriggerStay(Collider& other) {
  if (!IsPlayer(other) || !activated) return;
  const Object& player = other.object();
  const float angle = Angle(player.forward(), object().position() - player.position());
  // Defusing has to be done in one go. With 5 seconds in total, looking away with 1 left starts
  // again from 5. The limits themselves, 30 and 50, are outside too.
  if (angle <= kLeastAngle || angle >= kGreatestAngle) return AbandonDefusing();
  if (diffuseTime <= 0.0f) return Defuse();
  diffuseTime -= time::Delta();
  Show(slider->object());
  // The bar fills as the time falls: 2 of 5 seconds left shows 3.
  slider->SetValue(totalDiffuseTime - diffuseTime);
}

void BombScript::OnTriggerExit(Collider& other) {
  if (IsPlayer(other) && diffuseTime > 0.0f) AbandonDefusing();
}

void BombScript::AbandonDefusing() {
  diffuseTime = totalDiffuseTime;
  slider->SetValue(0.0f);
  Hide(slider->object());
}

void BombScript::Defuse() {
  // Must come before BombDiffused, which looks for bombs that are still activated to show their
  // timer.
  Deactivate();
  if (Animator* blink = redLight->Get<Animator>()) blink->Remove();
  redLight->Require<MeshRenderer>().SetMaterial(greenLightMat);
  timerText->color = colors::kGreen;
  timerText->text = Localized("Diffused");
  BombManager::instance->BombDiffused(id);
  if (MapMarker* blip = object().GetInChildren<MapMarker>()) blip->Remove();
}

void BombScript::Deactivate() {
  activated = false;
  Hide(slider->object());
  object().Require<AudioSource>().StopPlaying();
}

void BombScript::ForceExplode() {
  // Clearing activated first keeps Update from setting the bomb off again in the next frame.
  Deactivate();
  object().Require<GrenadeScript>().ExplodeC4();
  BombManager::instance->ExplodeBomb(id);
}

}  // namespace game
