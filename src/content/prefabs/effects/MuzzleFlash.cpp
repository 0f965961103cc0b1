/*
 * Hangs an additive billboard a fifth of its size ahead of the muzzle and returns it switched off.
 */
#include "content/prefabs/effects/MuzzleFlash.h"

#include "engine/render/Billboard.h"

namespace game {

Object& BuildMuzzleFlash(Object& muzzle, float size) {
  Object& flash = muzzle.AddChild("Muzzle Flash", kForward * (size * 0.2f));
  flash.Add<Billboard>("Effects/MuzzleFlash", size, Shading::Additive);
  return flash.SetActive(false);
}

}  // namespace game
