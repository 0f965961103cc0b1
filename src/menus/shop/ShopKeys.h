#pragma once

#include <string_view>

/// The preference keys that only the shop and the first run use.
namespace game::keys {

/// 1 to 4; it chooses the grenade's price record.
inline constexpr std::string_view kGrenadeLevel = "GrenadeLevel";
/// 1 once the first run's two purchases are done.
inline constexpr std::string_view kShopTutorial = "ShopTutorial";
/// Weapon flags of older saves, cleared on the first run.
inline constexpr std::string_view kOldWeapon0 = "weapon0";
inline constexpr std::string_view kOldWeapon1 = "weapon1";

}  // namespace game::keys
