#pragma once

#include "enemies/routes/RouteWalker.h"
#include "enemies/soldiers/CoverSoldier.h"

namespace game {

/// The cover and bazooka soldiers of the missions; they can also patrol and stand watch.
class EnemyAINew final : public CoverSoldier, public RouteWalker {
 public:
  enum class ShooterType { smgShooter, shotgunShooter, pistolShooter };

  std::vector<Handle<Object>> multiWeapons;  ///< One model for each ShooterType.
  ShooterType shooterType = ShooterType::smgShooter;

  void SwitchAIWeapon(int type);
  void GoToPatrol(bool first);
  void GoToStandWatch();
  void JoinFight() override;

 private:
  void Start() override;
  void GuardStep() override;
  void PatrolStep();
  void StandWatchStep();
};

}  // namespace game
