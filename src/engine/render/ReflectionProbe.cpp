/*
 * Keeps a list of the enabled probes and finds which of them covers a point.
 */
#include "engine/render/ReflectionProbe.h"

#include "engine/core/Object.h"
#include "engine/math/Geometry.h"

namespace engine {
namespace {
std::vector<const ReflectionProbe*> runningProbes;
}

const ReflectionProbe* ReflectionProbe::At(Vec3 point) {
  const ReflectionProbe* best = nullptr;
  for (const ReflectionProbe* probe : runningProbes) {
    const Bounds box{probe->size * -0.5f, probe->size * 0.5f};
    if (!box.Contains(point - probe->object().position())) continue;
    // Sizes compare by squared diagonal, so a room's probe beats the larger one around it. On a
    // tie the one enabled earlier stays.
    if (!best || SqrLength(probe->size) < SqrLength(best->size)) best = probe;
  }
  return best;
}

void ReflectionProbe::OnEnable() { runningProbes.push_back(this); }
void ReflectionProbe::OnDisable() { std::erase(runningProbes, this); }

}  // namespace engine
