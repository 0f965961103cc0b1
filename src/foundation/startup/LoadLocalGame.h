#pragma once

#include "foundation/Common.h"

namespace game {

/// Holds the content of a mission that was downloaded rather than shipped, for as long as it is
/// loaded. Every mission ships with the game, so nothing is held unless a download put it there.
class LoadLocalGame final : public Component {
 public:
  /// The holder of the loaded mission; empty when there is none.
  static inline Handle<Object> CurrentLoadedGame;

  /// Lets go of the loaded mission, if there is one.
  static void UnLoadCurrentGame();
};

}  // namespace game
