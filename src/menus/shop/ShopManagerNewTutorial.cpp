// The shop's part of the first run: two purchases, card by card, with the rest of the shop shut.
#include "engine/storage/Prefs.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Motion.h"
#include "foundation/PrefKeys.h"
#include "foundation/statistics/PlayerAction.h"
#include "menus/shop/ShopKeys.h"
#include "menus/shop/ShopManagerNew.h"
#include "menus/shop/WeaponScrollItem.h"
#include "menus/tutorial/Tutorial.h"
#include "online/analytics/AnalyticsManager.h"

namespace game {
namespace {

using enum ShopManagerNew::TutorialState;
using enum ShopManagerNew::PreviewType;

// Empty handles are normal here, since the arrow table has a slot for each state but not an arrow
// in every one.
void SetShown(const Handle<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// The names are looked up by the state's number, so their order must match the enum, and a new
// state needs its name at the same position.
std::string_view ShopManagerNew::StateName(TutorialState state) {
  static constexpr std::string_view kNames[] = {
      "shop_opened",         "primary_selected", "primary_confirmed", "secondary_selected",
      "secondary_confirmed", "shop_closed",      "not_started"};
  return kNames[Index(state)];
}

void ShopManagerNew::UpdateTutorialStateTo(TutorialState state) {
  const TutorialState previous = tutorialState;
  tutorialState = state;
  const auto entry = static_cast<size_t>(state);
  for (size_t i = 0; i < tutorialStateAnimators.size(); ++i) {
    if (!tutorialStateAnimators[i]) continue;
    tutorialStateAnimators[i]->SetEnabled(i == entry);
  }
  // Hides all arrows before showing one. In a single pass, an arrow shared by two slots could be
  // hidden again right after being shown.
  for (size_t i = 0; i < tutorialStateArrows.size(); ++i) SetShown(tutorialStateArrows[i], false);
  if (entry < tutorialStateArrows.size()) SetShown(tutorialStateArrows[entry], true);

  if (state == shop_closed) {
    prefs::SetInt(keys::kShopTutorial, 1);
    // Writes the finished tutorial out at once, so that it is not lost if the game ends soon
    // after.
    prefs::Flush();
    if (auto* tutorial = object().Get<Tutorial>()) tutorial->isShopTutorialDone();
    if (storeButton) storeButton->interactable = true;
  } else {
    if (storeButton) storeButton->interactable = false;
    // Steps count from 1: shop_opened reports 1 and secondary_confirmed 5. The state not_started
    // lies beyond this range and is not reported.
    if (state <= secondary_confirmed) {
      AnalyticsManager::GetInstance().FunnelTutorialWithStep(static_cast<int>(entry) + 1,
                                                             StateName(state));
    }
  }
  // Runs on the real finish alone; reaching shop_closed from any other state does not start it.
  if (previous == secondary_confirmed && state == shop_closed) {
    if (auto* tutorial = object().Get<Tutorial>()) tutorial->RunTutorial();
  }
}

void ShopManagerNew::AdvanceAfterPurchase() {
  if (tutorialState == primary_selected) {
    UpdateTutorialStateTo(primary_confirmed);
    SelectPrimary();
  } else if (tutorialState == secondary_selected) {
    UpdateTutorialStateTo(secondary_confirmed);
    SelectSecondary();
    // Passing through secondary_confirmed first is what reports step 5 and lets RunTutorial start.
    UpdateTutorialStateTo(shop_closed);
  } else if (tutorialState == shop_closed && previewType == weapon) {
    // Whatever is bought or upgraded in the open shop goes into the hands.
    SelectPrimary();
  }
}

// Returns true if the step moved the tutorial on, and false if there is no card or the purchase
// did not go through.
bool ShopManagerNew::TutorialBuyStep() {
  const PlayerAction action;
  // The step always buys the card that the tutorial chose, whatever else was looked at since.
  upgradingGrenade = false;
  if (!selectedWeaponItem) return false;
  // Looking at a kit changes previewType but keeps the weapon card, so this preview makes the
  // weapon current again.
  PreviewScrollItem(*selectedWeaponItem);
  WeaponScrollItem& card = *selectedWeaponItem;
  if (!card.Owned() && card.Level() >= 1) {
    // Bought before the menu was left half-way: it is the player's again, at no charge.
    prefs::SetInt(keys::WeaponPurchased(card.key), 1);
    StartUpgradeAnimation();
    AdvanceAfterPurchase();
    FinishTransaction();
    return true;
  }
  // The result is not used; success is judged below by whether Purchase changed the state.
  PurchasingWeapon();
  const TutorialState before = tutorialState;
  Purchase();
  return tutorialState != before;
}

// The two lists are opposites: one is hidden while the first card is awaited, and the other shows
// in its place.
void ShopManagerNew::DisableFirstPreviewObjects() {
  for (const Handle<Object>& object : firstPreviewObjects) SetShown(object, false);
  for (const Handle<Object>& object : firstPreviewObjectsToShow) SetShown(object, true);
}

void ShopManagerNew::EnableFirstPreviewObjects() {
  for (const Handle<Object>& object : firstPreviewObjects) SetShown(object, true);
  for (const Handle<Object>& object : firstPreviewObjectsToShow) SetShown(object, false);
}

}  // namespace game
