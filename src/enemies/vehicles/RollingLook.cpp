/*
 * Turns the wheels by the distance moved since the last frame and tilts the object to the ground
 * under its parent. The rays start from the parent, which is not rotated here, so the lean never
 * feeds back into its own measurement.
 */
#include "enemies/vehicles/RollingLook.h"

#include "engine/physics/Physics.h"
#include "foundation/Layers.h"

namespace game {
namespace {

constexpr float kHalfLength = 1.2f;
constexpr float kHalfWidth = 0.8f;
constexpr float kLeanPerMetre = 1.5f;

Vec3 GroundUnder(const Object& vehicle, Vec3 local) {
  const Vec3 point = vehicle.TransformPoint(local);
  // The ray reaches from 0.7 m above the point to 0.7 m below it; a miss keeps the point, as if
  // the ground were level with the vehicle there.
  const auto hit = physics::Raycast(point + kUp * 0.7f, kDown, 1.4f, MaskOf(layers::kWorld));
  return hit ? hit->point : point;
}

}  // namespace

void RollingLook::Start() {
  lastPosition_ = object().position();
  object().SetRotation(Lean());
}

void RollingLook::LateUpdate() {
  const Vec3 moved = object().position() - std::exchange(lastPosition_, object().position());
  const float metres = Dot(moved, object().forward());
  if (metres == 0.0f) return;
  for (const Handle<Object>& wheel : wheels)
    wheel->Turn(kRight * (metres / wheelRadius * kRadToDeg));
  // The lean follows distance and not time: 0.1 m, forwards or back, closes 0.15 of the gap.
  object().SetRotation(Slerp(object().rotation(), Lean(), kLeanPerMetre * std::abs(metres)));
}

Quat RollingLook::Lean() const {
  const Object& vehicle = *object().parent();
  const auto span = [&](Vec3 half) {
    return GroundUnder(vehicle, half) - GroundUnder(vehicle, -half);
  };
  const Vec3 along = span(kForward * kHalfLength);
  return LookRotation(along, Cross(along, span(kRight * kHalfWidth)));
}

}  // namespace game
