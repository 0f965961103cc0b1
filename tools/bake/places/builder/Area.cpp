/*
 * Builds shapes on the map as functions that return a signed distance, and paths as lists of
 * points. The makers capture their arguments by value, so an Area can outlive what it was made
 * from, and Union, Outside and Ragged wrap other areas. Strip and Polygon both measure with
 * NearestOn.
 */
#include "bake/places/builder/Area.h"

#include "bake/kit/Noise.h"
#include "bake/kit/Shapes.h"

namespace bake {

Path OnMap(const std::vector<Vec3>& points) {
  Path path;
  for (const Vec3& point : points) path.push_back(OnMap(point));
  return path;
}

Area Circle(Vec2 centre, float radius) {
  return [=](Vec2 point) { return Distance(point, centre) - radius; };
}

Area Rectangle(Vec2 centre, Vec2 size, float yaw) {
  const Vec2 right{Cos(yaw), -Sin(yaw)};
  const Vec2 forward{Sin(yaw), Cos(yaw)};
  return [=](Vec2 point) {
    // How far the point lies past the half size on each axis. Outside, the positive parts give the
    // distance; inside, the larger negative one does. The centre of a 4 by 2 rectangle has (-2,
    // -1), and so gives -1.
    const Vec2 beyond =
        glm::abs(Vec2(Dot(point - centre, right), Dot(point - centre, forward))) - size * 0.5f;
    return Length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f);
  };
}

Area Strip(Path path, float width) {
  return [path = std::move(path), width](Vec2 point) {
    return NearestOn(path, point).distance - width * 0.5f;
  };
}

Area Polygon(Path corners) {
  corners.push_back(corners.front());
  return [corners = std::move(corners)](Vec2 point) {
    float side = 1.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) {
      const Vec2 a = corners[i - 1], b = corners[i];
      // Each edge crossed to one side of the point flips the sign. An edge level with the map's x
      // axis is skipped here, so InverseLerp never gets two equal ends.
      if ((a.y > point.y) == (b.y > point.y)) continue;
      if (point.x < Lerp(a.x, b.x, InverseLerp(a.y, b.y, point.y))) side = -side;
    }
    return side * NearestOn(corners, point).distance;
  };
}

Area Union(std::vector<Area> parts) {
  return [parts = std::move(parts)](Vec2 point) {
    float nearest = kInfinity;
    for (const Area& part : parts) nearest = std::min(nearest, part(point));
    return nearest;
  };
}

Area Outside(Area area) {
  return [area = std::move(area)](Vec2 point) { return -area(point); };
}

Area Ragged(Area area, float amount) {
  return [area = std::move(area), amount](Vec2 point) {
    // `amount` sets both the depth of the wander and its wavelength, and must not be 0, as it
    // divides.
    return area(point) + Noise(point / (amount * 4.0f), 21) * amount;
  };
}

Path Curved(const Path& points) {
  std::vector<Vec3> level;
  for (const Vec2& point : points) level.push_back(AtHeight(point, 0.0f));
  return OnMap(Spline(level, 5));
}

Path Arc(Vec2 centre, float radius, float fromYaw, float toYaw, int pieces) {
  Path path;
  for (int i = 0; i <= pieces; ++i) {
    const float yaw = fromYaw + (toYaw - fromYaw) * i / pieces;
    path.push_back(centre + Vec2(Sin(yaw), Cos(yaw)) * radius);
  }
  return path;
}

Nearest NearestOn(const Path& path, Vec2 point) {
  float least = kInfinity;
  float along = 0.0f;
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const Vec2 step = path[i + 1] - path[i];
    // The floor of 1e-9 keeps a repeated point from dividing by zero. A path of fewer than two
    // points never gets here and returns an infinite distance.
    const float t = Clamp01(Dot(point - path[i], step) / std::max(SqrLength(step), 1e-9f));
    const float squared = SqrLength(point - path[i] - step * t);
    if (squared < least) least = squared, along = i + t;
  }
  return {std::sqrt(least), along};
}

}  // namespace bake
