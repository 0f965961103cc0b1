/*
 * Drives a button that offers a reward for a video. Start settles the amount and its label, Update
 * lights or greys the button as videos come and go, and WatchAd passes kind and amount to the
 * facade, or asks for a load when there is no video. HUD and store buttons skip the automatic
 * lighting. timerAdWatched is shared by all buttons, so one grant of extra time withdraws every
 * such offer.
 */
#include "ads/offers/AdButton.h"

#include "ads/AdsManager_QMX.h"
#include "engine/animation/Animator.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/GameState.h"

namespace game {
namespace {

using enum AdRewardType;

constexpr float kGreyedAlpha = 0.5f;

bool VideoAvailable() {
  return AdsManager_QMX::_instance && AdsManager_QMX::_instance->IsRewardedAdAvailable();
}

// Health and extra cash are offered as percentages, which the facade converts later: a quantity of
// 25 for hp_refill reads "+25%", and for timer_refill "+25s".
std::string_view UnitOf(AdRewardType type) {
  if (type == hp_refill || type == additional_cash) return "%";
  return type == timer_refill ? "s" : "";
}

}  // namespace

void AdButton::Start() {
  const GameState& state = GameState::GetInstance();
  // For these kinds the quantity set on the component is replaced by the amount in GameState,
  // which is what Set_Reward pays.
  if (rewardType == IAP_cash || rewardType == low_currency_cash) {
    quantity = state.cashRewardAmount;
  } else if (rewardType == IAP_medals || rewardType == low_currency_medals) {
    quantity = state.medalsRewardAmount;
  }
  timerAdWatched = false;
  if (quantityText) quantityText->text = fmt::format("+{}{}", quantity, UnitOf(rewardType));
  if (!animator) animator = object().GetInChildren<Animator>();
}

bool AdButton::CanOffer() const {
  if (!VideoAvailable()) return false;
  return rewardType != timer_refill || (GameState::TimerAvailable() && !timerAdWatched);
}

void AdButton::Update() {
  if (rewardType == no_ads && GameState::GetInstance().noAdsForThisSession) return DisableButton();
  if (isHUDButton || isStoreButton) return;
  // lit_ limits the work to real changes, as SetLit walks all the images below. adAvailed keeps a
  // used extra-cash offer grey even when a video is ready.
  if (!CanOffer()) {
    if (lit_) DisableButton();
  } else if (!lit_ && !adAvailed) {
    EnableButton();
  }
}

void AdButton::SetLit(bool lit) {
  lit_ = lit;
  object().Require<Button>().interactable = lit;
  for (Image* image : object().GetAllInChildren<Image>()) {
    image->color.a = lit ? 1.0f : kGreyedAlpha;
  }
  if (animator) animator->SetEnabled(lit);
}

void AdButton::EnableButton() { SetLit(true); }

void AdButton::DisableButton() {
  SetLit(false);
  if (rewardType == additional_cash) adAvailed = true;
}

void AdButton::WatchAd() {
  if (VideoAvailable()) {
    AdsManager_QMX::_instance->ShowRewardedAd(rewardType, quantity);
  } else {
    log::Info("IsRewardedAdAvailable : NO      ,       LoadRewardedVideo");
    if (AdsManager_QMX::_instance) AdsManager_QMX::_instance->LoadRewardedVideo();
  }
  // Greys the button at once against a second press. If the offer still stands, Update lights it
  // again, except for extra cash.
  if (!isHUDButton && !isStoreButton) DisableButton();
}

}  // namespace game
