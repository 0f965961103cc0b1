#pragma once

#include "enemies/emplaced/EmplacedEnemy.h"

namespace game {

/// A marksman who takes an uneven time over each shot.
class EnemySniperAI final : public EmplacedEnemy {
 public:
  EnemySniperAI() : EmplacedEnemy(EnemyDifficulty::Sniper1) {}

 private:
  void StartShooting() override;
  void DieStats() override;
  void LeaveGun(Object* ground) override;
  bool MayChangePose() const override;
  Routine AimedShot();
};

}  // namespace game
