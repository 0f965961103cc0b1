/*
 * Clears the state that the menus share through statics: the screens' instances, the
 * open-on-return flag, the skin purchase handlers and the selected campaign.
 */
#include "foundation/SharedState.h"

#include "menus/bonus/DailyBonusManager.h"
#include "menus/hub/GUIManager.h"
#include "menus/legacy/ShopManager.h"
#include "menus/legacy/TemplateMenu.h"
#include "menus/map/LevelManager.h"
#include "menus/settings/SettingsManager.h"
#include "menus/shop/ShopManagerNew.h"

namespace game {

void sharedState::ResetMenus() {
  ForgetAchievements();
  GUIManager::instance = {};
  GUIManager::appOpenOnMenuReturn = false;
  SettingsManager::instance = {};
  LevelManager::instance = {};
  DailyBonusManager::dailyBonusManager = {};
  // Handlers added before the reset must not be called after it.
  ShopManagerNew::OnBuyWeaponSkin.Clear();
  Compaign1Controller::compaingSelected = 1;
  ShopManager::instance = {};
}

}  // namespace game
