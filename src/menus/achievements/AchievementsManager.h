#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "menus/achievements/Achievement.h"

namespace game {
namespace Achievements {

/// The player's lifetime counters, and the achievements of "Plists/Achievements" that they feed.
class AchievementsManager {
 public:
  enum class AchievementTypes {
    k_totalKills,
    k_totalHeadKills,
    k_totalTimePlayed,
    k_mission,
    k_weaponAK47Kills,
    k_weaponM4Kills,
    k_weaponMP5Kills,
    k_weaponM1911Kills,
    k_weaponShotgunKills,
    k_weaponSWAT_ShotgunKills,
    k_weaponFNP_90Kills,
    k_weaponUzi_CO2Kills,
    k_weaponSniperRifleKills,
    k_weaponSniperRifle_1Kills,
    k_weaponDRS_50_Kills,
    k_longest_30,
    k_longest_40,
    k_longest_50,
    k_longest_60,
    k_longest_70,
    k_longest_80,
    k_longest_90,
    k_longest_100,
    k_longest_110,
  };
  static constexpr int kTypeCount = static_cast<int>(AchievementTypes::k_longest_110) + 1;

  struct Group {
    std::string type;
    std::vector<Achievement> achievements;
  };

  static AchievementsManager& GetInstance();

  std::vector<Group> allAchievements;  ///< In the order of the file.
  int claimedUchievement = 0;
  int completedAchievements = 0;
  int unclaimedMedals = 0;

  void UpdateTotalKills();
  void UpdateHeadKills();
  /// For the weapon in the player's hands.
  void UpdateWeaponKills();
  void UpdateLongestDistanceShot(float distance);
  /// Play time is stored only when UpdateTimeAchievement reports it.
  void UpdateTime(float deltaTime) { totalTimePlayed += deltaTime; }
  void UpdateTimeAchievement();
  void UpdateMissions(int completedMissions);
  void UpdateAchievements(AchievementTypes type, int value);

  int GetUnclaimedAchievements() const { return completedAchievements - claimedUchievement; }
  int GetUnclaimedMedals() const { return unclaimedMedals; }
  /// 0 for a name that is no kind.
  int GetAchievementProgressCurrentValue(std::string_view type) const;

  void LoadAll();
  void SaveAll() const;
  void LoadAchievements();

 private:
  AchievementsManager() = default;

  int CurrentValue(AchievementTypes type) const;
  void Count(AchievementTypes type);
  void Save(AchievementTypes type) const;

  /// By kind. Play time and missions are kept elsewhere.
  std::array<int, kTypeCount> counters_{};
  float totalTimePlayed = 0.0f;  ///< Seconds.
};

}  // namespace Achievements

using Achievements::AchievementsManager;

}  // namespace game
