#pragma once

#include <string>
#include <string_view>

/// The preference keys that more than one folder uses. Saved games hold them: mind the spelling.
namespace game::keys {

// Switches. The settings panel writes kOn or kOff; see SoundSettings.h.
inline constexpr int kOn = 1;
inline constexpr int kOff = 2;
inline constexpr std::string_view kSoundFx = "soundfx";
inline constexpr std::string_view kMusic = "music";
inline constexpr std::string_view kAutoFire = "autofire";
inline constexpr std::string_view kMinimap = "minimap";
inline constexpr std::string_view kPlayerDamage = "playerDamage";
inline constexpr std::string_view kRemoveAds = "RemoveAds";

// The first run.
inline constexpr std::string_view kFirstTimeLoaded = "firstTimeLoaded";
inline constexpr std::string_view kFirstPlay = "FirstPlay";
inline constexpr std::string_view kTrainingDone = "TrainingDone";
inline constexpr std::string_view kTutorialComplete = "TutorialComplete";
inline constexpr std::string_view kBazookaFireFirst = "BazookaFireFirst";

// What the player owns.
inline constexpr std::string_view kTotalCash = "StatstotalCash";
inline constexpr std::string_view kTotalMedals = "StatstotalMedals";
inline constexpr std::string_view kGrenades = "Grenades";
inline constexpr std::string_view kHasArmor = "HasArmor";
inline constexpr std::string_view kArmorLevel = "ArmorLevel";
inline constexpr std::string_view kPrimaryWeapon = "primaryWeaponGun";
inline constexpr std::string_view kSecondaryWeapon = "secWeaponGun";
/// `weapon` is the member name of an AllGuns value.
std::string WeaponLevel(std::string_view weapon);
std::string WeaponPurchased(std::string_view weapon);
std::string SkinPurchased(std::string_view weapon);
std::string IsCustomSkinned(std::string_view weapon);
/// Of the older menus, counted from 1.
std::string GunUnlock(int number);

// Progress.
/// The 1-based position of the running mission in the mission list.
inline constexpr std::string_view kCurrentLevel = "currentLevel";
inline constexpr std::string_view kMissionsCompleted = "MissionsCompleted";
inline constexpr std::string_view kMissionsCompletedLegendary = "MissionsCompletedLegendary";
inline constexpr std::string_view kAdditionalStarsField = "additionalStarsField";
/// The stars earned in a mission, in the mode of that name.
std::string Rewards(std::string_view mode, int mission);
std::string MissionUnlocked(int sequenceNumber);
std::string CampaignCompleted(int campaign);

// Online identities.
inline constexpr std::string_view kLeaderboardUserName = "userNameGooglePlay";
inline constexpr std::string_view kTournamentId = "TournamentID";
inline constexpr std::string_view kTournamentUserEmail = "userEmail_tournament";
inline constexpr std::string_view kTournamentUserId = "userID_tournament";
inline constexpr std::string_view kTournamentUserName = "userName_tournament";

// Statistics: the Heroic totals. Legendary adds its name; a tournament puts its id in front.
inline constexpr std::string_view kTotalKills = "StatstotalKills";
inline constexpr std::string_view kTotalHeadKills = "StatstotalheadKills";
inline constexpr std::string_view kTotalShotsFired = "StatstotalShotsFired";
inline constexpr std::string_view kTotalShotsHitEnemy = "StatstotalShotsHitEnemy";
inline constexpr std::string_view kTotalKillPoints = "StatstotalKillPoints";
inline constexpr std::string_view kLongestShotDistance = "StatslongestShotDistance";
inline constexpr std::string_view kTotalTimePlayed = "StatstotalTimePlayed";

}  // namespace game::keys
