#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/graphics/Sprite.h"
#include "foundation/Common.h"
#include "foundation/tables/WeaponProperties.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
class Throb;
}  // namespace engine

namespace game {

class WeaponScrollItem;
class GrenadeScrollItem;

/// The weapon shop of the main menu: it sells and upgrades weapons, grenades and armour for cash
/// or medals, equips a primary and a secondary weapon, and applies skins. Everything it sells
/// lives in the preference store. During the first run its own tutorial leads the player through
/// two purchases and blocks the rest of the shop.
class ShopManagerNew final : public Component {
 public:
  enum class PreviewType { weapon, grenade, armor, none };
  enum class TutorialState {
    shop_opened,
    primary_selected,
    primary_confirmed,
    secondary_selected,
    secondary_confirmed,
    shop_closed,
    not_started
  };

  static constexpr int kTutorialStates = 7;
  static constexpr size_t Index(TutorialState state) { return static_cast<size_t>(state); }
  /// The member's name, which the analytics steps carry.
  static std::string_view StateName(TutorialState state);

  /// The strip holds this many weapon cards; the grenade comes next, then the armour.
  static constexpr int kWeaponCards = 12;
  /// Bars are full at these figures, less what the compression takes off above them.
  static constexpr float maxDamageBase = 100.0f;
  static constexpr float maxRangeBase = 50.0f;

  // The model.
  std::vector<WeaponProperties::Weapons> weapons;  ///< In shop order.
  std::vector<Handle<WeaponScrollItem>> scrollItems;
  std::optional<WeaponProperties::Weapons> selectedWeapon;
  Handle<WeaponScrollItem> selectedWeaponItem;
  /// A weapon card, the grenade (kWeaponCards) or the armour (kWeaponCards + 1); -1 before any.
  int selectedWeaponIndex = -1;
  std::optional<WeaponProperties::Grenade> selectedGrenade;
  std::optional<WeaponProperties::Armor> selectedArmor;
  PreviewType previewType = PreviewType::weapon;
  // The pending transaction, as the last affordability check left it.
  int currencyRequired = 0;
  int currencyAvailable = 0;
  std::string currencyType = std::string(WeaponProperties::kCash);
  /// The pending grenade or armour transaction is an upgrade. Whoever closes a popup clears it.
  bool upgradingGrenade = false;
  std::string currentPreviewedWeapon;
  TutorialState tutorialState = TutorialState::shop_closed;

  // The panel and the strip.
  Handle<Object> shopPanelObj;
  Handle<Object> ScrollContent;
  Prefab ScrollItem;       ///< A weapon card, with a WeaponScrollItem.
  Prefab GScrollItem;      ///< The grenade's and the armour's card, with a GrenadeScrollItem.
  float cardWidth = 0.0f;  ///< In canvas units; scrolling moves by it and the spacing.

  // Pictures of the two small cards.
  Sprite grenadeImage;
  Sprite armorImage;
  Sprite grenadeGlow;
  Sprite armorGlow;

  // The preview.
  Handle<Image> gunImage;
  Handle<Image> gunGlow;  ///< Shown during the upgrade glow.
  Handle<Image> gunSkin;  ///< The skin on offer.
  Handle<Object> buySkin;
  Handle<Text> gunName;
  Handle<Object> statsPanel;
  /// Shown instead of the figures for the grenade and the armour: how many are owned, and what
  /// the level does.
  Handle<Object> itemInfo;
  Handle<Text> itemOwned;
  Handle<Text> itemDescription;
  Handle<Slider> rangeSlider;
  Handle<Slider> damageSlider;
  Handle<Slider> accuracySlider;
  std::vector<Handle<Object>> weaponLevelImages;
  Handle<Text> gunPrice;
  Handle<Object> cashImage;
  Handle<Object> medalImage;
  Handle<Object> buyButton;
  Handle<Object> buyText;
  Handle<Object> upgradeText;
  /// Takes the buy button's place, and the price's, once a weapon has no upgrade left.
  Handle<Object> fullyUpgradedText;
  Handle<Object> gAUpgradeButton;
  Handle<Text> gAPrice;
  Handle<Object> gAcashImage;
  Handle<Object> gAmedalImage;
  /// The labels of the Primary and Secondary buttons; each button is its label's parent.
  Handle<Text> primaryText;
  Handle<Text> secondaryText;
  Handle<Text> defaultSkinText;
  Handle<Text> customSkinText;
  Sprite selectedImage;
  Sprite unselectedImage;
  Color selectedColor = colors::kWhite;  ///< Of a chosen button's picture.
  Color unselectedColor{0.5f, 0.5f, 0.5f, 1.0f};
  Handle<Object> upgradeParticles;

  // The popups.
  Handle<Object> confirmPurchase;
  Handle<Object> confirmUpgrade;
  Handle<Object> notEnoughMedals;  ///< For either currency.
  Handle<Slider> rangeSliderPop;
  Handle<Slider> damageSliderPop;
  Handle<Slider> accuracySliderPop;
  Handle<Slider> rangeSliderPopUpgrade;
  Handle<Slider> damageSliderPopUpgrade;
  Handle<Slider> accuracySliderPopUpgrade;
  Handle<Text> rangeNumUpgrade;
  Handle<Text> damageNumUpgrade;
  Handle<Text> accuracyNumUpgrade;
  std::vector<Handle<Object>> cashButtonsInPopup;
  std::vector<Handle<Object>> medalButtonsInPopup;
  std::vector<Handle<Image>> adButtonImages;

  /// What a popup is about: filled as it opens.
  struct PriceTag {
    Handle<Text> name;
    Handle<Text> price;
    Handle<Object> cashImage;
    Handle<Object> medalImage;
  };
  std::vector<PriceTag> popupPriceTags;

  // Balances.
  Handle<Text> medalLabel;
  Handle<Text> cashLabel;
  Handle<Text> grenadeLabel;
  Handle<Text> armorLabel;

  Handle<GrenadeScrollItem> selectedGrenadeItem;
  Handle<GrenadeScrollItem> selectedArmorItem;

  float maxDamage = maxDamageBase + 20.0f;
  float maxRange = maxRangeBase + 15.0f;

  // The first run's cues, one entry for each tutorial state; any may be empty.
  std::vector<Handle<Throb>> tutorialStateAnimators;
  std::vector<Handle<Object>> tutorialStateArrows;
  /// Swapped while the first preview is still hidden.
  std::vector<Handle<Object>> firstPreviewObjects;
  std::vector<Handle<Object>> firstPreviewObjectsToShow;
  /// Usable only once the shop tutorial is over.
  Handle<Button> storeButton;

  // The transaction and its checks.
  void Purchase();
  bool PurchasingWeapon();
  bool PurchasingGrenade();
  bool UpgradingGrenade();
  bool PurchasingArmor();
  bool UpgradingArmor();
  void ConfirmGrenadeUpgrade();

  // Equipment and skins.
  void SelectPrimary();
  void SelectSecondary();
  void EquipPrimarySecondary();
  void SetCustomSkin();
  void SetDefaultSkin();
  void WatchAdToGetSkin();
  void PreviewUpdated();

  // The screen.
  void ShowShopMenu();
  void HideShopMenu();
  void NextWeapon();
  void PreviousWeapon();
  void ConfirmPurchasePopup();
  void VanishConfirmPurchase();
  void VanishConfirmUpgrade();
  void vanishNotEnough();
  void ShowRewardedAdIfAvailable();
  void PreviewSelected(WeaponScrollItem& card);
  void PreviewSelectedGrenade();
  void PreviewSelectedArmor();
  void PreviewScrollItem(WeaponScrollItem& card);
  void RefreshScroller();
  void ResetMenu();
  void UpdateGUI() {}
  void StartUpgradeAnimation();
  void StopUpgradeAnimation();
  static float GetAdjustedDamage(float damage);
  static float GetAdjustedRange(float range);
  /// Between two cards of the strip, in layout units, on a screen of that many pixels: the
  /// narrower the screen, the wider apart, down to none on the widest.
  static float StripSpacing(Vec2 screen);

  // The first run.
  void UpdateTutorialStateTo(TutorialState state);
  void DisableFirstPreviewObjects();
  void EnableFirstPreviewObjects();

  /// Raised when a skin has been granted; the open shop listens.
  static inline Event<> OnBuyWeaponSkin;
  /// Tells the open shop that a skin has been granted.
  static void DoOnBuyWeaponSkin();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  void BuildCatalogue();
  void populateScrollView(int count);
  /// Spaces the strip's cards for the screen's shape.
  void SpaceStrip();
  void PreviewSkins(WeaponScrollItem& card);
  void ScrollToIndex(int index);
  void SetUpgradeSliderValues();
  void CheckAndSetAdButtonState();
  void ShowPriceIcon(std::string_view currency, Handle<Object>& cash, Handle<Object>& medal);
  void ShowLevelPips(int shown);
  void ShowItemInfo(std::string_view ownedKey, std::string_view description);
  void MarkChoice(Text& chosen, Text& other, bool chosenIsOn) const;
  void PreviewItemAt(int index);
  /// The grenade or the armour.
  void PreviewKit(PreviewType kind);
  void TapCard(int index);
  void FillPriceTags();
  void AdvanceAfterPurchase();
  /// Fills the pending transaction; false when nothing can be bought.
  bool Pend(int price, std::string_view currency);
  bool TutorialBuyStep();
  void FinishTransaction();
  void GrantPending();
  void SkinGranted();
  bool InState(std::initializer_list<TutorialState> states) const;
  /// The tutorial lets every shop button act.
  bool Open() const { return tutorialState == TutorialState::shop_closed; }

  /// The last check found something to buy at a price; a check that fills nothing clears it.
  bool pendingFilled_ = false;
  Vec2 spacedFor_;  ///< The screen that the strip was last spaced for.
};

}  // namespace game
