/*
 * Translates between enumeration values and their names through one table per enumeration.
 * Members<Enum> holds the names in the order of the values, plus the value of the first one;
 * NameOf indexes into that table and Parse searches it, so both rely on the values running without
 * gaps. The templates are defined here and not in the header, so other files can use them only
 * through the instantiations at the end.
 */
#include "foundation/state/Enumerations.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

/// The members' names in order of value, beginning with the value `kFirst`.
template <class Enum>
struct Members;

template <>
struct Members<GameMode> {
  static constexpr int kFirst = 0;
  static constexpr std::array kNames{"Heroic", "Legendary"};
  // The first value plus the count minus 1 must give the last value, here 0 + 2 - 1 = 1. This
  // catches a missing or extra name, but not two swapped ones, so the order needs checking by eye.
  static_assert(kFirst + std::ssize(kNames) - 1 == static_cast<int>(GameMode::Legendary));
};

// A gun's name is found by its slot: Katana is 8, and M1911S, the 21st name, is 20. A new gun goes
// at the end both in the enumeration and here, since inserting one would shift the saved numbers.
template <>
struct Members<AllGuns> {
  static constexpr int kFirst = 0;
  static constexpr std::array kNames{
      "Unarmed",  "Knife",     "M1911",  "Shotgun",  "Mp5",      "AK47", "M4",
      "Sniper",   "Katana",    "AK47_1", "AK47_2",   "M4_4",     "M4_1", "Sniper_1",
      "Katana_1", "Shotgun_1", "M4_3",   "Katana_2", "Sniper_2", "M4_2", "M1911S"};
  // A member appended to the enumeration must be named here instead, or the check keeps testing
  // the old end.
  static_assert(kFirst + std::ssize(kNames) - 1 == static_cast<int>(AllGuns::M1911S));
};

template <>
struct Members<AllMissions> {
  // Starting at -1 puts k_None at index 0 and shifts each mission by one: k_Tutorial has the
  // number 0 and the index 1.
  static constexpr int kFirst = -1;
  static constexpr std::array kNames{"k_None",
                                     "k_Tutorial",
                                     "k_JungleDay_Easy",
                                     "k_JungleDay_Hostages",
                                     "k_PathwayToTunnel_Part1",
                                     "k_PathwayToTunnel_Part2",
                                     "k_TunnelBombs",
                                     "k_TunnelDark",
                                     "k_JungleNight_First",
                                     "k_JungleNight_Sniper",
                                     "k_JungleNight_Getaway",
                                     "k_CompoundNight_Boss",
                                     "k_CompoundDay_Gunners",
                                     "k_CompoundDay_Bombers",
                                     "k_PathwayBackwards_Part1",
                                     "k_PathwayBackwards_Part2",
                                     "k_TunnelHostages_Legendary",
                                     "k_JungleDaySniper_Legendary",
                                     "k_JungleNightStealth_Legendary",
                                     "k_CompoundNight_StealthHostage",
                                     "k_CompoundNight_Documents",
                                     "k_TunnelCollection",
                                     "k_TunnelDestruction",
                                     "k_PathwayRescue_Hostage",
                                     "k_PathwayDocuments",
                                     "k_PathwayBlockage",
                                     "k_SeaPortFirst",
                                     "k_SeaPortSecond",
                                     "k_SeaPortCollection",
                                     "k_SeaPortSniper",
                                     "k_SeaPortEnemySnipers",
                                     "k_SeaPortSniper2",
                                     "k_SeaPortEnemyBazookas",
                                     "k_SeaPortNight_CarGunners",
                                     "k_SeaPortNight_CarProtect",
                                     "k_SeaPortNight_Flares",
                                     "k_SeaPortNight_Thunder",
                                     "k_SeaPortNight_Escape",
                                     "k_JungleDay_Endless",
                                     "k_JungleNight_Endless",
                                     "k_SeaPort_Endless",
                                     "k_SeaPortNight_Endless"};
  static_assert(kFirst + std::ssize(kNames) - 1 ==
                static_cast<int>(AllMissions::k_SeaPortNight_Endless));
};

// Digits in a name are not its value: Cover05 is 31 and Stealth99 is 18.
template <>
struct Members<EnemyDifficulty> {
  static constexpr int kFirst = 0;
  static constexpr std::array kNames{
      "Normal1",  "Normal2",       "Normal3",  "Normal4",   "Normal5",
      "Gunner1",  "Gunner2",       "Gunner3",  "Gunner4",   "Static1",
      "Static2",  "Static3",       "Static4",  "Static5",   "Stealth1",
      "Stealth2", "Stealth3",      "Stealth4", "Stealth99", "Sniper1",
      "Sniper2",  "Sniper3",       "Sniper4",  "Suicide1",  "Suicide2",
      "Suicide3", "Suicide4",      "Grenade1", "Grenade2",  "Grenade3",
      "Grenade4", "Cover05",       "Cover07",  "Cover1",    "Cover2",
      "Cover3",   "Cover4",        "Cover99",  "CoverE",    "Cover_Multiplayer",
      "Bazooka1", "StealthCover1", "Alarm"};
  static_assert(kFirst + std::ssize(kNames) - 1 == static_cast<int>(EnemyDifficulty::Alarm));
};

// Some names also occur in AllGuns under other numbers: M1911 is 17 here and 2 there. Go from one
// to the other by name, never by a cast.
template <>
struct Members<AdRewardType> {
  static constexpr int kFirst = 0;
  static constexpr std::array kNames{"armor_buy",
                                     "grenade_buy",
                                     "autofire_enable",
                                     "hp_refill",
                                     "ammo_refill",
                                     "timer_refill",
                                     "cash_multiplier",
                                     "IAP_cash",
                                     "IAP_medals",
                                     "low_currency_cash",
                                     "low_currency_medals",
                                     "additional_cash",
                                     "armor_equip",
                                     "mission_unlock",
                                     "starter_pack",
                                     "dailyRewardClaim",
                                     "no_ads",
                                     "M1911",
                                     "Mp5",
                                     "M1911S",
                                     "Sniper",
                                     "M4_3",
                                     "Shotgun",
                                     "AK47",
                                     "Sniper_1",
                                     "M4",
                                     "Shotgun_1",
                                     "AK47_2",
                                     "Sniper_2",
                                     "watchVideoReward",
                                     "none"};
  // `none` is an ordinary last member with the value 30, unlike k_None, which is -1.
  static_assert(kFirst + std::ssize(kNames) - 1 == static_cast<int>(AdRewardType::none));
};

}  // namespace

// Subtracts the first value to get the index. For AllMissions, -1 gives "k_None" and 40 gives the
// last name, while 41 reaches the bound -1 + 42 and comes back as "41".
template <class Enum>
std::string NameOf(Enum value) {
  const auto& names = Members<Enum>::kNames;
  const int number = static_cast<int>(value);
  const int first = Members<Enum>::kFirst;
  if (number < first || number >= first + std::ssize(names)) return std::to_string(number);
  return names[number - first];
}

// Compares whole names, with case, and adds the first value to the index found: "k_Tutorial" is at
// 1, and 1 - 1 gives 0. The number text that NameOf returns for a nameless value is not read back
// and gives nullopt.
template <class Enum>
std::optional<Enum> Parse(std::string_view name) {
  const auto& names = Members<Enum>::kNames;
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) return std::nullopt;
  return static_cast<Enum>(found - names.begin() + Members<Enum>::kFirst);
}

// A further enumeration needs its own pair of lines here, besides its table, or its users fail to
// link. Parse cannot deduce the type from its argument, so callers write Parse<GameMode>(name).
template std::string NameOf(GameMode);
template std::optional<GameMode> Parse(std::string_view);
template std::string NameOf(AllGuns);
template std::optional<AllGuns> Parse(std::string_view);
template std::string NameOf(AllMissions);
template std::optional<AllMissions> Parse(std::string_view);
template std::string NameOf(EnemyDifficulty);
template std::optional<EnemyDifficulty> Parse(std::string_view);
template std::string NameOf(AdRewardType);
template std::optional<AdRewardType> Parse(std::string_view);

}  // namespace game
