#pragma once

#include <string>

#include "foundation/Common.h"

/// What the two older shops share: their own purchase keys and the medal balance.
namespace game::olderShop {

/// Cards 0 to 10 are weapons, then the grenade and the armour.
inline constexpr int kCards = 13;
inline constexpr int kGrenadeCard = 11;
inline constexpr int kArmorCard = 12;
inline constexpr std::string_view kArmorUpgrade = "ArmorUpgrade";
/// 1 once the older shop's tutorial is over. Nothing writes it: a value stored earlier decides.
inline constexpr std::string_view kShopTut = "ShopTut";

/// "weapon" + card.
std::string WeaponKey(int card);
bool Owned(int card);
void SetOwned(int card);

int Medals();
/// Stores the balance and keeps the statistics' figure equal to it.
void SetMedals(int medals);

}  // namespace game::olderShop
