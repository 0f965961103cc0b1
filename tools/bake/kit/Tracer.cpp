/*
 * Measures how much light passes a set of triangles, using a tree of bounding boxes to skip those
 * far from a ray. `Add` collects triangles, and `Build` has `Divide` sort them in place into the
 * tree. `Visibility` walks that tree for one ray and `Openness` averages many such rays. Triangles
 * added after `Build` need another `Build`, while tracing only reads and so can run on several
 * threads.
 */
#include "bake/kit/Tracer.h"

namespace bake {
namespace {

constexpr int kLeafSize = 4;
// The golden angle, about 137.5 degrees, as a part of a turn.
constexpr float kGoldenTurn = 0.381966f;

}  // namespace

void Tracer::Add(const Mesh& mesh, float opacity) {
  for (std::size_t i = 0; i < mesh.vertices.size(); i += 3) {
    const Vertex* v = &mesh.vertices[i];
    triangles_.push_back(
        {v[0].position, v[1].position - v[0].position, v[2].position - v[0].position, opacity});
  }
}

void Tracer::Build() {
  if (triangles_.empty()) return;
  volumes_ = {{{}, 0, static_cast<int>(triangles_.size())}};
  Divide(0);
}

void Tracer::Divide(int volume) {
  // The volume is passed and used by index, since the `push_back` calls below may move the whole
  // array.
  const int start = volumes_[volume].start;
  const int count = volumes_[volume].count;
  const auto begin = triangles_.begin() + start;
  const auto centre = [](const Triangle& t) { return t.corner + (t.first + t.second) / 3.0f; };
  Bounds centres;
  for (auto t = begin; t != begin + count; ++t) {
    centres.Include(centre(*t));
    for (const Vec3& edge : {kZero, t->first, t->second}) {
      volumes_[volume].bounds.Include(t->corner + edge);
    }
  }
  if (count <= kLeafSize) return;

  const Vec3 size = centres.size();
  const int axis = size.x > size.y && size.x > size.z ? 0 : (size.y > size.z ? 1 : 2);
  const float middle = centres.center()[axis];
  const auto split = std::partition(begin, begin + count,
                                    [&](const Triangle& t) { return centre(t)[axis] < middle; });
  int lower = static_cast<int>(split - begin);
  // Centres that coincide all fall on one side. Halving by count still makes both parts smaller,
  // so the recursion ends: 10 such triangles become 5 and 5.
  if (lower == 0 || lower == count) lower = count / 2;
  const int children = static_cast<int>(volumes_.size());
  volumes_.push_back({{}, start, lower});
  volumes_.push_back({{}, start + lower, count - lower});
  // The children lie next to each other, so the first index is enough. No leaf is empty, which
  // lets a count of 0 mark a branch.
  volumes_[volume].start = children;
  volumes_[volume].count = 0;
  Divide(children);
  Divide(children + 1);
}

bool Tracer::Hits(const Triangle& triangle, Vec3 origin, Vec3 direction, float distance) {
  const Vec3 side = Cross(direction, triangle.second);
  const float scale = 1.0f / Dot(triangle.first, side);
  const Vec3 offset = origin - triangle.corner;
  const float u = Dot(offset, side) * scale;
  // A ray parallel to the triangle makes `scale` infinite and `u` infinite or NaN. Written this
  // way round, the test rejects NaN too.
  if (!(u >= 0.0f && u <= 1.0f)) return false;
  const Vec3 lift = Cross(offset, triangle.first);
  const float v = Dot(direction, lift) * scale;
  const float t = Dot(triangle.second, lift) * scale;
  return v >= 0.0f && u + v <= 1.0f && t > 0.0f && t < distance;
}

float Tracer::Visibility(Vec3 origin, Vec3 direction, float distance) const {
  if (volumes_.empty()) return 1.0f;
  // The small addend keeps a zero component from dividing by zero.
  const Vec3 inverse = 1.0f / (direction + 1e-9f);
  float light = 1.0f;
  int stack[256];
  int depth = 0;
  stack[depth++] = 0;
  while (depth > 0) {
    const Volume& volume = volumes_[stack[--depth]];
    const Vec3 a = (volume.bounds.min - origin) * inverse;
    const Vec3 b = (volume.bounds.max - origin) * inverse;
    const float enter = std::max(std::max(std::min(a.x, b.x), std::min(a.y, b.y)),
                                 std::max(std::min(a.z, b.z), 0.0f));
    const float leave = std::min(std::min(std::max(a.x, b.x), std::max(a.y, b.y)),
                                 std::min(std::max(a.z, b.z), distance));
    if (enter > leave) continue;
    if (volume.count == 0) {
      stack[depth++] = volume.start;
      stack[depth++] = volume.start + 1;
    }
    for (int i = volume.start; i < volume.start + volume.count; ++i) {
      if (!Hits(triangles_[i], origin, direction, distance)) continue;
      // Opacities multiply, so the order of hits does not matter. Three triangles of opacity 0.7
      // leave 0.027, which counts as dark and ends the walk.
      light *= 1.0f - triangles_[i].opacity;
      if (light < 0.03f) return 0.0f;
    }
  }
  return light;
}

float Tracer::Openness(Vec3 origin, Vec3 normal, float distance, int rays, float spin) const {
  const Vec3 across = Normalized(Cross(normal, std::abs(normal.y) < 0.9f ? kUp : kRight));
  const Vec3 along = Cross(normal, across);
  float sum = 0.0f;
  for (int i = 0; i < rays; ++i) {
    const float spread = (i + 0.5f) / rays;
    const float angle = (i * kGoldenTurn + spin) * 360.0f;
    // The square roots keep the direction at unit length, given a unit normal, and crowd the rays
    // towards it in proportion to the cosine. That is why a plain average is enough.
    const Vec3 direction = (across * Cos(angle) + along * Sin(angle)) * std::sqrt(spread) +
                           normal * std::sqrt(1.0f - spread);
    sum += Visibility(origin, direction, distance);
  }
  return sum / rays;
}

}  // namespace bake
