#pragma once

#include <string_view>

#include "foundation/state/Enumerations.h"

namespace game {

/// The catalogue of what the game reports to the analytics service.
class AnalyticsManager {
 public:
  /// The first call reports the launch.
  static AnalyticsManager& GetInstance();

  /// Whether each event also writes a console line.
  bool showTestLogs = true;

  void AppLaunchedWithBundleCode() const;

  void MissionStart() const;
  void FunnelMission() const;
  void WeaponUsed() const;
  void WeaponUsedMission() const;
  void MissionComplete() const;
  void MissionCompleteTime(int seconds) const;
  void MissionFail() const;
  void MissionFailedTime(int seconds) const;
  void PlayerKilled() const;

  void WeaponBuy(std::string_view name) const;
  void WeaponUpgrade(std::string_view name, int level) const;
  void AchievementUnlocked(std::string_view achievement) const;
  void AchievementClaimed(std::string_view achievement) const;
  void WatchAd(AdRewardType type) const;

  void TutoriaSkipped() const;
  void FunnelTutorialWithStep(int stepNumber, std::string_view stepName) const;

  static std::string_view GetTimeWindow(int seconds);

 private:
  AnalyticsManager();

  void Trace(std::string_view line) const;
  void SendStatus(std::string_view status, std::string_view traceName) const;
  void SendTime(std::string_view eventEnding, std::string_view traceName, int seconds) const;
};

}  // namespace game
