#pragma once

#include "foundation/Common.h"

namespace game {

/// The parent of a scene's land mines. It counts them, and hides them in missions without mines.
class LandMineManager final : public Component {
 public:
  static inline Handle<LandMineManager> instance;

  int totalMines = 0;  ///< Still to go off.

  void DecrementMine();
  /// After the objectives, whose first row it announces.
  int priority() const override { return 10; }

 private:
  void Awake() override { instance = this; }
  void Start() override;
};

}  // namespace game
