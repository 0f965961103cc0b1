#pragma once

#include "engine/storage/Value.h"
#include "foundation/Common.h"

namespace game {

/// The prices and figures of weapons, grenades and armour, from "Plists/WeaponsConfigurations".
/// Every record is built anew, and belongs to the caller.
class WeaponProperties {
 public:
  /// The currency that means cash; any other means medals.
  static constexpr std::string_view kCash = "soft";

  /// A name ending in i is the figure at the first upgrade level, one in f at the last.
  struct Weapons {
    int price = 0;
    std::string currency;
    float fireRate = 0.0f;  ///< Seconds between shots.
    int RNGi = 0;           ///< Range in metres.
    int RNGf = 0;
    int DMGi = 0;  ///< Damage of one hit.
    int DMGf = 0;
    float accuracyMin = 0.0f;  ///< Percent.
    float accuracyMax = 0.0f;
    float distanceDMGX = 0.0f;  ///< Percent of extra damage at point-blank range.
    int magazineCap = 0;        ///< The most ammunition carried.
    int BPRi = 0;               ///< Bullets in a magazine.
    int BPRf = 0;
    int upgradeCost = 0;
    std::string upgradeCurrency;
    int maxUpgrades = 0;
    /// Resource paths of pictures. The shop fills them in.
    std::string gunImage;
    std::string gunGlow;
    std::string gunSkin;
    std::string gunName;
    int usedGameIndex = 0;  ///< The AllGuns value.
    bool isSkinned = false;
    int order = 0;  ///< The place in the shop's list.
  };

  struct Grenade {
    int price = 0;
    std::string currency;
    float RNG = 0.0f;
    float DMG = 0.0f;
    int upgradeCost = 0;
    std::string upgradeCurrency;
  };

  struct Armor {
    int price = 0;
    std::string currency;
    float Health = 0.0f;
    int upgradeCost = 0;
    std::string upgradeCurrency;
  };

  static WeaponProperties& GetInstance();

  float stealthPistolDamageMultiplier = 2.0f;
  /// Dictionaries: by AllGuns member name, and by "Level1" to "Level4".
  Value weaponsConfiguration;
  Value grenadeConfiguration;
  Value armorConfiguration;

  /// `key` is an AllGuns member name.
  std::optional<Weapons> GetWeaponProperties(std::string_view key) const;
  /// "No Name" for a weapon that the table lacks.
  std::string GetWeaponName(std::string_view key) const;
  std::optional<Grenade> GetGrenadeProperties(int level) const;
  std::optional<Armor> GetArmorProperties(int level) const;
  /// The highest levels.
  static constexpr int GrenadeMaxUpdates() { return 4; }
  static constexpr int ArmorMaxUpdates() { return 4; }

 private:
  WeaponProperties() { ReadDataFromPlist(); }
  void ReadDataFromPlist();
};

}  // namespace game
