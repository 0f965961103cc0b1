#pragma once

#include "enemies/damage/HealthBar.h"
#include "foundation/Common.h"

namespace game {

class CarAI;

/// A vehicle's health. Badly hit, it burns down and explodes.
class CarDamage final : public Component {
 public:
  float Health = 500.0f;
  bool isFriendly = false;  ///< Losing it fails the mission.
  bool isExploded = false;
  float destroyTimer = 3.0f;
  Handle<CarAI> carAI;
  Handle<Object> Car;
  Handle<Object> Flame;
  Handle<HealthBar> healthBar;
  Prefab ExplosionPrefab;
  Event<> onExploded;

  void Hit(float damage);

 private:
  void Start() override { totalHealth_ = Health; }
  void Update() override;
  void LoseEscort();
  void WreckEnemyCar();
  void Replace();

  float totalHealth_ = 0.0f;
};

}  // namespace game
