/*
 * Answers ray, sweep and overlap queries, and holds the table of layers that ignore each other. A
 * query first asks Space for candidate proxies along its path or within its box, then tests those
 * one by one, keeping the nearest hit or the full list. Sphere queries are capsule queries with
 * both ends at one point, and the Check functions reduce an overlap list to yes or no. Step and
 * Interpolate pass straight to Simulation.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/bullet/Narrow.h"
#include "engine/physics/bullet/Simulation.h"
#include "engine/physics/bullet/Space.h"

namespace engine::physics {
namespace {

/// Stands in for an endless ray.
constexpr float kFarthest = 5000.0f;

// Indexed by layer. A set bit marks a layer that this one ignores, so all zeros lets everything
// collide.
std::array<LayerMask, 32> ignoredLayers{};

std::vector<Proxy*> Along(const Ray& ray, float distance, LayerMask mask, Triggers triggers) {
  // Written as a negation so that a NaN distance is turned away as well.
  if (ray.direction == kZero || !(distance > 0.0f)) return {};
  return Space::Get().Along(ray.origin, ray.At(distance), mask, triggers);
}

}  // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask mask,
                              Triggers triggers) {
  const Ray ray{origin, Normalized(direction)};
  // The default distance is infinite and would put the ray's end point at infinity, so it is cut
  // to a finite length.
  distance = std::min(distance, kFarthest);
  return NearestHit(Along(ray, distance, mask, triggers),
                    [&](const Proxy& proxy) { return CastRay(ray, distance, proxy); });
}

std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float distance, LayerMask mask,
                               Triggers triggers) {
  const Ray ray{origin, Normalized(direction)};
  distance = std::min(distance, kFarthest);
  std::vector<RayHit> hits;
  for (const Proxy* proxy : Along(ray, distance, mask, triggers)) {
    if (const auto hit = CastRay(ray, distance, *proxy)) hits.push_back(*hit);
  }
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask mask, Triggers triggers) {
  // When both points coincide the length is 0, and Along returns no candidates.
  return Raycast(from, to - from, Distance(from, to), mask, triggers);
}

std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance,
                                 LayerMask mask, Triggers triggers) {
  return CapsuleCast(origin, origin, radius, direction, distance, mask, triggers);
}

std::optional<RayHit> CapsuleCast(Vec3 a, Vec3 b, float radius, Vec3 direction, float distance,
                                  LayerMask mask, Triggers triggers) {
  direction = Normalized(direction);
  distance = std::min(distance, kFarthest);
  if (direction == kZero || !(distance > 0.0f)) return std::nullopt;
  const Probe probe(a, b, radius);
  const Bounds start = BoundsOf(probe.shape, probe.pose);
  Bounds swept = start;
  // The start box and its copy at the far end enclose the whole sweep: a box from -0.5 to 0.5
  // moved 10 along x yields -0.5 to 10.5. CastProbe then decides what is really hit.
  swept.Include(start.min + direction * distance);
  swept.Include(start.max + direction * distance);
  return NearestHit(Space::Get().Within(swept, mask, triggers), [&](const Proxy& proxy) {
    return CastProbe(probe, direction, distance, proxy);
  });
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
  return OverlapCapsule(center, center, radius, mask, triggers);
}

std::vector<Collider*> OverlapCapsule(Vec3 a, Vec3 b, float radius, LayerMask mask,
                                      Triggers triggers) {
  const Probe probe(a, b, radius);
  std::vector<Collider*> found;
  for (Proxy* proxy : Space::Get().Within(BoundsOf(probe.shape, probe.pose), mask, triggers)) {
    if (Touches(probe.shape, probe.pose, *proxy)) found.push_back(&proxy->collider);
  }
  return found;
}

bool CheckSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
  return !OverlapSphere(center, radius, mask, triggers).empty();
}

bool CheckCapsule(Vec3 a, Vec3 b, float radius, LayerMask mask, Triggers triggers) {
  return !OverlapCapsule(a, b, radius, mask, triggers).empty();
}

void IgnoreLayerCollision(int a, int b, bool ignore) {
  // Ignoring 3 and 5 sets layer 5's bit in row 3 and layer 3's bit in row 5, so either row gives
  // the same answer. A layer outside 0 to 31 makes at() throw.
  for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)}) {
    LayerMask& ignored = ignoredLayers.at(layer);
    ignored = ignore ? ignored | MaskOf(other) : ignored & ~MaskOf(other);
  }
}

LayerMask CollidingLayers(int layer) { return ~ignoredLayers.at(layer); }

void CollideAllLayers() { ignoredLayers.fill(0); }
bool LayersCollide(int a, int b) { return (CollidingLayers(a) & MaskOf(b)) != 0; }

std::vector<Vec3> StaticTriangles(LayerMask mask) {
  const Bounds everywhere{Vec3(-kFarthest), Vec3(kFarthest)};
  std::vector<Vec3> corners;
  for (const Proxy* proxy : Space::Get().Within(everywhere, mask, Triggers::Ignore)) {
    // Kinematic bodies stay in, since physics does not move them.
    if (proxy->isCharacter || (proxy->attachedBody && !proxy->attachedBody->isKinematic()))
      continue;
    proxy->shape.AppendTriangles(proxy->pose(), corners);
  }
  return corners;
}

void Step() { Simulation::Get().Step(); }
void Interpolate() { Simulation::Get().Interpolate(); }

}  // namespace engine::physics
