#pragma once

#include "foundation/Common.h"

namespace game {

/// The ten-day bonus calendar.
class DailyBonusManager final : public Component {
 public:
  static inline Handle<DailyBonusManager> dailyBonusManager;

  void ClaimBonusFromAd();
};

}  // namespace game
