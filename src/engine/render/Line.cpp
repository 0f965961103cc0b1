/*
 * Draws strips of quads that face the camera, either through given points or behind a moving
 * object. Both Submit methods bring their points into world space, ordered from the strip's start
 * to its end, and SubmitStrip culls and builds the quads. A trail's LateUpdate records and expires
 * points beforehand, so its Submit only reads them.
 */
#include "engine/render/Line.h"

#include "engine/core/Backwards.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureData.h"

namespace engine {

void Ribbon::SubmitStrip(DrawList& list, const std::vector<Vec3>& worldPoints) const {
  const std::size_t count = worldPoints.size();
  Bounds box;
  float length = 0.0f;
  for (std::size_t i = 0; i < count; ++i) {
    box.Include(worldPoints[i]);
    if (i > 0) length += Distance(worldPoints[i - 1], worldPoints[i]);
  }
  const float width = std::max(startWidth, endWidth);
  // Also turns away an empty list and points that all coincide, as the loop below divides by the
  // length.
  if (length <= 0.0f || !list.view.Sees({box.min - width, box.max + width})) return;

  list.BeginSprites(texture ? texture : SoftBand(), shading, box.center());
  std::array<DrawList::Corner, 4> corners;
  float travelled = 0.0f;
  for (std::size_t i = 0; i < count; ++i) {
    const Vec3 point = worldPoints[i];
    const Vec3 before = worldPoints[i > 0 ? i - 1 : 0];
    const Vec3 after = worldPoints[std::min(i + 1, count - 1)];
    travelled += Distance(before, point);
    const float t = travelled / length;
    const Vec3 across = Normalized(Cross(Normalized(after - before), list.view.ToViewer(point)));
    const Vec3 side = across * Lerp(startWidth, endWidth, t) * 0.5f;
    const Color color = Lerp(startColor, endColor, t);
    // The last two corners of the previous quad become the first two of this one, so neighbours
    // share an edge. The first point only fills that pair.
    corners = {corners[3], corners[2], DrawList::Corner{point + side, {1.0f - t, 0.0f}, color},
               DrawList::Corner{point - side, {1.0f - t, 1.0f}, color}};
    if (i > 0) list.AddQuad(corners);
  }
}

void Line::Submit(DrawList& list) {
  std::vector<Vec3> strip = points;
  if (!worldSpace) {
    for (Vec3& point : strip) point = object().TransformPoint(point);
  }
  SubmitStrip(list, strip);
}

void Trail::OnDisable() {
  Ribbon::OnDisable();
  Clear();
}

void Trail::LateUpdate() {
  if (time <= 0.0f) return Clear();
  const float now = engine::time::Now();
  const Vec3 position = object().position();
  if (emitting && (points_.empty() || Distance(points_.back().position, position) > pointSpacing)) {
    points_.push_back({position, now});
  }
  // The last point to expire stays, sliding towards the next, so that the tail shrinks smoothly.
  const float oldest = now - time;
  while (points_.size() > 1 && points_[1].born <= oldest) points_.erase(points_.begin());
  if (points_.empty() || points_[0].born >= oldest) return;
  // A lone expired point has no neighbour to slide towards: it restarts at the object, or goes if
  // emitting is off.
  if (points_.size() == 1) {
    points_.assign(emitting ? 1 : 0, {position, now});
    return;
  }
  // With points born at 9.4 and 9.6 and oldest at 9.5, t is 0.5, so the tail moves halfway and
  // counts as born at 9.5.
  const float t = InverseLerp(points_[0].born, points_[1].born, oldest);
  points_[0] = {Lerp(points_[0].position, points_[1].position, t), oldest};
}

void Trail::Submit(DrawList& list) {
  if (points_.empty()) return;
  std::vector<Vec3> strip;
  if (emitting && object().position() != points_.back().position) {
    strip.push_back(object().position());
  }
  for (const auto& point : Backwards(points_)) strip.push_back(point.position);
  SubmitStrip(list, strip);
}

}  // namespace engine
