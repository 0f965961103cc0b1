#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "foundation/Common.h"

namespace game {

/// The explosive barrel: it catches fire, burns down, and blows up everyone around it.
class BreakableObject final : public Component {
 public:
  float hitPoints = 150.0f;
  float flameThresh = 100.0f;
  float rateOfDecay = 40.0f;  ///< Hit points a second, while it burns.
  float power = 50.0f;
  float radius = 15.0f;
  float forceTimer = 3.0f;  ///< Seconds for which the blast acts.
  Prefab explosion;
  Handle<Object> flame;
  Sound explosionSound;
  bool broken = false;

  void ApplyDamage(float damage);

 private:
  void Update() override;
  void Explode();
  void Blast(Object& victim);
  void BlastPerson(RigidBody& chest);
  void ClearAway();

  Handle<Object> explosionInstance_;
  std::vector<Handle<Collider>> objectsInRange_;
  bool playerHurt_ = false;
};

}  // namespace game
