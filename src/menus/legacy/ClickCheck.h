#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/graphics/Sprite.h"
#include "foundation/Common.h"

namespace engine {
class Button;
class Frame;
class Image;
class Text;
}  // namespace engine

namespace game {

/// What one card of the older card shop tells about itself.
class GunDescription final : public Component {
 public:
  std::string Name;
  Sprite GunImage;
  int Price = 0;
  float Accuracy = 0.0f;
  float Damage = 0.0f;
  float Range = 0.0f;
  bool Purchased = false;
  int Equipped = 0;

  void PopulateDescription(std::string name, Sprite image, int price, float accuracy, float damage,
                           float range);
  void OnGunPurchase(bool purchased) { Purchased = purchased; }
  void OnGunEquip(int equipped) { Equipped = equipped; }
};

/// One card of the older card shop.
class GunInterface final : public Component {
 public:
  enum class GunType {
    M1911,
    MP_5,
    AK47,
    Shotgun,
    M4,
    Sniper_1,
    Uzi,
    Sniper_2,
    SWAT,
    FNP90,
    DSR50Sniper,
    Grenade,
    Armor
  };

  Handle<Object> purchased;
  Handle<Object> notPurchased;
  Handle<Image> GunPreview;
  Sprite gunImage;
  Handle<Text> GunPriceText;
  GunType thisGun = GunType::M1911;
  /// Beside it, from the moment the card exists.
  Handle<GunDescription> DescComponent;

  static std::string_view CardName(GunType type);

  void populateGunDesctription(int price, float accuracy, float damage, float range);
  void onGunPurchase(bool isPurchased);
  void onGunEquip(int equipped);
};

/// Holds one gun's picture.
class GetGunSprite final : public Component {
 public:
  Sprite gunSprite;
};

/// The older card shop, on the main menu's object beside the current one: thirteen cards bought
/// with medals, a preview with three stat bars, two weapon slots and three levels of armour. It
/// also reports the steps of the first-run shop tutorial.
class ClickCheck final : public Component {
 public:
  enum class clickState { none, casePrimary, caseSecondary };

  struct WeaponStats {
    float accuracy = 0.0f;  ///< Bar fills, from 0 to 1.
    float damage = 0.0f;
    float range = 0.0f;
  };
  struct WeaponStructure {
    std::string name;
    Sprite WeaponImage;
    int price = 0;  ///< Medals.
    WeaponStats stats;
  };

  std::vector<WeaponStructure> WeaponList;
  Handle<Object> primarySelect;
  Handle<Object> secondarySelect;
  Handle<Frame> contentRect;
  float itemWidth = 0.1f;  ///< Anchor width added for each card.
  Handle<Text> previewText;
  Handle<Image> previewImage;
  Handle<Image> range;
  Handle<Image> damage;
  Handle<Image> accuracy;
  Handle<Image> upgrade;
  Handle<Text> medalLabel;
  Handle<Text> grenadeLabel;
  Handle<Text> armorLabel;
  Handle<Object> previewPurchase;
  Handle<Button> armorUpgradeButton;
  Handle<Text> armorUpgradePrice;
  Handle<Object> armorMedalIcon;
  std::array<int, 2> ArmorUpgradePrices{};
  Sprite greenSprite;
  Handle<Object> ScrollContent;
  std::vector<Prefab> ScrollItem;
  clickState state = clickState::none;
  Handle<GunInterface> selectedWeapon;
  Handle<Object> StatsPanel;
  Handle<Object> StatsArmor;
  Handle<Object> confirmPurchase;
  Handle<Object> notEnoughMedals;
  Handle<Image> primaryImage;
  Handle<Image> secondaryImage;
  Handle<Object> legendaryLock;

  void ConfirmPurchasePopup(bool activate);
  void VanishConfirmPurchase();
  void Purchase();
  void UpgradeArmor();
  void vanishNotEnough();
  void SelectPrimary();
  void SelectSecondary();
  /// The card that the latest tap selected.
  void Click();
  void ForceBuySelectedWeapon();

  void populateScrollView(int count);
  void ResetMenu();
  void UpdatePrimSecGUI();
  void GunPreview(const std::string& name, const Sprite& image, float accuracy, float damage,
                  float range, bool purchased);
  void UpdateGUI();
  void UpdateArmorUpgradeGUI();
  void EquipPrimarySecondary();
  void JHOOT();

 private:
  void Start() override;
  void Update() override;
  void Preview(GunInterface& card);
  void Report(GunInterface::GunType card, int step) const;
  void Pay(int price) const;
  int CardIndex() const;
  Sprite ImageOfCard(int card) const;
};

}  // namespace game
