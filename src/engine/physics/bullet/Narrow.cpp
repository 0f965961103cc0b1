/*
 * Answers exact questions about a single collider: where a convex shape touches it, and where a
 * ray or a swept probe first hits it. Touches are measured by Bullet's closest-point detector,
 * once for a convex collider and once per nearby triangle for others. Casts first clip their path
 * to the collider's grown bounds, hand that stretch to Bullet, and convert the resulting fraction
 * back to a distance along the whole path. Boxes take a path of their own for rays.
 */
#include "engine/physics/bullet/Narrow.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace engine::physics {
namespace {

/// The stretch of a ray that lies inside a box.
struct Crossing {
  // Both are measured along the ray from its origin, in multiples of its direction.
  float enter = 0.0f;
  float leave = 0.0f;
  int axis = -1;  ///< Of the face that it enters by; -1 when it starts inside.
};

// Narrows the stretch by one pair of faces per axis. From x = -2 along +x, a box from -1 to 1
// gives low 1 and high 3, so the ray enters at 1 and leaves at 3.
std::optional<Crossing> Cross(const Ray& ray, float distance, const Bounds& box) {
  Crossing crossing{0.0f, distance};
  for (int axis = 0; axis < 3; ++axis) {
    const float low = box.min[axis] - ray.origin[axis];
    const float high = box.max[axis] - ray.origin[axis];
    const float slope = ray.direction[axis];
    // A ray parallel to these faces never crosses them, and dividing by its slope would blow up.
    // It misses if it starts outside them, else this axis sets no limit.
    if (std::abs(slope) < 1e-9f) {
      if (low > 0.0f || high < 0.0f) return std::nullopt;
      continue;
    }
    // A ray that runs down the axis meets the high face first.
    const float enter = (slope > 0.0f ? low : high) / slope;
    // With >= a ray that starts right on a face still gets that face's axis, instead of the -1 for
    // a start inside.
    if (enter >= crossing.enter) crossing = {enter, crossing.leave, axis};
    crossing.leave = std::min(crossing.leave, (slope > 0.0f ? high : low) / slope);
  }
  // Also true for a box behind the origin, whose leave is negative, and for one beyond `distance`.
  if (crossing.enter > crossing.leave) return std::nullopt;
  return crossing;
}

/// Bullet's casts lose precision with length, so they get only the stretch near the collider.
std::optional<Crossing> StretchNear(const Ray& ray, float distance, const Proxy& proxy,
                                    Vec3 reach) {
  return Cross(ray, distance, Grown(proxy.bounds, reach + Vec3(0.1f)));
}

/// Bullet would round the box's edges, and with them its normals.
std::optional<RayHit> CastRayAtBox(const Ray& ray, float distance, const Proxy& proxy) {
  const btMatrix3x3& basis = proxy.pose().getBasis();
  const Vec3 half =
      FromBullet(static_cast<const btBoxShape&>(*proxy.shape.solid).getHalfExtentsWithMargin());
  // A vector times the basis is turned by its inverse, from world to box. Lengths stay the same,
  // so the distance found here holds in the world too.
  const Ray local{FromBullet(proxy.pose().invXform(ToBullet(ray.origin))),
                  FromBullet(ToBullet(ray.direction) * basis)};
  const std::optional<Crossing> crossing = Cross(local, distance, {-half, half});
  // A ray that starts inside the box does not hit it.
  if (!crossing || crossing->axis < 0) return std::nullopt;
  // The normal faces against the ray: one that travels along the box's +x gets its -x side.
  const Vec3 normal =
      FromBullet(basis.getColumn(crossing->axis)) * -Sign(local.direction[crossing->axis]);
  return RayHit{&proxy.collider, ray.At(crossing->enter), normal, crossing->enter};
}

/// Leaves out what the probe already touches at its start.
struct SweepResult final : btCollisionWorld::ClosestConvexResultCallback {
  using ClosestConvexResultCallback::ClosestConvexResultCallback;

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool inWorld) override {
    // Returning the closest fraction unchanged lets the sweep go on to look for later hits.
    if (result.m_hitFraction <= 0.0f) return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(result, inWorld);
  }
};

/// Measures one convex shape against the pieces of a collider.
struct TouchFinder final : btTriangleCallback {
  TouchFinder(const btConvexShape& convex, const btTransform& at, Proxy& against, float gap,
              std::vector<Touch>& found)
      : shape(convex), pose(at), proxy(against), margin(gap), touches(found) {}

  void Measure(const btConvexShape& piece) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector detector(&shape, &piece, &simplex, &penetration);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = pose;
    input.m_transformB = proxy.pose();
    // The detector applies its limit to the shapes without their margins, so both are added, with
    // a little to spare.
    const float reach = shape.getMargin() + piece.getMargin() + margin + 0.01f;
    input.m_maximumDistanceSquared = reach * reach;
    btPointCollector result;
    detector.getClosestPoints(input, result, nullptr);
    // The distance is negative when the shapes overlap. Touch stores it with the sign turned, so
    // that depth grows with the overlap.
    if (!result.m_hasResult || result.m_distance > margin) return;
    touches.push_back({&proxy, FromBullet(result.m_pointInWorld),
                       FromBullet(result.m_normalOnBInWorld), -result.m_distance});
  }

  void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
    btTriangleShape triangle(corners[0], corners[1], corners[2]);
    // Bullet's default margin would thicken the triangle and report touches in front of the real
    // surface.
    triangle.setMargin(0.0f);
    Measure(triangle);
  }

  const btConvexShape& shape;
  const btTransform& pose;
  Proxy& proxy;
  float margin;
  std::vector<Touch>& touches;
};

}  // namespace

// The shape stands along kUp and is turned onto the line from a to b, with its centre halfway. If
// both points are the same there is no direction, so it stays unturned. The radius is kept above
// zero.
Probe::Probe(Vec3 a, Vec3 b, float radius)
    : shape(std::max(radius, 0.001f), Distance(a, b)),
      pose(ToBullet((a + b) * 0.5f, a == b ? kNoRotation : FromToRotation(kUp, b - a))) {}

void FindTouches(const btConvexShape& shape, const btTransform& pose, Proxy& proxy, float margin,
                 std::vector<Touch>& touches) {
  TouchFinder finder(shape, pose, proxy, margin, touches);
  const btCollisionShape& other = proxy.shape.forCasts();
  if (other.isConvex()) {
    finder.Measure(static_cast<const btConvexShape&>(other));
    return;
  }
  // Bullet looks up triangles in the collider's own space, so the box is taken from the shape's
  // pose relative to the collider. It grows by the margin, or triangles just within the gap would
  // be missed.
  const Bounds box = Grown(BoundsOf(shape, proxy.pose().inverseTimes(pose)), Vec3(margin));
  static_cast<const btConcaveShape&>(other).processAllTriangles(&finder, ToBullet(box.min),
                                                                ToBullet(box.max));
}

bool Touches(const btConvexShape& shape, const btTransform& pose, Proxy& proxy) {
  std::vector<Touch> touches;
  FindTouches(shape, pose, proxy, 0.0f, touches);
  return !touches.empty();
}

std::optional<RayHit> CastRay(const Ray& ray, float distance, const Proxy& proxy) {
  const btCollisionShape& shape = proxy.shape.forCasts();
  if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) return CastRayAtBox(ray, distance, proxy);
  const std::optional<Crossing> stretch = StretchNear(ray, distance, proxy, kZero);
  // A stretch this short would leave the cast without a usable direction.
  if (!stretch || stretch->leave - stretch->enter < 1e-5f) return std::nullopt;

  const btTransform from = ToBullet(ray.At(stretch->enter), kNoRotation);
  const btTransform to = ToBullet(ray.At(stretch->leave), kNoRotation);
  btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
  btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject*>(&proxy.solid), &shape,
                                  proxy.pose(), result);
  if (!result.hasHit()) return std::nullopt;
  // The fraction covers only the stretch: from 4 to 6, a fraction of 0.25 means 4.5 along the ray.
  const float along = Lerp(stretch->enter, stretch->leave, result.m_closestHitFraction);
  return RayHit{&proxy.collider, ray.At(along), Normalized(FromBullet(result.m_hitNormalWorld)),
                along};
}

std::optional<RayHit> CastProbe(const Probe& probe, Vec3 direction, float distance,
                                const Proxy& proxy) {
  const Ray ray{FromBullet(probe.pose.getOrigin()), direction};
  // The ray follows the probe's centre, so the bounds grow by half the probe's size; otherwise a
  // probe that only grazes the collider would be ruled out.
  const Vec3 reach = BoundsOf(probe.shape, probe.pose).size() * 0.5f;
  const std::optional<Crossing> stretch = StretchNear(ray, distance, proxy, reach);
  if (!stretch || stretch->leave - stretch->enter < 1e-5f) return std::nullopt;

  // Both ends share one basis, so the probe slides without turning.
  const btTransform from(probe.pose.getBasis(), ToBullet(ray.At(stretch->enter)));
  const btTransform to(probe.pose.getBasis(), ToBullet(ray.At(stretch->leave)));
  SweepResult result(from.getOrigin(), to.getOrigin());
  btCollisionWorld::objectQuerySingle(&probe.shape, from, to,
                                      const_cast<btCollisionObject*>(&proxy.solid),
                                      &proxy.shape.forCasts(), proxy.pose(), result, 0.0f);
  if (!result.hasHit()) return std::nullopt;
  // The point lies on the collider's surface, while the distance is how far the probe's centre has
  // travelled.
  return RayHit{&proxy.collider, FromBullet(result.m_hitPointWorld),
                Normalized(FromBullet(result.m_hitNormalWorld)),
                Lerp(stretch->enter, stretch->leave, result.m_closestHitFraction)};
}

}  // namespace engine::physics
