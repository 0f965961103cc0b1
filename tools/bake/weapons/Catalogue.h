/*
 * Ties the guns of the shop to the functions that model them, in one table fixed at build time.
 */
#pragma once

#include "bake/weapons/Armoury.h"

namespace bake::weapons {

struct ShopGun {
  const char* name;
  int number;  ///< Its weapon slot, which names its shop pictures.
  void (*build)(Weapon&);
};

// The numbers have gaps and are not in order, so find a gun by its number, not its place.
inline constexpr ShopGun kShopGuns[] = {
    {"M1911", 2, BuildServicePistol},         {"M1911S", 20, BuildSilencedPistol},
    {"Mp5", 4, BuildSubmachineGun},           {"Shotgun", 3, BuildPumpShotgun},
    {"Shotgun_1", 15, BuildAutomaticShotgun}, {"AK47", 5, BuildWoodenRifle},
    {"AK47_2", 10, BuildDrumRifle},           {"M4", 6, BuildCarbine},
    {"M4_3", 16, BuildDesertCarbine},         {"Sniper", 7, BuildHuntingRifle},
    {"Sniper_1", 13, BuildMarksmanRifle},     {"Sniper_2", 18, BuildHeavyRifle},
};

}  // namespace bake::weapons
