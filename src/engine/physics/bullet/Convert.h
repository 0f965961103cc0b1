/*
 * Converts vectors, quaternions and poses between the engine's types and Bullet's, and gives two
 * helpers for axis-aligned boxes.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/Geometry.h"

// Bullet has no handedness of its own, so values cross over unchanged.
namespace engine::physics {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(Vec3 position, Quat rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// The engine's Quat takes w first, Bullet's constructor takes it last.
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

inline Bounds Grown(const Bounds& box, Vec3 by) { return {box.min - by, box.max + by}; }
// Boxes that only share a face count as overlapping.
inline bool Overlap(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.y <= b.max.y && a.max.y >= b.min.y &&
         a.min.z <= b.max.z && a.max.z >= b.min.z;
}

}  // namespace engine::physics
