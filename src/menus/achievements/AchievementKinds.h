/*
 * Describes the achievement kinds in one constant table, so that counting, saving and lookup by
 * name can share a single loop instead of a case per kind. The enumeration value is the index into
 * the table, which ties the two orders together: moving a row without its enumerator would feed
 * the wrong counter. KindOf goes from type to row, TypeOf goes back, and FindType starts from the
 * name used in the achievements file.
 */
#pragma once

#include <optional>
#include <string_view>

#include "foundation/state/Enumerations.h"
#include "menus/achievements/AchievementsManager.h"

namespace game::Achievements {

using Type = AchievementsManager::AchievementTypes;

/// What tells one kind of achievement from another.
struct Kind {
  std::string_view name;
  std::string_view counter;  ///< The end of its preference key; empty for none.
  // An empty optional compares unequal to any weapon, so UpdateWeaponKills passes over such a
  // kind.
  std::optional<AllGuns> weapon;
  std::string_view weaponLabel;
  // 0 marks a kind that is not about distance; UpdateLongestDistanceShot skips it.
  int metres = 0;
};

/// In the order of AchievementTypes.
inline constexpr Kind kKinds[AchievementsManager::kTypeCount] = {
    {"k_totalKills", "totalKills"},
    {"k_totalHeadKills", "totalHeadKills"},
    {"k_totalTimePlayed"},
    {"k_mission"},
    {"k_weaponAK47Kills", "weaponAK47Kills", AllGuns::AK47, "AK-47"},
    {"k_weaponM4Kills", "weaponM4Kills", AllGuns::M4, "M-4"},
    {"k_weaponMP5Kills", "weaponMP5Kills", AllGuns::Mp5, "MP-5"},
    {"k_weaponM1911Kills", "weaponM1911Kills", AllGuns::M1911, "M-1911"},
    {"k_weaponShotgunKills", "weaponShotgunKills", AllGuns::Shotgun, "Shotgun"},
    {"k_weaponSWAT_ShotgunKills", "weaponSWAT_ShotgunKills", AllGuns::Shotgun_1, "SWAT Shotgun"},
    {"k_weaponFNP_90Kills", "weaponFNP_90Kills", AllGuns::M4_3, "FNP-90"},
    {"k_weaponUzi_CO2Kills", "weaponUzi_CO2Kills", AllGuns::AK47_2, "Uzi-CO2"},
    {"k_weaponSniperRifleKills", "weaponSniperRifleKills", AllGuns::Sniper, "Sniper"},
    {"k_weaponSniperRifle_1Kills", "weaponSniperRifle_1Kills", AllGuns::Sniper_1,
     "Dragunov Sniper"},
    {"k_weaponDRS_50_Kills", "weaponDRS_50_Kills", AllGuns::Sniper_2, "DRS-50 Sniper"},
    {.name = "k_longest_30", .counter = "k_longest_30", .metres = 30},
    {.name = "k_longest_40", .counter = "k_longest_40", .metres = 40},
    {.name = "k_longest_50", .counter = "k_longest_50", .metres = 50},
    {.name = "k_longest_60", .counter = "k_longest_60", .metres = 60},
    {.name = "k_longest_70", .counter = "k_longest_70", .metres = 70},
    {.name = "k_longest_80", .counter = "k_longest_80", .metres = 80},
    {.name = "k_longest_90", .counter = "k_longest_90", .metres = 90},
    {.name = "k_longest_100", .counter = "k_longest_100", .metres = 100},
    {.name = "k_longest_110", .counter = "k_longest_110", .metres = 110},
};

constexpr const Kind& KindOf(Type type) { return kKinds[static_cast<int>(type)]; }
// Works by address, so the argument must be an element of kKinds and not a copy: &kKinds[4] -
// kKinds is 4, which is k_weaponAK47Kills.
constexpr Type TypeOf(const Kind& kind) { return static_cast<Type>(&kind - kKinds); }

// The match is exact, including case, and an unknown name gives nullopt.
constexpr std::optional<Type> FindType(std::string_view name) {
  for (const Kind& kind : kKinds) {
    if (kind.name == name) return TypeOf(kind);
  }
  return std::nullopt;
}

}  // namespace game::Achievements
