/*
 * Takes damage and healing through to the HUD, the pain sounds and death. ApplyDamage is the way
 * in for a hit: it may put off a fatal one with a revive offer, and otherwise lets the armour
 * absorb its part, lowers health and calls CryOut or Die. HealPlayer serves both the recovery kit
 * and the regeneration. Health below 1 counts as dead, and both paths then leave it alone.
 */
#include "ads/offers/AdButtonScheduling.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/CameraEffects.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "foundation/Tags.h"
#include "foundation/tables/MissionDetails.h"
#include "missions/GUIManagerInGame.h"
#include "missions/legacy/GUI_Controller.h"
#include "online/analytics/AnalyticsManager.h"
#include "player/MissionStatus.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/camera/CameraKick.h"
#include "player/character/FPSPlayer.h"
#include "player/character/HealthText.h"
#include "player/feedback/PowerUpNotifier.h"

namespace game {

namespace {

constexpr float kTrainingHealth = 150.0f;
constexpr float kHealthDuringOffer = 10.0f;
constexpr float kRecoveryKitHealth = 300.0f;
/// Below this share of his health the player is offered a refill.
constexpr float kRefillOfferShare = 0.33f;
constexpr float kBigHitShare = 0.2f;
constexpr float kCryInterval = 0.7f;

}  // namespace

void FPSPlayer::StartHealth() {
  const MissionDetails& details = MissionDetails::GetInstance();
  const int number = details.GetMissionNumberFromEnum(GameState::GetInstance().currentMission);
  if (status::InTraining()) {
    // All three limits are set alike, so regeneration can reach full health. If neither case
    // applies, the values set on the component stay.
    hitPoints = maximumHitPoints = maxRegenHealth = kTrainingHealth;
  } else if (const MissionDetails::Mission* mission = details.FindByNumber(number)) {
    hitPoints = maximumHitPoints = maxRegenHealth = mission->playerHealth;
  }
  // The readouts must exist before ShowHealth can write to them; without the prefab it does
  // nothing.
  if (healthGuiObj) healthGuiObjInstance = Instantiate(healthGuiObj, kZero, object().rotation());
  ShowHealth(hitPoints);
}

void FPSPlayer::ShowHealth(float value) {
  if (!healthGuiObjInstance) return;
  for (HealthText* readout : healthGuiObjInstance->GetAllInChildren<HealthText>()) {
    readout->healthGui = Round(value);
  }
}

void FPSPlayer::WarnOfLowHealth() {
  const auto& hud = GUIManagerInGame::instance;
  if (!hud) return;
  // With a maximum of 200 and a multiplier of 0.5, the warning shows above 1 and below 100.
  if (hitPoints > 1.0f && hitPoints < lowHealthTriggerMultiplier * maximumHitPoints) {
    hud->AnimateLowHealth();
  } else {
    hud->DeAnimateLowHealth();
  }
}

void FPSPlayer::ApplyDamage(float damage, bool /*fromFall*/) {
  const auto& hud = GUIManagerInGame::instance;
  // This comes before the armour and works on the whole damage: 40 health and a hit of 39.5 would
  // leave 0.5, so the offer appears. It needs the HUD's panel, and a player who has not skipped
  // it.
  if (!dead() && hitPoints - damage < 1.0f && hud && hud->AdHealthMenu && !hud->adPanelSkipped) {
    OfferRevive(damage);
    return;
  }
  if (const auto& offers = AdButtonScheduling::instance) {
    // Looks ahead to the health after the full hit: with a maximum of 200 the line is 66, so 100
    // health and a hit of 40 trigger the offer.
    if (hitPoints > 1.0f && hitPoints - damage < kRefillOfferShare * maximumHitPoints) {
      offers->TriggerLowHealth();
    } else {
      offers->UnTriggerLowHealth();
    }
  }
  WarnOfLowHealth();
  // Hits on a dead player stop here, so Die is not run again by them.
  if (dead()) {
    if (hud) hud->DisableInjection();
    return;
  }

  timeLastDamaged = time::Now();
  // Less than one point counts as none: a remainder of 0.4 is dropped and absorbs nothing.
  if (ArmorProgress < 1.0f) DropSpentArmor();
  // With the damage preference off, the armour is not asked either, so it loses no points. An
  // unset preference counts as on.
  if (prefs::GetInt(keys::kPlayerDamage, 1) == 1) hitPoints -= AbsorbWithArmor(damage);
  ShowHealth(hitPoints);
  if (dead()) {
    StoreArmorWorn(false);
    Die();
    AnalyticsManager::GetInstance().PlayerKilled();
  } else {
    CryOut(damage);
  }
}

void FPSPlayer::OfferRevive(float damage) {
  GUIManagerInGame& hud = *GUIManagerInGame::instance;
  hud.tempGlobalDamage = damage;
  hud.ShowFullHealthAdPanel();
  if (hud.healthCounter) hud.healthCounter->object().SetActive(false);
  ShowHealth(hitPoints - damage);
  // The readout shows the health the hit would have left, but the player is held at 10 so that he
  // doesn't count as dead while he decides. For 20 health and a hit of 50, it is sent -30.
  hitPoints = kHealthDuringOffer;
}

void FPSPlayer::CryOut(float damage) {
  if (time::Now() < nextCryTime) return;
  nextCryTime = time::Now() + kCryInterval;
  // With a maximum of 200, a hit must exceed 40 to bring the louder list; exactly 40 does not.
  const bool big = damage > kBigHitShare * maximumHitPoints;
  PlayEffectAt(AnyOf(big ? painBig : painLittle), mainCamTransform->position());
}

void FPSPlayer::Die() {
  FPSRigidBodyWalker& walker = *FPSWalkerComponent;
  // Made kinematic, the body is no longer pushed about by forces or collisions.
  walker.body->SetKinematic();
  walker.inputX = walker.inputY = 0.0f;
  walker.cancelSprint = true;
  // Must be cleared, or SteerTimeScale would ease the scale towards bullet time instead of back to
  // 1.
  bulletTimeActive = false;
  time::SetScale(0.1f);

  Object& camera = *mainCamTransform;
  if (!walker.drowning) PlayEffectAt(die, camera.position());
  if (auto* head = camera.GetInChildren<CapsuleCollider>()) head->SetEnabled(false);
  if (auto* blur = camera.Get<MotionBlur>()) blur->SetEnabled(true);
  camera.Require<CameraKick>().dead = true;
  weaponCameraObj->SetActive(false);

  GUI_Controller::resume = false;
  GUI_Controller::missionfailed = GUIManagerInGame::missionfailed = true;
  // The failure flags are set at once, but the HUD changes to its failed state a little later.
  After(1.0f, &FPSPlayer::SetDeath);
}

void FPSPlayer::SetDeath() {
  if (const auto& hud = GUIManagerInGame::instance) hud->stateGame = GUIManagerInGame::FAILED;
}

void FPSPlayer::HealPlayer(float healAmt) {
  if (dead()) return;
  // The surplus is lost: a kit of 300 takes 80 health to 200 if that is the maximum.
  hitPoints = std::min(hitPoints + healAmt, maximumHitPoints);
  ShowHealth(hitPoints);
  WarnOfLowHealth();
}

void FPSPlayer::RecoveryKitCalled() {
  HealPlayer(kRecoveryKitHealth);
  const int price = GUIManagerInGame::instance->injectionPrice;
  PowerUpNotifier::Notify(tags::kPowerUp,
                          fmt::format("{} {}", price, Localized("medals deducted")));
  if (medalGained) medalGained->SetActive(true);
  After(1.5f, &FPSPlayer::OffMedalAnim);
}

void FPSPlayer::OffMedalAnim() {
  const auto& hud = GUIManagerInGame::instance;
  if (hud && hud->medalsGainedAnim) hud->medalsGainedAnim->SetActive(false);
}

void FPSPlayer::UpdateHunger(float amount) {
  // Negative amounts lower the value, and the result stays in range: 95 plus 10 gives 100.
  if (!dead()) hungerPoints = Clamp(hungerPoints + amount, 0.0f, maxHungerPoints);
}

void FPSPlayer::UpdateThirst(float amount) {
  if (!dead()) thirstPoints = Clamp(thirstPoints + amount, 0.0f, maxThirstPoints);
}

}  // namespace game
