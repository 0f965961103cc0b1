/*
 * Makes the closed meshes that figures are built of. Nearly all shapes reduce to a list of rings
 * that `Loft` joins, caps and turns to face outward; the shape functions differ in how they place
 * the rings and which bands they flag as bevels. The methods then edit a solid in place and return
 * it, so calls can be chained, and their order matters because they work on the current points.
 */
#include "bake/figure/Solid.h"

#include <algorithm>

namespace bake::figure {
namespace {

using Ring = std::vector<Vec3>;

void TurnInsideOut(Solid& solid) {
  for (Solid::Polygon& polygon : solid.polygons) std::ranges::reverse(polygon.points);
}

// Six times the volume, summed over tetrahedra from the origin; only its sign is used. It is
// positive when the polygons wind outward.
float SignedVolume(const Solid& solid) {
  float volume = 0.0f;
  for (const Solid::Polygon& polygon : solid.polygons) {
    const auto at = [&](size_t i) { return solid.points[polygon.points[i]].position; };
    for (size_t i = 2; i < polygon.points.size(); ++i)
      volume += Dot(at(0), Cross(at(i - 1), at(i)));
  }
  return volume;
}

/// Joins rings of equal size and caps both ends. The side polygons come first, band by band.
Solid Loft(const std::vector<Ring>& rings) {
  Solid solid;
  const int sides = static_cast<int>(rings[0].size());
  const int last = static_cast<int>(rings.size() - 1) * sides;
  for (const Ring& ring : rings) {
    for (Vec3 position : ring) solid.points.push_back({position});
  }
  for (int base = 0; base < last; base += sides) {
    for (int i = 0; i < sides; ++i) {
      const int next = (i + 1) % sides;
      solid.polygons.push_back({{base + i, base + next, base + sides + next, base + sides + i}});
    }
  }
  Solid::Polygon start{.cap = true};
  Solid::Polygon end{.cap = true};
  // The two caps wind in opposite senses, so that both agree with the sides.
  for (int i = 0; i < sides; ++i) {
    start.points.push_back(sides - 1 - i);
    end.points.push_back(last + i);
  }
  solid.polygons.push_back(start);
  solid.polygons.push_back(end);
  // Callers may list rings in either direction, as this settles the winding. The caps must still
  // be there: an open surface has no volume independent of the origin.
  if (SignedVolume(solid) < 0.0f) TurnInsideOut(solid);
  return solid;
}

// Relies on `Loft` putting the side polygons first, `sides` to a band.
void FlagBevel(Solid& solid, size_t band, size_t sides) {
  for (size_t i = 0; i < sides; ++i) solid.polygons[band * sides + i].bevel = true;
}

/// Starts half a step round, so that even rings have flat faces to the front and the sides.
Vec2 OnCircle(int index, int sides) {
  // With four sides the first angle is 45 degrees, a corner of an upright square.
  const float angle = 2.0f * kPi * (index + 0.5f) / sides;
  return {std::sin(angle), std::cos(angle)};
}

std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
  const size_t count = outline.size();
  float area = 0.0f;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 next = outline[(i + 1) % count];
    area += outline[i].x * next.y - outline[i].y * next.x;
  }
  std::vector<Vec2> inset;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 in = Normalized(outline[i] - outline[(i + count - 1) % count]);
    const Vec2 out = Normalized(outline[(i + 1) % count] - outline[i]);
    // Lengthens the shift at corners so that both edges move by `distance`: at a right angle the
    // corner moves 1.41 times as far. The floor of 0.6 stops sharp corners from shooting off.
    const Vec2 mitre = (in + out) / std::max(1.0f + Dot(in, out), 0.6f);
    // The sign of the area points the shift inward for outlines of either winding.
    inset.push_back(outline[i] + Vec2(-mitre.y, mitre.x) * (distance * Sign(area)));
  }
  return inset;
}

}  // namespace

Solid& Solid::Move(Vec3 offset) {
  for (Point& point : points) point.position += offset;
  return *this;
}

Solid& Solid::Turn(Quat rotation, Vec3 pivot) {
  for (Point& point : points) point.position = pivot + rotation * (point.position - pivot);
  return *this;
}

// Scales about the origin, so it normally comes before `Move`. An odd number of negative factors
// mirrors the solid, and the winding is reversed to keep it facing outward.
Solid& Solid::Stretch(Vec3 factors) {
  for (Point& point : points) point.position *= factors;
  if (factors.x * factors.y * factors.z < 0.0f) TurnInsideOut(*this);
  return *this;
}

Solid& Solid::Open() {
  std::erase_if(polygons, [](const Polygon& polygon) { return polygon.cap; });
  return *this;
}

Solid& Solid::Soft() {
  creaseAngle = 100.0f;
  return *this;
}

Solid& Solid::Bind(int bone) { return Bind({{0.0f, bone}}); }

// Uses the points' present heights, so bind after moving or turning. With joints at 10 and 30, a
// point at 15 follows the first bone with a quarter of the second. From the last joint up, both
// bones are that joint's. The list must not be empty.
Solid& Solid::Bind(const std::vector<Joint>& joints) {
  for (Point& point : points) {
    size_t below = 0;
    while (below + 1 < joints.size() && joints[below + 1].height <= point.position.y) ++below;
    const Joint& above = joints[std::min(below + 1, joints.size() - 1)];
    point.bone = joints[below].bone;
    point.nextBone = above.bone;
    point.blend = InverseLerp(joints[below].height, above.height, point.position.y);
  }
  return *this;
}

Solid& Solid::Paint(const Mark& mark) {
  marks.push_back(mark);
  return *this;
}

Solid& Solid::Detail(float texelDensity) {
  density = texelDensity;
  return *this;
}

Solid Slab(const std::vector<Vec2>& outline, float width, float bevel) {
  const auto ring = [](const std::vector<Vec2>& points, float x) {
    Ring result;
    for (Vec2 point : points) result.push_back({x, point.y, point.x});
    return result;
  };
  const float half = width / 2.0f;
  if (bevel <= 0.0f) return Loft({ring(outline, -half), ring(outline, half)});
  const std::vector<Vec2> inset = Inset(outline, bevel);
  // A width of 4 and a bevel of 0.5 put the rings at x = -2, -1.5, 1.5 and 2. Bands 0 and 2 are
  // the slanted edges, and band 1 is the rim.
  Solid solid = Loft({ring(inset, -half), ring(outline, bevel - half), ring(outline, half - bevel),
                      ring(inset, half)});
  FlagBevel(solid, 0, outline.size());
  FlagBevel(solid, 2, outline.size());
  return solid;
}

Solid Box(Vec3 center, Vec3 size, float bevel) {
  const Vec3 h = size / 2.0f;
  return Slab({{-h.z, -h.y}, {h.z, -h.y}, {h.z, h.y}, {-h.z, h.y}}, size.x, bevel).Move(center);
}

Solid Lathe(const std::vector<Vec2>& profile, float height, int sides) {
  std::vector<Ring> rings;
  for (Vec2 point : profile) {
    Ring& ring = rings.emplace_back();
    for (int i = 0; i < sides; ++i) {
      ring.push_back(Vec3(OnCircle(i, sides) * point.y, point.x) + kUp * height);
    }
  }
  Solid solid = Loft(rings);
  constexpr float kLongestBevel = 0.5f;
  // Profile steps shorter than this count as bevels; the band before point i joins it to point i -
  // 1.
  for (size_t i = 1; i < profile.size(); ++i) {
    if (Distance(profile[i - 1], profile[i]) < kLongestBevel) FlagBevel(solid, i - 1, sides);
  }
  solid.creaseAngle = 62.0f;
  return solid;
}

Solid Rod(float fromZ, float toZ, float radius, float height, int sides) {
  return Lathe({{fromZ, radius}, {toZ, radius}}, height, sides);
}

Solid Hoop(float fromZ, float toZ, float inner, float outer, float height, int sides) {
  // The profile returns to its start, so the sides alone close the wall. The caps would block the
  // bore, hence `Open`.
  return Lathe({{fromZ, inner}, {fromZ, outer}, {toZ, outer}, {toZ, inner}, {fromZ, inner}}, height,
               sides)
      .Open();
}

Solid Tube(const std::vector<Knot>& path, int sides) {
  std::vector<Ring> rings;
  Quat frame = kNoRotation;
  for (size_t k = 0; k < path.size(); ++k) {
    const Vec3 here = path[k].position;
    // Averages the directions in and out of the knot. At the ends one difference is zero, leaving
    // the other to set the direction.
    const Vec3 along = Normalized(here - path[k > 0 ? k - 1 : 0].position) +
                       Normalized(path[std::min(k + 1, path.size() - 1)].position - here);
    // Carries the last ring's frame on by the smallest turn, so that the tube does not twist
    // between knots.
    frame = FromToRotation(frame * kForward, Normalized(along)) * frame;
    Ring& ring = rings.emplace_back();
    for (int i = 0; i < sides; ++i) {
      ring.push_back(here + frame * Vec3(OnCircle(i, sides) * path[k].radius, 0.0f));
    }
  }
  return Loft(rings).Soft();
}

Solid Stack(const std::vector<Slice>& slices, int sides, float squareness) {
  std::vector<Ring> rings;
  for (const Slice& slice : slices) {
    Ring& ring = rings.emplace_back();
    for (int i = 0; i < sides; ++i) {
      Vec2 p = OnCircle(i, sides);
      // Dividing by the larger coordinate pushes the circle out to a square: (0.71, 0.71) becomes
      // (1, 1). A squareness of 0 divides by 1.
      p /= Lerp(1.0f, std::max(std::abs(p.x), std::abs(p.y)), squareness);
      ring.push_back({slice.x + p.x * slice.halfWidth, slice.y, slice.z + p.y * slice.halfDepth});
    }
  }
  Solid solid = Loft(rings);
  solid.creaseAngle = 75.0f;
  return solid;
}

Solid Ball(Vec3 center, Vec3 radii, int sides) {
  std::vector<Slice> slices;
  const int bands = sides / 2 + 1;
  for (int i = 0; i < bands; ++i) {
    // Half a circle, from top to bottom. Eight sides give five slices at 18, 54, 90, 126 and 162
    // degrees, so the ball ends in small flat caps and not in points.
    const Vec2 p = OnCircle(i, bands * 2);
    slices.push_back({p.y, p.x, p.x});
  }
  // Stretched while still centred on the origin; moving first would scale the centre too.
  return Stack(slices, sides).Stretch(radii).Move(center).Soft();
}

}  // namespace bake::figure
