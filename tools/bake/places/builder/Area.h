#pragma once

#include "bake/kit/Common.h"

// A place is laid out on its map: a Vec2 here is (x, z).
namespace bake {

using Path = std::vector<Vec2>;
/// A part of the map, as the distance to its edge: negative inside.
using Area = std::function<float(Vec2)>;

inline Vec2 OnMap(Vec3 point) { return {point.x, point.z}; }
inline Vec3 AtHeight(Vec2 point, float y) { return {point.x, y, point.y}; }
Path OnMap(const std::vector<Vec3>& points);

Area Circle(Vec2 centre, float radius);
Area Rectangle(Vec2 centre, Vec2 size, float yaw = 0.0f);
Area Strip(Path path, float width);
Area Polygon(Path corners);
Area Union(std::vector<Area> parts);
Area Outside(Area area);
/// With an edge that wanders by up to `amount` metres.
Area Ragged(Area area, float amount);

/// A smooth curve through the points.
Path Curved(const Path& points);
/// Points along part of a circle, clockwise between two headings.
Path Arc(Vec2 centre, float radius, float fromYaw, float toYaw, int pieces);

/// The closest point of a path: how far off it is, and where (2.5 is halfway from point 2 to 3).
struct Nearest {
  float distance;
  float along;
};
Nearest NearestOn(const Path& path, Vec2 point);

/// 1 at the centre, easing to 0 at `radius`: the shape of a hill.
inline float Mound(Vec2 point, Vec2 centre, float radius) {
  return Ramp(radius, 0.0f, Distance(point, centre));
}

}  // namespace bake
