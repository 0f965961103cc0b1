#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/Common.h"
#include "menus/legacy/OlderShopKeys.h"

namespace engine {
class Frame;
class Text;
}  // namespace engine

namespace game {

/// The older swipe shop: thirteen cards that the player swipes through, bought with medals, with
/// two weapon slots and three levels of armour.
class ShopManager final : public Component {
 public:
  static inline Handle<ShopManager> instance;
  static Handle<ShopManager> Instance() { return instance; }

  static constexpr float kSwipe = 10.0f;  ///< Pixels that a swipe must exceed.
  static constexpr std::string_view kBuyQuestion = "Are you sure you want to purchase this Item?";
  static constexpr std::string_view kArmorQuestion = "Are you sure you want to Upgrade the Armor?";

  int gunIndex = 1;  ///< The card in the middle of the strip.
  Handle<Object> nextBtnGun;
  Handle<Object> prevBtnGun;
  int primaryWeaponindex = 1;
  int secondaryWeaponindex = 0;
  /// Each card's child 2 is its picture, and child 3 holds the equipped mark, the equip button
  /// and the buy button, whose first child is its price.
  std::vector<Handle<Object>> weaponsList;
  std::array<int, olderShop::kCards> gunLocked{};
  Handle<Object> ConfirmPurchasePopup;
  Handle<Object> notEnoughMedalsPopup;
  Handle<Text> toatlMedals;
  Handle<Text> totalGrenades;
  Handle<Frame> scrollView;
  float startSwipe = 0.0f;
  float endSwipe = 0.0f;
  Handle<Text> purchaseText;
  Handle<Object> armorUp1;
  Handle<Object> armorUp2;
  Handle<Object> armorUp3;
  int armor1Price = 0;
  int armor2Price = 0;
  int shopTutorial = 0;
  Handle<Frame> contentWeapons;
  float dist = 0.0f;  ///< Between two neighbouring cards.
  float tmpSec = 0.33f;
  /// The first child of each shows the slot's weapon.
  Handle<Object> selectPrimaryObj;
  Handle<Object> selectSecObj;
  bool selectPrimary = false;
  std::array<int, olderShop::kCards> weaponPrice{};
  int tmpGunNum = 0;

  void UnlockGun(int card);
  void EquipGun(int card);
  void ConfirmPurchase();
  void CancelPurchasePopup();
  void ShowConfirmPurchasePopup(int which);
  void SelectPrimary();
  void SelectSecondary();
  void primSecUp();
  void CheckLockedEquippedEquip();
  void UpdateArmorStats();
  void UpdateGunStats();
  void SaveGuns();
  void GunSetup(int step);

 private:
  void Awake() override { instance = this; }
  void Start() override;
  void Update() override;
  Routine ScrollToNext(int step, float elapsed);
  void ShowBalance();
  void ShowSlot(const Handle<Object>& slot, int card) const;
  void MarkEditedSlot();
  int cards() const { return static_cast<int>(weaponsList.size()); }
};

}  // namespace game
