/*
 * Leads the player through the older shop and on to the training by changing which items are drawn
 * in front. When ShopTut is 0, Start leaves the work to Update, which polls the stored purchases
 * and calls UpdateShopEvent; its last step goes on to UpdateEventNumber. Otherwise Start picks the
 * menu step itself from the other two stored values. Equipping is left to the ShopManager on the
 * same object.
 */
#include "menus/legacy/MenuTutorialManager.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "foundation/SceneNames.h"
#include "menus/hub/GUIManager.h"
#include "menus/legacy/OlderShopKeys.h"
#include "menus/legacy/ShopManager.h"

namespace game {
namespace {

void Show(const Handle<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

/// Each takes the other's place in the drawing order.
void Exchange(const Handle<Object>& first, const Handle<Object>& second) {
  // The first index is kept because the next call overwrites it. If either object is missing,
  // neither moves.
  if (!first || !second) return;
  const int old = first->siblingIndex();
  first->SetSiblingIndex(second->siblingIndex());
  second->SetSiblingIndex(old);
}

void MoveTo(const Handle<Object>& object, int index) {
  if (object) object->SetSiblingIndex(index);
}

}  // namespace

void MenuTutorialManager::ReadKeys() {
  ShopTut = prefs::GetInt(olderShop::kShopTut);
  trainTut = prefs::GetInt(keys::kTrainingDone);
  compTut = prefs::GetInt(keys::kTutorialComplete);
}

void MenuTutorialManager::Start() {
  GameState::GetInstance().isInTutorial = false;
  ReadKeys();
  if (ShopTut == 0) {
    Show(nextTrans, false);
    return;
  }
  // With the training done but the tutorial not complete, trainTut 1 and compTut 0, this gives
  // step 3.
  eventNumber = trainTut == 0 ? 2 : compTut == 0 ? 3 : 4;
  UpdateEventNumber(eventNumber);
  Show(primaryImage, true);
  Show(secondaryImage, true);
}

void MenuTutorialManager::UpdateEventNumber(int step) {
  switch (step) {
    case 2:
      Exchange(tutorial, shop);
      break;
    case 3:
      Exchange(selectMap, shop);
      break;
    case 4:
      Exchange(tutorial, shop);
      Show(fade, false);
      break;
    default:
      break;
  }
}

void MenuTutorialManager::Update() {
  // Each flag is lowered before its step runs, so the step runs once although its condition stays
  // true in later frames. The grenade step needs more than one because ShopManager gives the first
  // for free.
  if (ShopTut == 0) {
    grenadesEquipped = prefs::GetInt(keys::kGrenades);
    if (grenadesEquipped > 1 && grenadesBought) {
      grenadesBought = false;
      UpdateShopEvent(shopEventNumber = 2);
    }
    if (olderShop::Owned(0) && pistolBought) {
      pistolBought = false;
      UpdateShopEvent(shopEventNumber = 3);
    }
    if (olderShop::Owned(1) && riflebought) {
      riflebought = false;
      UpdateShopEvent(shopEventNumber = 4);
    }
  } else if (compTut == 1) {
    Show(fade1, false);
    Show(fade2, false);
  }
  if (input::KeyDown(Key::P)) UpdateEventNumber(++eventNumber);
}

void MenuTutorialManager::UpdateShopEvent(int step) {
  ShopManager* shopManager = object().Get<ShopManager>();
  switch (step) {
    case 2:
      Exchange(pistol, grenade);
      MoveTo(primaryTrans, 3);
      break;
    case 3:
      Exchange(mp5, pistol);
      if (shopManager) shopManager->EquipGun(0);
      Show(primaryImage, true);
      MoveTo(primaryTrans, 1);
      MoveTo(secondaryTrans, 3);
      break;
    case 4:
      if (shopManager) shopManager->EquipGun(1);
      Show(secondaryImage, true);
      SwapPrimSec(2);
      // Start returned early on this path and left eventNumber at 1, so this runs menu step 2
      // unless the P key has moved it on.
      UpdateEventNumber(++eventNumber);
      Show(fade1, false);
      if (backButton) {
        if (auto* animator = backButton->Get<Animator>()) animator->SetBool("Animate", true);
      }
      MoveTo(fade2, 11);
      shopDone = true;
      break;
    default:
      break;
  }
}

void MenuTutorialManager::SwapPrimSec(int what) {
  if (what == 2) Exchange(secondaryTrans, primaryTrans);
  if (what == 1) MoveTo(primaryTrans, 3);
}

void MenuTutorialManager::ShopTutorialDone() {
  // Update tests this copy, not the stored value, so it has to be read again here.
  ShopTut = prefs::GetInt(olderShop::kShopTut);
  Show(nextTrans, true);
}

void MenuTutorialManager::TutorialCompleted() {
  compTut = prefs::GetInt(keys::kTutorialComplete);
  UpdateEventNumber(4);
  Show(primaryImage, true);
  Show(secondaryImage, true);
}

void MenuTutorialManager::RunTutorial() {
  if (GUIManager::instance) GUIManager::instance->ButtonClick();
  GameState& state = GameState::GetInstance();
  // Both values are set before the load so that the training scene finds them; Start clears
  // isInTutorial when this menu runs again.
  state.currentMission = AllMissions::k_Tutorial;
  state.isInTutorial = true;
  scene::Load(scenes::kTutorial);
}

}  // namespace game
