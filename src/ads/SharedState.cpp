/*
 * Puts the static state of the ads back to its starting values: the app-open manager is destroyed,
 * the shared handles are emptied and timerAdWatched is cleared. A static added to these classes
 * needs a line here, or it outlives the reset.
 */
#include "foundation/SharedState.h"

#include "ads/AdsManager_QMX.h"
#include "ads/offers/AdButton.h"
#include "ads/offers/AdButtonScheduling.h"
#include "ads/promotion/AdmobNativeAD.h"
#include "ads/promotion/Promoters.h"
#include "ads/rewards/AdRewardPopup.h"
#include "ads/rewards/WatchVideoRewardsManager.h"

namespace game {

void sharedState::ResetAds() {
  ForgetAppOpenAds();
  AdsManager_QMX::_instance = {};
  AdButton::timerAdWatched = false;
  AdButtonScheduling::instance = {};
  AdmobNativeAD::instance = {};
  OurMoreGames::instance = {};
  QuitPanelGamesPromoter::instance = {};
  AdRewardPopup::instance = {};
  WatchVideoRewardsManager::instance = {};
}

}  // namespace game
