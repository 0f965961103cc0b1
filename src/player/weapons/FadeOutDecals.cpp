/*
 * Leaves a decal alone for markDuration seconds, then fades it and deactivates the object.
 */
#include "player/weapons/FadeOutDecals.h"

#include "engine/render/Billboard.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void FadeOutDecals::Update() {
  if (hitMesh && !hitMesh->enabled() && object().parent()) object().parent()->Destroy();
  if (time::Now() <= startTime + markDuration) return;
  Decal& decal = object().Require<Decal>();
  // Alpha falls by 1 a second, so with the default duration an opaque mark is gone after about 11
  // seconds.
  decal.color.a -= time::Delta();
  if (decal.color.a <= 0.0f) object().SetActive(false);
}

}  // namespace game
