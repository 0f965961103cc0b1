#pragma once

#include "foundation/Common.h"

namespace game {

/// The weapon shop.
class ShopManagerNew final : public Component {
 public:
  enum class TutorialState {
    shop_opened,
    primary_selected,
    primary_confirmed,
    secondary_selected,
    secondary_confirmed,
    shop_closed,
    not_started
  };

  TutorialState tutorialState = TutorialState::shop_closed;
  Handle<Object> notEnoughMedals;
  bool upgradingGrenade = false;

  void ShowShopMenu();
  void HideShopMenu();
  void VanishConfirmPurchase();
  void VanishConfirmUpgrade();
  void UpdateTutorialStateTo(TutorialState state);
  /// Tells the open shop that a skin has been granted.
  static void DoOnBuyWeaponSkin();
};

}  // namespace game
