#pragma once

#include "foundation/Common.h"

namespace game {

/// Measures the very first run of the game, and reports it once, when the player first leaves.
/// It needs an object of its own, and must wake before the statistics manager marks that run.
class TimeEvents final : public Component {
 public:
  /// Empty in every later run.
  static inline Handle<TimeEvents> instance;

  void AddMissionNum(int missionNumber);
  void ReportEvents();
  static std::string_view GetTimeWindow(float timePlayed);

 private:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  float time = 0.0f;  ///< Seconds of play.
  bool shouldReportEvents = false;
  int missions = 0;
  std::vector<int> allMissions;  ///< Each mission started, once.
};

}  // namespace game
