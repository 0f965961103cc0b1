#pragma once

#include <vector>

#include "foundation/state/Enumerations.h"

namespace game {

/// When a mission is won, and what happens at its one milestone on the way.
struct EndRule {
  using Test = bool (*)();

  AllMissions mission = AllMissions::k_None;
  Test won = nullptr;
  /// The objectives that winning completes.
  std::vector<int> objectives;
  Test milestone = nullptr;
  /// Told whether the mission has been won already.
  void (*atMilestone)(bool won) = nullptr;

  static const EndRule& Of(AllMissions mission);

  /// What the moment of winning does.
  void Conclude(bool milestonePending) const;
};

}  // namespace game
