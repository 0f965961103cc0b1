#pragma once

#include "foundation/Common.h"

namespace game {

/// Leads a new player through the shop and into the training.
class Tutorial final : public Component {
 public:
  void isCompleteTutorialDone();
  /// Starts the training mission.
  void RunTutorial();
};

}  // namespace game
