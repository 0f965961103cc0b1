/*
 * Wraps one Detour mesh with its queries and its crowd. Construction loads or builds the tiles,
 * sets up query and crowd, and then labels the polygons by island, so that `Connected` compares
 * two labels instead of searching. A path takes three steps: `Snap` finds the polygons at both
 * ends, `Corridor` those between, and `Corners` the turns through them. The mesh does not change
 * afterwards, which the labels and the remembered snaps rely on.
 */
#include "engine/navigation/detour/Surface.h"

#include <bit>
#include <map>

#include "engine/core/Log.h"
#include "engine/navigation/detour/TileFile.h"
#include "engine/physics/Physics.h"
#include "engine/storage/Resources.h"

namespace engine::navigation {
namespace {

constexpr int kSearchNodes = 8192;
constexpr int kLongestCorridor = 1024;
constexpr int kMostCorners = 128;
constexpr int kMostAgents = 128;
constexpr float kLargestAgent = 1.5f;
constexpr Vec3 kNearReach{0.7f, 2.0f, 0.7f};
constexpr Vec3 kFarReach{6.0f, 12.0f, 6.0f};
constexpr std::string_view kExtension = ".nav";

/// While baking: for each baked path, the tiles that its scenes' meshes used.
std::optional<std::map<std::string, TilePool>> kept;

// A missing or unreadable file gives an empty pool, so the tiles are then built.
TilePool ReadBaked(const std::string& path) {
  const std::optional<std::string> file = resources::Find(path, kExtension);
  std::optional<TilePool> pool = file ? ReadTiles(*file) : std::nullopt;
  return pool ? std::move(*pool) : TilePool();
}

}  // namespace

std::unique_ptr<dtNavMesh> Surface::Make(const NavMesh& settings) {
  const std::vector<Vec3> corners = physics::StaticTriangles(settings.layers);
  if (settings.bakedPath.empty()) return BuildTiles(settings, corners);
  TileCounts counts;
  auto mesh = BuildTiles(settings, corners, ReadBaked(settings.bakedPath),
                         kept ? &(*kept)[settings.bakedPath] : nullptr, &counts);
  baked_ = counts.built == 0;
  if (!baked_) {
    log::Info("Built {} of the {} tiles of the navigation mesh \"{}\", which were not baked",
              counts.built, counts.built + counts.taken, settings.bakedPath);
  }
  return mesh;
}

// `Make` runs in the initialiser list and sets `baked_`, which must therefore be declared before
// `mesh_`, or its default would overwrite the result.
Surface::Surface(const NavMesh& settings) : groundLayers(settings.layers), mesh_(Make(settings)) {
  query_.init(mesh_.get(), kSearchNodes);
  crowd_.init(kMostAgents, kLargestAgent, mesh_.get());
  // Set 0 is the one the agents use, as their zeroed parameters name it.
  dtObstacleAvoidanceParams avoidance = *crowd_.getObstacleAvoidanceParams(0);
  avoidance.velBias = 0.5f;
  avoidance.horizTime = 1.0f;
  avoidance.adaptiveDivs = 5;
  avoidance.adaptiveRings = 2;
  avoidance.adaptiveDepth = 2;
  crowd_.setObstacleAvoidanceParams(0, &avoidance);
  FindIslands();
}

void Surface::FindIslands() {
  const dtNavMesh& mesh = *mesh_;
  for (int t = 0; t < mesh.getMaxTiles(); ++t) {
    const dtMeshTile* tile = mesh.getTile(t);
    for (int p = 0; tile->header && p < tile->header->polyCount; ++p) {
      Flood(mesh.getPolyRefBase(tile) | static_cast<dtPolyRef>(p));
    }
  }
}

// Gives everything linked to the seed the seed's label. `emplace` refuses a polygon that has one,
// which ends loops and lets a seed in a finished island return at once. The explicit stack avoids
// deep recursion on large meshes.
void Surface::Flood(dtPolyRef seed) {
  std::vector<dtPolyRef> open{seed};
  while (!open.empty()) {
    const dtPolyRef reference = open.back();
    open.pop_back();
    if (!islands_.emplace(reference, seed).second) continue;
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    mesh_->getTileAndPolyByRefUnsafe(reference, &tile, &polygon);
    for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
      open.push_back(tile->links[link].ref);
    }
  }
}

std::optional<Spot> Surface::Nearest(Vec3 point, Vec3 reach) const {
  Spot spot;
  query_.findNearestPoly(&point.x, &reach.x, &filter_, &spot.polygon, &spot.position.x);
  // Detour goes by the polygons' bounds, which on a slope reach far beyond the polygon.
  const Vec3 gap = spot.position - point;
  if (spot.polygon == 0 || Length(Flat(gap)) > Length(Flat(reach)) || std::abs(gap.y) > reach.y) {
    return std::nullopt;
  }
  return spot;
}

std::optional<Spot> Surface::Snap(Vec3 point) {
  const std::uint32_t hash =
      (std::bit_cast<std::uint32_t>(point.x) * 31 + std::bit_cast<std::uint32_t>(point.z) +
       std::bit_cast<std::uint32_t>(point.y) * 7) *
      2654435761u;
  // A point that falls in the same slot replaces the old one, and a point without a spot is
  // remembered too. The upper bits choose the slot, because round floats such as 1 and 2 have
  // zeros in their low bits.
  Snapped& known = snapped_[(hash >> 16) % snapped_.size()];
  if (known.point != point) {
    known = {point, Nearest(point, kNearReach)};
    if (!known.spot) known.spot = Nearest(point, kFarReach);
  }
  return known.spot;
}

std::vector<dtPolyRef> Surface::Corridor(const Spot& from, const Spot& to) const {
  std::vector<dtPolyRef> corridor(kLongestCorridor);
  int count = 0;
  query_.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter_,
                  corridor.data(), &count, kLongestCorridor);
  // A failed search still yields one polygon, so callers may use `back()`.
  if (count == 0) return {from.polygon};
  corridor.resize(count);
  return corridor;
}

std::vector<Vec3> Surface::Corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> corridor) const {
  // Room for both ends and a turn at each border between polygons: 3 polygons get 5 corners. The
  // list stops at 128, and a way with more turns is cut there.
  std::vector<Vec3> corners(std::min<std::size_t>(corridor.size() + 2, kMostCorners));
  int count = 0;
  query_.findStraightPath(&from.x, &to.x, corridor.data(), static_cast<int>(corridor.size()),
                          &corners[0].x, nullptr, nullptr, &count,
                          static_cast<int>(corners.size()));
  corners.resize(count);
  return corners;
}

Vec3 Surface::NearestOnPolygon(dtPolyRef polygon, Vec3 point) const {
  Vec3 nearest = point;
  query_.closestPointOnPoly(polygon, &point.x, &nearest.x, nullptr);
  return nearest;
}

std::vector<Vec3> Surface::Triangles() const {
  const dtNavMesh& mesh = *mesh_;
  std::vector<Vec3> corners;
  for (int t = 0; t < mesh.getMaxTiles(); ++t) {
    const dtMeshTile& tile = *mesh.getTile(t);
    for (int p = 0; tile.header && p < tile.header->polyCount; ++p) {
      const dtPoly& polygon = tile.polys[p];
      // A fan from corner 0: a polygon of 4 gives 0, 1, 2 and 0, 2, 3.
      for (int v = 2; v < polygon.vertCount; ++v) {
        for (const int corner : {0, v - 1, v}) {
          const float* point = &tile.verts[std::size_t{polygon.verts[corner]} * 3];
          corners.emplace_back(point[0], point[1], point[2]);
        }
      }
    }
  }
  return corners;
}

void StartBaking() { kept.emplace(); }

std::vector<std::string> FinishBaking(const std::string& folder) {
  std::vector<std::string> written;
  for (const auto& [path, pool] : kept.value_or(std::map<std::string, TilePool>())) {
    const std::string file = fmt::format("{}/{}{}", folder, path, kExtension);
    // An unreadable file compares unequal and is written. A throw skips the `reset` below, so the
    // tiles stay kept for another try.
    if (ReadTiles(file) == pool) continue;
    if (!WriteTiles(pool, file)) throw std::runtime_error("Cannot write " + file);
    written.push_back(file);
  }
  kept.reset();
  return written;
}

}  // namespace engine::navigation
