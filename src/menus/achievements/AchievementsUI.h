#pragma once

#include "foundation/Common.h"

namespace game {

/// The achievements screen.
class AchievementsUI final : public Component {
 public:
  void Back();
};

}  // namespace game
