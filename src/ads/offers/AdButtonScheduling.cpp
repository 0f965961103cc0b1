/*
 * Rotates a set of offer buttons so that one at a time is on show. Every timeFactor seconds, and
 * whenever a shortage is reported or cleared, a kind of reward is chosen and ChangeAdButton stores
 * the index of its button. Update then shows that button only while a rewarded video is available.
 */
#include "ads/offers/AdButtonScheduling.h"

#include "ads/AdsManager_QMX.h"
#include "ads/offers/AdButton.h"
#include "foundation/GameState.h"

namespace game {
namespace {

AdRewardType EitherOf(AdRewardType one, AdRewardType other) {
  return random::Range(0, 100) >= 50 ? one : other;
}

}  // namespace

void AdButtonScheduling::Awake() { instance = this; }

void AdButtonScheduling::Update() {
  if (!AdsManager_QMX::_instance) return;
  const bool available = AdsManager_QMX::_instance->IsRewardedAdAvailable();
  // The sum is on the right of &&, so the timer stands still while there is no video.
  if (available && (timer += time::Delta()) > timeFactor) {
    timer = 0.0f;
    CalculateIndexForAdButtonChange();
  }
  if (activeIndex < 0 || activeIndex >= std::ssize(adButtons) || !adButtons[activeIndex]) return;
  adButtons[activeIndex]->SetActive(available);
}

void AdButtonScheduling::CalculateIndexForAdButtonChange() {
  using enum AdRewardType;
  // Shortages go in order: ammunition and time share the first place by a draw, and health counts
  // only when neither is low. With no shortage the draw is between grenades and armor.
  if (ammoLow && timeLow) return ChangeAdButton(EitherOf(timer_refill, ammo_refill));
  if (ammoLow) return ChangeAdButton(ammo_refill);
  if (timeLow) return ChangeAdButton(timer_refill);
  if (healthLow) return ChangeAdButton(hp_refill);
  ChangeAdButton(EitherOf(grenade_buy, armor_buy));
}

void AdButtonScheduling::ChangeAdButton(AdRewardType rewardType) {
  for (int i = 0; i < std::ssize(adButtons); ++i) {
    if (adButtons[i]->Require<AdButton>().rewardType == rewardType) {
      // The chosen button is only noted here; switching it on is left to Update, which knows about
      // the video.
      activeIndex = i;
    } else {
      adButtons[i]->SetActive(false);
    }
  }
}

void AdButtonScheduling::TriggerLowHealth() {
  healthLow = true;
  CalculateIndexForAdButtonChange();
}

void AdButtonScheduling::TriggerLowAmmo() {
  ammoLow = true;
  CalculateIndexForAdButtonChange();
}

void AdButtonScheduling::TriggerLowTime() {
  // Without a mission timer the flag stays down, but a new choice is still made.
  if (GameState::TimerAvailable()) timeLow = true;
  CalculateIndexForAdButtonChange();
}

void AdButtonScheduling::Clear(bool& shortage) {
  // Only a shortage that was set leads to a new choice, so repeated calls do not reshuffle the
  // offer.
  if (std::exchange(shortage, false)) CalculateIndexForAdButtonChange();
}

}  // namespace game
