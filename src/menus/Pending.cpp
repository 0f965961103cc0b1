// Menu operations that other screens call, until the menu screens that own them are built.
// Each one moves to its own screen's source file, and this file goes.
#include "menus/bonus/DailyBonusManager.h"
#include "menus/hub/GUIManager.h"
#include "menus/rating/RatePopUpScript.h"
#include "menus/shop/ShopManagerNew.h"
namespace game {
void GUIManager::GPGSLogin() {}
void GUIManager::LeaderBoardButton() {}
void GUIManager::ForceUnlockNextMission() {}
void ShopManagerNew::DoOnBuyWeaponSkin() {}
void DailyBonusManager::ClaimBonusFromAd() {}
bool RatePopUpScript::RatePopupCriteria() { return false; }
bool RatePopUpScript::CheckAndShowPopup() { return false; }
// The map's buttons and its shop shortcut call these. Weak, so that the hub's own win the link.
[[gnu::weak]] void GUIManager::showWeapons() {}
[[gnu::weak]] void GUIManager::BackFromMapGui() {}
[[gnu::weak]] void GUIManager::WatchVideoForMission() {}
[[gnu::weak]] void GUIManager::ButtonClick() {}
}  // namespace game
