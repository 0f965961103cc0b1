#pragma once

#include <optional>

#include "engine/storage/Prefs.h"

namespace game {

/// One thing the player does (a purchase, a claim, a mission's result), saved in one transaction
/// when it ends: the price with the goods, the claim with its reward. When it is left by an
/// exception, nothing of it is saved, and the balances in memory are read back from the store,
/// so that a later save cannot bring back half of it.
class PlayerAction {
 public:
  PlayerAction();
  ~PlayerAction();
  PlayerAction(const PlayerAction&) = delete;
  PlayerAction& operator=(const PlayerAction&) = delete;

 private:
  std::optional<engine::prefs::Batch> batch_;
  int exceptions_;
};

}  // namespace game
