#pragma once

#include "foundation/statistics/GameStatisticsManager.h"

namespace game {

/// Makes the managers object that lasts for the whole run, unless it is already there.
class ManagersDontDestroyOnLoad final : public Component {
 public:
  Prefab managers;

 private:
  void Awake() override {
    if (!GameStatisticsManager::instance) Instantiate(managers);
  }
};

}  // namespace game
