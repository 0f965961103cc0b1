#pragma once

#include "foundation/Common.h"

namespace game {

/// Posts the player's lifetime totals to the leaderboard server once, then destroys its object.
class PushStatsWebService final : public Component {
 private:
  void Start() override { Run(&PushStatsWebService::Push); }
  Routine Push();
};

}  // namespace game
