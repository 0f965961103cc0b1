/*
 * Lays out simple ground and blocks for tests from the engine's own colliders.
 */
#pragma once

#include <functional>

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"

namespace engine {

// `size` is the full length of each edge, so a block rests on the ground when its centre is at
// half its height.
inline Object& AddBlock(Vec3 center, Vec3 size, int layer = 0, Quat rotation = kNoRotation) {
  Object& block = scene::Create("Block", center, rotation).SetLayer(layer);
  block.Add<BoxCollider>(size);
  return block;
}

/// A square of ground around the origin, made of two-metre triangles.
inline Object& AddGround(int metres, int layer = 0,
                         const std::function<float(float x, float z)>& height = {}) {
  // One more sample than cells: 200 metres need 101 samples for 100 cells. An odd length loses a
  // metre and is no longer centred.
  const int samples = metres / 2 + 1;
  const float half = 0.5f * static_cast<float>(metres);
  auto field = std::make_shared<HeightField>(HeightField{samples, samples, 2.0f});
  for (int z = 0; z < samples; ++z) {
    for (int x = 0; x < samples; ++x) {
      // Heights are stored row by row along x, and `height` is asked in world coordinates, from
      // -half to half.
      field->heights.push_back(height ? height(2.0f * x - half, 2.0f * z - half) : 0.0f);
    }
  }
  Object& ground = scene::Create("Ground", {-half, 0.0f, -half}).SetLayer(layer);
  ground.Add<HeightFieldCollider>(field);
  return ground;
}

}  // namespace engine
