#pragma once

#include <optional>
#include <string>
#include <string_view>

// The tables and the saved preferences hold these names and numbers, so neither may change.
namespace game {

/// The difficulty. Its name is a part of preference keys.
enum class GameMode { Heroic, Legendary };

/// A weapon, and its slot in the player's inventory. The name is its key in the weapon table.
enum class AllGuns {
  Unarmed,
  Knife,
  M1911,
  Shotgun,
  Mp5,
  AK47,
  M4,
  Sniper,
  Katana,
  AK47_1,
  AK47_2,
  M4_4,
  M4_1,
  Sniper_1,
  Katana_1,
  Shotgun_1,
  M4_3,
  Katana_2,
  Sniper_2,
  M4_2,
  M1911S,
};

/// Training (0), the campaign (1 to 36) and the endless missions (37 to 40).
enum class AllMissions {
  k_None = -1,
  k_Tutorial,
  k_JungleDay_Easy,
  k_JungleDay_Hostages,
  k_PathwayToTunnel_Part1,
  k_PathwayToTunnel_Part2,
  k_TunnelBombs,
  k_TunnelDark,
  k_JungleNight_First,
  k_JungleNight_Sniper,
  k_JungleNight_Getaway,
  k_CompoundNight_Boss,
  k_CompoundDay_Gunners,
  k_CompoundDay_Bombers,
  k_PathwayBackwards_Part1,
  k_PathwayBackwards_Part2,
  k_TunnelHostages_Legendary,
  k_JungleDaySniper_Legendary,
  k_JungleNightStealth_Legendary,
  k_CompoundNight_StealthHostage,
  k_CompoundNight_Documents,
  k_TunnelCollection,
  k_TunnelDestruction,
  k_PathwayRescue_Hostage,
  k_PathwayDocuments,
  k_PathwayBlockage,
  k_SeaPortFirst,
  k_SeaPortSecond,
  k_SeaPortCollection,
  k_SeaPortSniper,
  k_SeaPortEnemySnipers,
  k_SeaPortSniper2,
  k_SeaPortEnemyBazookas,
  k_SeaPortNight_CarGunners,
  k_SeaPortNight_CarProtect,
  k_SeaPortNight_Flares,
  k_SeaPortNight_Thunder,
  k_SeaPortNight_Escape,
  k_JungleDay_Endless,
  k_JungleNight_Endless,
  k_SeaPort_Endless,
  k_SeaPortNight_Endless,
};

/// An enemy preset of the mission configuration table.
enum class EnemyDifficulty {
  Normal1,
  Normal2,
  Normal3,
  Normal4,
  Normal5,
  Gunner1,
  Gunner2,
  Gunner3,
  Gunner4,
  Static1,
  Static2,
  Static3,
  Static4,
  Static5,
  Stealth1,
  Stealth2,
  Stealth3,
  Stealth4,
  Stealth99,
  Sniper1,
  Sniper2,
  Sniper3,
  Sniper4,
  Suicide1,
  Suicide2,
  Suicide3,
  Suicide4,
  Grenade1,
  Grenade2,
  Grenade3,
  Grenade4,
  Cover05,
  Cover07,
  Cover1,
  Cover2,
  Cover3,
  Cover4,
  Cover99,
  CoverE,
  Cover_Multiplayer,
  Bazooka1,
  StealthCover1,
  Alarm,
};

/// What a rewarded ad, a reward popup or a prize grants.
enum class AdRewardType {
  armor_buy,
  grenade_buy,
  autofire_enable,
  hp_refill,
  ammo_refill,
  timer_refill,
  cash_multiplier,
  IAP_cash,
  IAP_medals,
  low_currency_cash,
  low_currency_medals,
  additional_cash,
  armor_equip,
  mission_unlock,
  starter_pack,
  dailyRewardClaim,
  no_ads,
  M1911,
  Mp5,
  M1911S,
  Sniper,
  M4_3,
  Shotgun,
  AK47,
  Sniper_1,
  M4,
  Shotgun_1,
  AK47_2,
  Sniper_2,
  watchVideoReward,
  none,
};

inline constexpr int kGunCount = static_cast<int>(AllGuns::M1911S) + 1;

constexpr int NumberOf(AllGuns gun) { return static_cast<int>(gun); }
constexpr int NumberOf(AllMissions mission) { return static_cast<int>(mission); }

/// The campaign's missions are 1 to this; the endless ones follow, up to kLastMission.
inline constexpr int kCampaignMissions = NumberOf(AllMissions::k_SeaPortNight_Escape);
inline constexpr int kLastMission = NumberOf(AllMissions::k_SeaPortNight_Endless);

/// The member's name, for any of the enumerations above; a value with no name gives its number.
template <class Enum>
std::string NameOf(Enum value);
/// The member with exactly that name.
template <class Enum>
std::optional<Enum> Parse(std::string_view name);

}  // namespace game
