#include "enemies/weapons/BazookaTrigger.h"

#include "engine/physics/RigidBody.h"
#include "player/Sounds.h"
#include "player/explosions/GrenadeScript.h"

namespace game {

void BazookaTrigger::Start() {
  PlayEffectAt(launchSound, object().position());
  object().Destroy(3.0f);
}

void BazookaTrigger::OnTriggerEnter(Collider& /*other*/) {
  if (std::exchange(triggered, true)) return;
  // Its blast acts from wherever the rocket is, so it must not fly on.
  object().Require<RigidBody>().SetKinematic();
  object().Require<GrenadeScript>().ExplodeBazooka();
  onImpact.Raise();
}

}  // namespace game
