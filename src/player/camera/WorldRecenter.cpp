/*
 * Once the object strays beyond the threshold, shifts the scene's roots back by its offset, except
 * those on the anchored layer.
 */
#include "player/camera/WorldRecenter.h"

#include "foundation/Layers.h"

namespace game {

void WorldRecenter::Start() {
  Object* root = object().parent();
  if (!removePrefabRoot || !root) return;
  // The children must leave first, or they would be destroyed with the root.
  root->DetachChildren();
  root->Destroy();
}

void WorldRecenter::LateUpdate() {
  const Vec3 offset = Flat(object().position());
  if (Length(offset) <= threshold) return;
  worldRecenterTime = time::Now();
  if (time::Scale() <= 0.0f) return;
  for (Object* root : scene::Roots()) {
    if (root->layer() != layers::kAnchored) root->Move(-offset);
  }
}

}  // namespace game
