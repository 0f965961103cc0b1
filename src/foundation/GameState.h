#pragma once

#include "engine/storage/Value.h"
#include "foundation/Common.h"
#include "foundation/localization/LocalizationTable.h"
#include "foundation/state/Enumerations.h"

namespace game {

/// What every scene shares for the whole run: the mission, the mode, the equipped weapons and the
/// shipped tables. Made on first use, and never reset.
class GameState {
 public:
  using GameMode = game::GameMode;
  using AllGuns = game::AllGuns;
  using AllMissions = game::AllMissions;
  using EnemyDifficulty = game::EnemyDifficulty;
  using AdRewardType = game::AdRewardType;

  /// One sector of an endless mission.
  struct SectorData {
    Vec3 cornerPosition;
    const Value* randomWaves = nullptr;  ///< The table's own list; null when it has none.
  };

  static constexpr std::string_view kConfigurationResource = "Plists/GameConfigurations";

  static GameState& GetInstance();

  /// Each mission's waves, and the enemy presets.
  Value allGamesConfiguration;
  LocalizationTable allLocalizationData;

  // From the settings file.
  std::string googlePlayURL;
  std::string appleAppStoreURL;
  std::string otherURL;  ///< Opened by the rate button.
  std::string moreGamesURL_IOS;
  std::string supportEmail;

  /// The name of a GameMode. It is "Heroic" at every start.
  std::string currentGameMode;
  AllMissions currentMission = AllMissions::k_CompoundNight_Documents;
  std::string currentMissionTitle = "not available";
  int lastMission = kCampaignMissions;  ///< Its success leads to the ending.
  int totalMissionsHeroic = kCampaignMissions;
  bool isInTutorial = false;
  /// The mission's finishing condition, other than kills, has been met.
  bool shouldFinishLevel = false;
  /// The menu opens on the mission selection, once.
  bool openMissionScreen = false;

  AllGuns currentWeapon = AllGuns::Knife;  ///< The one in the player's hands.
  AllGuns primaryWeapon = AllGuns::Mp5;
  AllGuns secondaryWeapon = AllGuns::M1911;
  AllGuns tertiaryWeapon = AllGuns::Sniper_2;  ///< Handed out by missions.
  AllGuns jeepWeapon = AllGuns::AK47_2;
  bool shouldAllowWeaponSwitch = true;
  /// A debug switch: the player gets all of playerWeaponsInInventory.
  bool showAllWeapons = false;
  std::vector<AllGuns> playerWeaponsInInventory;

  int medalsRewardAmount = 2;  ///< For a rewarded ad.
  int cashRewardAmount = 15;
  bool noAdsForThisSession = false;

  /// The gameplay scene of missions 1 to 40. Training is not among them.
  static std::string_view SceneName(int mission);
  static std::string_view SceneName(AllMissions mission) { return SceneName(NumberOf(mission)); }
  /// The title of the mission that was launched last, whichever is asked for.
  const std::string& MissionName(AllMissions /*mission*/) const { return currentMissionTitle; }
  bool IsHeroic() const;
  bool IsNightMission() const;
  bool IsHostageMission() const;
  bool IsHostageStealthMission() const;
  /// Whether the mission runs a bomb or hostage countdown.
  static bool TimerAvailable();
  /// Campaign stars only.
  int GetTotalStarsForCurrentMode() const;

  bool AutoFireValid() const;
  bool CurrentWeaponIsSniper() const;
  /// Between weapons and the slots of the older shop.
  static AllGuns GetGun(int slot);
  static int GetIndex(AllGuns gun);

  /// The table's own dictionary for a mission's member name; null when it has none.
  const Value* GetLevelData(std::string_view missionName) const;
  const Value* GetLevelDataTutorial() const;
  std::vector<SectorData> GetEndlessData(std::string_view missionName) const;
  /// "x,y,z". A missing or unreadable part is logged and counts as 0.
  static Vec3 ParseVector3(std::string_view text);

  /// The term is the English text; case and full stops do not matter. An unknown term comes back
  /// unchanged. See also Localized.
  std::string GetLocalizedString(std::string_view term, std::string_view language) const;

  /// Every mission ships with the game, so none needs a download.
  static bool CheckIsGameDownloaded(int /*mission*/) { return true; }
  /// The 32-hex-digit versions of a mission's downloadable bundles.
  static std::string ResourcesHash(int mission);
  static std::string SceneHash(int mission);

 private:
  GameState();
  void LoadGameConfigurations();
  void SelectWeapons();
};

/// The term in the player's current language.
std::string Localized(std::string_view term);

}  // namespace game
