#pragma once

#include "bake/kit/Mesh.h"

// Shapes come out white. Round ones are smooth and have a uv from 0 to 1 around and along; the
// others are faceted and want `ProjectUv`. Outlines may run either way round.
namespace bake {

/// Centred on the origin: 12 triangles, or 44 with a bevel.
Mesh Box(Vec3 size, float bevel = 0.0f);
/// The box between two opposite corners.
Mesh BoxBetween(Vec3 corner, Vec3 opposite, float bevel = 0.0f);
/// A square timber or bar between two points.
Mesh Beam(Vec3 from, Vec3 to, float width, float height, float bevel = 0.0f);
/// An upright card, centred on the origin, that faces -z and shows its whole texture.
Mesh Card(Vec2 size);

/// An (x, y) outline, which may be concave, given a depth along z centred on 0.
Mesh Extrude(std::vector<Vec2> outline, float depth, float bevel = 0.0f);
/// A side view, as (z, y) points, given a width along x centred on 0.
Mesh ExtrudeSide(std::vector<Vec2> outline, float width, float bevel = 0.0f);

/// (radius, y) points spun around the y axis, listed from the bottom up along the outside. Begin
/// and end at radius 0 for a closed shape.
Mesh Lathe(const std::vector<Vec2>& profile, int sides, float creaseAngle = 50.0f);
/// Closed, and standing on the origin.
Mesh Cylinder(float radius, float height, int sides = 8);
Mesh Cone(float radius, float topRadius, float height, int sides = 8);
Mesh Sphere(float radius, int sides = 8, int rings = 5);

/// A skin over rings with equal numbers of points, facing outward.
Mesh Loft(const std::vector<std::vector<Vec3>>& rings, bool capped = true);
/// An ellipse for `Loft`, in the x-z plane before `rotation`.
std::vector<Vec3> Ring(Vec3 centre, Vec2 radii, int sides, Quat rotation = kNoRotation);
/// Follows a path, with one radius for each point or one for all.
Mesh Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides = 6,
          bool capped = true);
/// A straight closed tube.
Mesh Rod(Vec3 from, Vec3 to, float radius, int sides = 6);

/// A chiselled lump about `size` across, centred on the origin: 20, 80 or 320 faces by `detail`.
Mesh Rock(Vec3 size, int seed, int detail = 1);

/// A smooth curve through the points, with `steps` pieces between each two.
std::vector<Vec3> Spline(const std::vector<Vec3>& points, int steps);

}  // namespace bake
