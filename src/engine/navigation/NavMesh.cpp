/*
 * Answers questions about the scene's one navigation mesh, with Detour kept behind `Surface`. The
 * surface is made at the first request, and the free functions go through `NavMesh::instance`,
 * giving an empty or invalid answer when there is none. `FindPath` snaps both points, finds the
 * polygons between them and draws the corners through those.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/detour/Surface.h"

namespace engine {

NavMesh::NavMesh(LayerMask solidLayers) : layers(solidLayers) {}
NavMesh::~NavMesh() = default;

navigation::Surface& NavMesh::surface() {
  // The settings are read here, so changing them later does not alter the mesh.
  if (!surface_) surface_ = std::make_unique<navigation::Surface>(*this);
  return *surface_;
}

float NavPath::length() const {
  float sum = 0.0f;
  for (std::size_t i = 1; i < corners.size(); ++i) sum += Distance(corners[i - 1], corners[i]);
  return sum;
}

namespace navigation {

NavPath FindPath(Vec3 from, Vec3 to) {
  // Settles that both points snap, so the optionals below can be dereferenced.
  const NavPath::Status status = PathStatus(from, to);
  if (status == NavPath::Status::Invalid) return {};
  Surface& surface = NavMesh::instance->surface();
  const Spot start = *surface.Snap(from);
  const Spot goal = *surface.Snap(to);
  const std::vector<dtPolyRef> corridor = surface.Corridor(start, goal);
  const Vec3 end = surface.NearestOnPolygon(corridor.back(), goal.position);
  return {status, surface.Corners(start.position, end, corridor)};
}

NavPath::Status PathStatus(Vec3 from, Vec3 to) {
  if (!NavMesh::instance) return NavPath::Status::Invalid;
  Surface& surface = NavMesh::instance->surface();
  const std::optional<Spot> start = surface.Snap(from);
  const std::optional<Spot> goal = surface.Snap(to);
  if (!start || !goal) return NavPath::Status::Invalid;
  return surface.Connected(start->polygon, goal->polygon) ? NavPath::Status::Complete
                                                          : NavPath::Status::Partial;
}

std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance) {
  if (!NavMesh::instance) return std::nullopt;
  const std::optional<Spot> spot = NavMesh::instance->surface().Nearest(point, Vec3(maxDistance));
  // `Nearest` searches a box: a spot 1.5 m aside and 1.5 m below fits a reach of 2 m, yet lies
  // 2.12 m away.
  if (!spot || Distance(spot->position, point) > maxDistance) return std::nullopt;
  return spot->position;
}

bool FromBakedFile() { return NavMesh::instance && NavMesh::instance->surface().baked(); }

std::vector<Vec3> Triangles() {
  return NavMesh::instance ? NavMesh::instance->surface().Triangles() : std::vector<Vec3>();
}

}  // namespace navigation
}  // namespace engine
