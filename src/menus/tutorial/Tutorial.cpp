/*
 * Works out at start how far the first run has got and dims the menu to match. Start tests three
 * saved flags, latest stage first: complete, training, shop. With none set it wipes the weapon
 * purchases and equipped slots and lights the shop item. Later calls such as isShopTutorialDone
 * move the menu on through MenuTutorialProgress. The older shop's cards follow their own set of
 * steps, but both are shown the same way, through a group's alpha and its interactable flag.
 */
#include "menus/tutorial/Tutorial.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/graphics/Motion.h"
#include "engine/ui/layout/Group.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "foundation/SceneNames.h"
#include "menus/hub/GUIManager.h"
#include "menus/shop/ShopKeys.h"
#include "menus/shop/ShopManagerNew.h"

namespace game {
namespace {

using Shop = ShopManagerNew::TutorialState;

/// The main-menu items that the steps single out.
constexpr size_t kMapItem = 0;
constexpr size_t kShopItem = 1;
constexpr size_t kTrainingItem = 4;

/// The first run clears ownership of these, from Unarmed to the last sniper rifle.
constexpr int kLastClearedGun = NumberOf(AllGuns::Sniper_2);

}  // namespace

void Tutorial::Start() {
  ShopTutorialDone = prefs::GetInt(keys::kShopTutorial);
  TrainingTutorialDone = prefs::GetInt(keys::kTrainingDone);
  completeTutorialDone = prefs::GetInt(keys::kTutorialComplete);
  GameState& state = GameState::GetInstance();
  if (completeTutorialDone != 0) {
    ShopTutorialProgress(ShopTutorialState::Complete);
    // The order matters: the earlier steps dim all but one item, and AllDone, coming last, lights
    // them all again.
    for (const TutorialState step : {TutorialState::ShopDone, TutorialState::ShopDone,
                                     TutorialState::TrainingDone, TutorialState::AllDone}) {
      MenuTutorialProgress(step);
    }
    state.isInTutorial = false;
    return;
  }
  state.isInTutorial = true;
  auto* shop = object().Get<ShopManagerNew>();
  // Training counts as later than the shop, so this flag alone skips both parts, whatever
  // ShopTutorialDone holds.
  if (TrainingTutorialDone != 0) {
    if (shop) shop->UpdateTutorialStateTo(Shop::shop_closed);
    log::Info("This");
    ShopTutorialProgress(ShopTutorialState::Complete);
    MenuTutorialProgress(TutorialState::ShopDone);
    MenuTutorialProgress(TutorialState::TrainingDone);
  } else if (ShopTutorialDone != 0) {
    if (shop) shop->UpdateTutorialStateTo(Shop::shop_closed);
    ShopTutorialProgress(ShopTutorialState::Complete);
    MenuTutorialProgress(TutorialState::ShopDone);
    // Leaves for the training at once, so a player who stopped between the shop and the training
    // does not have to pick it from the menu.
    RunTutorial();
  } else {
    // Reached only while no stage is recorded as done, so weapons bought in an unfinished shop
    // part are taken back at the next start. The bound is inclusive.
    for (int gun = 0; gun <= kLastClearedGun; ++gun) {
      prefs::SetInt(keys::WeaponPurchased(NameOf(static_cast<AllGuns>(gun))), 0);
    }
    if (shop) shop->UpdateTutorialStateTo(Shop::not_started);
    for (const std::string_view key :
         {keys::kOldWeapon0, keys::kOldWeapon1, keys::kPrimaryWeapon, keys::kSecondaryWeapon}) {
      prefs::SetInt(key, 0);
    }
    // The shop read the pair before it was cleared; it must not show a weapon as equipped.
    state.primaryWeapon = AllGuns::Unarmed;
    state.secondaryWeapon = AllGuns::Unarmed;
    prefs::Flush();
    MenuTutorialProgress(TutorialState::ShopTutorial);
  }
}

void Tutorial::MenuTutorialProgress(TutorialState state) {
  switch (state) {
    case TutorialState::ShopTutorial:
      Highlight(kShopItem);
      break;
    // Both states call for the same menu, with the training as the one usable item.
    case TutorialState::ShopDone:
    case TutorialState::TrainingTutorial:
      Highlight(kTrainingItem);
      break;
    case TutorialState::TrainingDone:
      Highlight(kMapItem);
      break;
    case TutorialState::AllDone:
      GameState::GetInstance().isInTutorial = false;
      // Undoes Highlight: every group is opaque and usable again, and no pulse is left running.
      for (const MenuItem& item : MainMenuItems) {
        if (item.pulse) item.pulse->SetEnabled(false);
        if (!item.group) continue;
        item.group->alpha = 1.0f;
        item.group->interactable = true;
      }
      break;
  }
}

void Tutorial::Highlight(size_t item) {
  // An index past the end gives null, and then every item is dimmed and locked.
  const Group* chosen = item < MainMenuItems.size() ? MainMenuItems[item].group.get() : nullptr;
  for (const MenuItem& entry : MainMenuItems) {
    // Compares groups rather than positions, so entries that share a group get the same state.
    // Testing `chosen` first keeps an entry without a group from matching null and pulsing.
    const bool lit = chosen && entry.group.get() == chosen;
    if (entry.pulse) entry.pulse->SetEnabled(lit);
    if (!entry.group) continue;
    entry.group->interactable = lit;
    entry.group->alpha = lit ? 1.0f : fade;
  }
}

void Tutorial::ShopTutorialProgress(ShopTutorialState state) {
  switch (state) {
    case ShopTutorialState::SelectWeapon1:
      for (size_t i = 0; i < AllWeapons.size(); ++i) SetWeapon(i, i == 0);
      break;
    case ShopTutorialState::SelectWeapon2:
      for (size_t i = 0; i < AllWeapons.size(); ++i) SetWeapon(i, i == 1);
      break;
    case ShopTutorialState::Done:
      for (size_t i = 0; i < AllWeapons.size(); ++i) SetWeapon(i, false);
      break;
    case ShopTutorialState::Complete:
      for (size_t i = 0; i < AllWeapons.size(); ++i) SetWeapon(i, true);
      break;
    // The purchase and equip steps leave the cards as the last select step set them.
    default:
      break;
  }
}

void Tutorial::SetWeapon(size_t entry, bool full) {
  Group* group = AllWeapons[entry].get();
  if (!group) return;  // Not filled yet.
  group->alpha = full ? 1.0f : fade;
  group->interactable = full;
}

void Tutorial::isShopTutorialDone() {
  ShopTutorialProgress(ShopTutorialState::Complete);
  MenuTutorialProgress(TutorialState::ShopDone);
}

void Tutorial::RunTutorial() {
  if (GUIManager* hub = GUIManager::instance.get()) hub->ButtonClick();
  GameState& state = GameState::GetInstance();
  // Set before the load, so that the next scene finds the training as the current mission.
  state.currentMission = AllMissions::k_Tutorial;
  state.isInTutorial = true;
  scene::Load(scenes::kMissionIntro);
}

void Tutorial::isTrainingDone() { MenuTutorialProgress(TutorialState::TrainingDone); }

void Tutorial::isCompleteTutorialDone() { MenuTutorialProgress(TutorialState::AllDone); }

void Tutorial::PopulateTutorial(int count) {
  log::Info("populate");
  // Makes room up to `count` - 1 before the loop writes by index.
  if (count > 0 && AllWeapons.size() < static_cast<size_t>(count)) AllWeapons.resize(count);
  for (int index = 0; index < count; ++index) {
    log::Info("populatejere");
    Object* card = olderShopContent && index < olderShopContent->childCount()
                       ? &olderShopContent->child(index)
                       : nullptr;
    // A missing card, or one without a group, leaves an empty handle, which SetWeapon skips.
    AllWeapons[index] = card ? card->Get<Group>() : nullptr;
  }
  // Until the shop part is done, fresh cards start with only the first one usable; afterwards
  // their look is left alone.
  if (ShopTutorialDone == 0) ShopTutorialProgress(ShopTutorialState::SelectWeapon1);
}

}  // namespace game
