/*
 * Runs the strip of cards: shows what each one offers, fills the two weapon slots, takes payment
 * and slides the strip by one card at a time. The working state is gunLocked and the two slot
 * indexes, which SaveGuns stores, and selectPrimary, which says which slot EquipGun fills. Buying
 * takes two calls: UnlockGun, or EquipGun for grenade and armour, notes the card in tmpGunNum, and
 * ConfirmPurchase pays for it.
 */
#include "menus/legacy/ShopManager.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Frame.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/GameState.h"
#include "foundation/PrefKeys.h"
#include "foundation/SavedValues.h"
#include "foundation/statistics/GameStatisticsManager.h"
#include "foundation/statistics/PlayerAction.h"
#include "menus/hub/GUIManager.h"
#include "menus/legacy/OlderShopKeys.h"

namespace game {
namespace {

using namespace olderShop;

// These two hold card numbers, while keys::kPrimaryWeapon and keys::kSecondaryWeapon hold weapon
// numbers; SaveGuns writes both forms together.
constexpr std::string_view kPrimaryCard = "primaryWeapon";
constexpr std::string_view kSecondaryCard = "secWeapon";
constexpr int kFirstGrant = 300;
constexpr Color kUnedited{0.35f, 0.35f, 0.35f, 1.0f};

// A card's parts.
constexpr int kPicture = 2;
constexpr int kControls = 3;
// The value is used as the child index under a card's controls, so the order must match the
// children's.
enum Control { kEquipped, kEquip, kBuy };

Object* Part(const Handle<Object>& card, int index) {
  if (!card || index >= card->childCount()) return nullptr;
  return &card->child(index);
}

Object* ControlOf(const Handle<Object>& card, Control control) {
  Object* controls = Part(card, kControls);
  return controls && control < controls->childCount() ? &controls->child(control) : nullptr;
}

void Show(Object* object, bool shown) {
  if (object) object->SetActive(shown);
}
void Show(const Handle<Object>& object, bool shown) { Show(object.get(), shown); }

void Write(const Handle<Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

/// Where a card stands across the strip, in the strip's units: the rectangle that its layout gave
/// it, moved by its own local x.
float PlaceInStrip(const Object& card) {
  float x = card.localPosition().x;
  if (const Frame* frame = card.Get<Frame>()) {
    const Frame* strip = card.parent() ? card.parent()->Get<Frame>() : nullptr;
    x += frame->RectIn(strip ? strip->size() : Vec2{}).min.x;
  }
  return x;
}

}  // namespace

void ShopManager::Start() {
  log::Info("Shop Manager");
  // Runs until kFirstTimeLoaded is stored: the player gets one grenade and 300 medals, which
  // replace any balance.
  if (prefs::GetInt(keys::kFirstTimeLoaded) == 0) {
    prefs::SetInt(keys::kGrenades, 1);
    SetMedals(kFirstGrant);
    prefs::SetInt(keys::kFirstTimeLoaded, 1);
  }
  shopTutorial = prefs::GetInt(olderShop::kShopTut);
  Write(totalGrenades, std::to_string(prefs::GetInt(keys::kGrenades)));
  if (cards() >= 2 && weaponsList[0] && weaponsList[1]) {
    // Negative when the cards run to the right: places 100 and 350 give -250, so a step of 1
    // shifts the strip left by 250.
    dist = PlaceInStrip(*weaponsList[0]) - PlaceInStrip(*weaponsList[1]);
  }
  // Fills gunLocked, which primSecUp below writes back through EquipGun and SaveGuns. The other
  // way round, stored purchases would be overwritten.
  UpdateGunStats();
  GameState& state = GameState::GetInstance();
  state.primaryWeapon = saved::Gun(keys::kPrimaryWeapon, AllGuns::Mp5);
  state.secondaryWeapon = saved::Gun(keys::kSecondaryWeapon, AllGuns::M1911);
  if (prefs::GetInt(olderShop::kShopTut) == 1) primSecUp();
  CheckLockedEquippedEquip();
  Show(ConfirmPurchasePopup, false);
  ShowBalance();
  if (GameStatisticsManager::instance) GameStatisticsManager::instance->SaveStats();
  UpdateArmorStats();
}

void ShopManager::ShowBalance() { Write(toatlMedals, std::to_string(Medals())); }

// A 1 in gunLocked means bought. The armour's price follows its level: level 0 puts armor1Price in
// weaponPrice and level 1 armor2Price, and that entry is what a purchase charges. So this has to
// run again after each armour upgrade.
void ShopManager::UpdateGunStats() {
  for (int card = 0; card < kCards; ++card) gunLocked[card] = prefs::GetInt(WeaponKey(card));
  for (int card = 0; card < cards(); ++card) {
    Object* buy = ControlOf(weaponsList[card], kBuy);
    Text* price = buy && buy->childCount() > 0 ? buy->child(0).Get<Text>() : nullptr;
    std::string caption;
    if (card < kArmorCard) {
      caption = fmt::format("{} {}", Localized("Buy"), weaponPrice[card]);
    } else {
      const int level = prefs::GetInt(kArmorUpgrade);
      if (level > 1) {
        caption = Localized("Upgraded");
      } else if (level >= 0) {
        weaponPrice[kArmorCard] = level == 0 ? armor1Price : armor2Price;
        caption = fmt::format("{} {}", Localized("Upgrade"), weaponPrice[kArmorCard]);
      }
    }
    if (price && !caption.empty()) price->text = caption;
  }
}

void ShopManager::primSecUp() {
  primaryWeaponindex = prefs::GetInt(kPrimaryCard, 1);
  secondaryWeaponindex = prefs::GetInt(kSecondaryCard, 0);
  EquipGun(secondaryWeaponindex);
  // Each of these returns early if its slot is already being edited. Calling both makes sure that
  // at least one switch takes place, so the slots get their tints, and that the primary ends up as
  // the edited slot.
  SelectSecondary();
  SelectPrimary();
  EquipGun(primaryWeaponindex);
}

// Shows one of three controls on a card: Buy until it is bought, then Equipped if it is in the
// edited slot, else Equip. The card in the other slot therefore offers Equip.
void ShopManager::CheckLockedEquippedEquip() {
  const int edited = selectPrimary ? primaryWeaponindex : secondaryWeaponindex;
  for (int card = 0; card < cards() && card < kCards; ++card) {
    const bool bought = gunLocked[card] == 1;
    Show(ControlOf(weaponsList[card], kBuy), !bought);
    Show(ControlOf(weaponsList[card], kEquipped), bought && card == edited);
    Show(ControlOf(weaponsList[card], kEquip), bought && card != edited);
  }
}

void ShopManager::UpdateArmorStats() {
  const int level = prefs::GetInt(kArmorUpgrade);
  if (level < 0 || level > 2) return;
  Show(armorUp1, level == 0);
  Show(armorUp2, level == 1);
  Show(armorUp3, level == 2);
}

// The picture is copied from the card itself, so a slot needs no sprite list; a card number
// outside the strip leaves the slot as it was.
void ShopManager::ShowSlot(const Handle<Object>& slot, int card) const {
  if (!slot || slot->childCount() == 0 || card < 0 || card >= cards()) return;
  Object* picture = Part(weaponsList[card], kPicture);
  Image* shown = slot->child(0).Get<Image>();
  if (shown && picture && picture->Get<Image>()) shown->sprite = picture->Get<Image>()->sprite;
}

// A weapon goes to the edited slot; if the other slot holds the same one, it receives what this
// slot held. With MP-5 as primary and M1911 as secondary, choosing the M1911 as primary swaps
// them, and the indexes move along because SaveGuns stores them too. Grenade and armour take no
// slot: they open the purchase question or the notice that medals are short.
void ShopManager::EquipGun(int card) {
  if (card < 0 || card >= kCards) return;
  GameState& state = GameState::GetInstance();
  if (card <= 10) {
    Write(purchaseText, Localized(kBuyQuestion));
    const AllGuns weapon = GameState::GetGun(card);
    if (selectPrimary) {
      if (state.secondaryWeapon == weapon) {
        state.secondaryWeapon = state.primaryWeapon;
        secondaryWeaponindex = primaryWeaponindex;
      }
      state.primaryWeapon = weapon;
      primaryWeaponindex = card;
    } else {
      if (state.primaryWeapon == weapon) {
        state.primaryWeapon = state.secondaryWeapon;
        primaryWeaponindex = secondaryWeaponindex;
      }
      state.secondaryWeapon = weapon;
      secondaryWeaponindex = card;
    }
  } else {
    Write(purchaseText, Localized(card == kGrenadeCard ? kBuyQuestion : kArmorQuestion));
    if (Medals() < weaponPrice[card]) {
      Show(notEnoughMedalsPopup, true);
    } else {
      tmpGunNum = card;
      Show(ConfirmPurchasePopup, true);
    }
  }
  ShowSlot(selectSecObj, secondaryWeaponindex);
  ShowSlot(selectPrimaryObj, primaryWeaponindex);
  CheckLockedEquippedEquip();
  SaveGuns();
}

void ShopManager::SaveGuns() {
  for (int card = 0; card < kCards; ++card) prefs::SetInt(WeaponKey(card), gunLocked[card]);
  prefs::SetInt(kPrimaryCard, primaryWeaponindex);
  prefs::SetInt(kSecondaryCard, secondaryWeaponindex);
  const GameState& state = GameState::GetInstance();
  prefs::SetInt(keys::kPrimaryWeapon, NumberOf(state.primaryWeapon));
  prefs::SetInt(keys::kSecondaryWeapon, NumberOf(state.secondaryWeapon));
}

void ShopManager::MarkEditedSlot() {
  if (!selectPrimaryObj || !selectSecObj) return;
  for (int i = 0; i + 1 < selectSecObj->childCount() && i < selectPrimaryObj->childCount(); ++i) {
    Graphic* secondary = selectSecObj->child(i).Get<Graphic>();
    Graphic* primary = selectPrimaryObj->child(i).Get<Graphic>();
    if (secondary) secondary->color = selectPrimary ? kUnedited : colors::kWhite;
    if (primary) primary->color = selectPrimary ? colors::kWhite : kUnedited;
  }
}

void ShopManager::SelectPrimary() {
  if (selectPrimary) return;
  selectPrimary = true;
  MarkEditedSlot();
  CheckLockedEquippedEquip();
}

void ShopManager::SelectSecondary() {
  if (!selectPrimary) return;
  selectPrimary = false;
  MarkEditedSlot();
  CheckLockedEquippedEquip();
}

// Takes no medals: it notes the card for ConfirmPurchase, and only when the balance covers the
// price. Armour at its top level opens no question.
void ShopManager::UnlockGun(int card) {
  if (card < 0 || card >= kCards) return;
  Write(purchaseText, Localized(card > kGrenadeCard ? kArmorQuestion : kBuyQuestion));
  if (Medals() < weaponPrice[card]) {
    Show(notEnoughMedalsPopup, true);
    return;
  }
  tmpGunNum = card;
  if (card < kArmorCard || prefs::GetInt(kArmorUpgrade) <= 1) Show(ConfirmPurchasePopup, true);
}

void ShopManager::ShowConfirmPurchasePopup(int which) {
  if (which == 0) Show(ConfirmPurchasePopup, true);
  if (which == 1) Show(notEnoughMedalsPopup, true);
}

void ShopManager::CancelPurchasePopup() {
  Show(ConfirmPurchasePopup, false);
  Show(notEnoughMedalsPopup, false);
}

void ShopManager::ConfirmPurchase() {
  const PlayerAction action;
  const int card = tmpGunNum;
  CancelPurchasePopup();
  // A stale or repeated confirmation takes no medals that are not there, and the top armour
  // level is never paid for again.
  const bool armorTop = card == kArmorCard && prefs::GetInt(kArmorUpgrade) > 1;
  if (card < 0 || card >= kCards || Medals() < weaponPrice[card] || armorTop) return;
  // Paid before the armour branch, where UpdateGunStats puts the next level's price in the same
  // entry; paying afterwards would charge that one.
  SetMedals(Medals() - weaponPrice[card]);
  if (card == kGrenadeCard) {
    prefs::SetInt(keys::kGrenades, prefs::GetInt(keys::kGrenades) + 1);
    Write(totalGrenades, std::to_string(prefs::GetInt(keys::kGrenades)));
  } else if (card == kArmorCard) {
    prefs::SetInt(kArmorUpgrade, prefs::GetInt(kArmorUpgrade) + 1);
    UpdateArmorStats();
    UpdateGunStats();
  } else {
    // SaveGuns stores the whole array, so the flag is raised first. EquipGun then puts the new
    // weapon straight into the edited slot.
    gunLocked[card] = 1;
    SaveGuns();
    CheckLockedEquippedEquip();
    EquipGun(card);
  }
  if (GameStatisticsManager::instance) GameStatisticsManager::instance->SaveStats();
  ShowBalance();
}

void ShopManager::Update() {
  ShowBalance();
  const bool panelShown = GUIManager::instance && GUIManager::instance->gunpannelGui &&
                          GUIManager::instance->gunpannelGui->active();
  if (shopTutorial == 0 || !panelShown || !scrollView) return;
  const Vec2 pointer = input::PointerPosition();
  if (!scrollView->Contains(pointer)) return;
  if (input::PointerPressed()) {
    startSwipe = pointer.x;
    endSwipe = 0.0f;
  }
  if (!input::PointerReleased()) return;
  endSwipe = pointer.x;
  // Dragging left gives a positive distance: pressed at 500 and released at 380, moved is 120,
  // which brings the next card if it exceeds kSwipe.
  const float moved = startSwipe - endSwipe;
  if (moved < -kSwipe && gunIndex > 1) GunSetup(-1);
  if (moved > kSwipe && gunIndex < cards() - 2) GunSetup(1);
}

// A step is taken only while gunIndex stays within 1 and cards() - 2, so 13 cards allow 1 to 11.
// At either end the arrow that leads further is hidden; in between both are shown.
void ShopManager::GunSetup(int step) {
  tmpSec = 0.33f;
  // At either end the strip stays where it is, or it would no longer match the arrows.
  if ((step == -1 && gunIndex > 1) || (step == 1 && gunIndex < cards() - 2)) {
    gunIndex += step;
    Run(&ShopManager::ScrollToNext, step, 0.0f);
  }
  if (gunIndex <= 1) {
    Show(prevBtnGun, false);
  } else if (gunIndex >= cards() - 2) {
    Show(nextBtnGun, false);
  } else {
    Show(prevBtnGun, true);
    Show(nextBtnGun, true);
  }
}

Routine ShopManager::ScrollToNext(int step, float elapsed) {
  const float stepLength = time::kPhysicsStep;
  const float whole = dist * static_cast<float>(step);
  float moved = 0.0f;
  while (true) {
    co_await NextPhysicsStep();
    // Tested after each wait, because contentWeapons may be gone by the time the routine resumes.
    if (elapsed >= tmpSec || !contentWeapons) co_return;
    elapsed += stepLength;
    // Whole steps overshoot the slide's length, so the last one takes only what is left of a
    // card: the strip comes to rest on a card, however many slides follow.
    float shift = whole / (tmpSec / stepLength);
    if (std::abs(moved + shift) > std::abs(whole)) shift = whole - moved;
    moved += shift;
    // Both offsets move by the same amount, so the strip shifts without changing its width.
    contentWeapons->SetOffsets(contentWeapons->offsetMin() + Vec2(shift, 0.0f),
                               contentWeapons->offsetMax() + Vec2(shift, 0.0f));
  }
}

}  // namespace game
