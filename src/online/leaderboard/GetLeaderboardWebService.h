#pragma once

#include "foundation/Common.h"

namespace game {

/// The leaderboard screen, of the menu or of a mission's result.
class GetLeaderboardWebService final : public Component {
 public:
  static inline Handle<GetLeaderboardWebService> instance;

  void HeroicClicked();
  void LegendaryClicked();
};

}  // namespace game
