#pragma once

#include "foundation/Common.h"

namespace game {

/// The weapon shop.
class ShopManagerNew final : public Component {
 public:
  /// Tells the open shop that a skin has been granted.
  static void DoOnBuyWeaponSkin();
};

}  // namespace game
