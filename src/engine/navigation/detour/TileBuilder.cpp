/*
 * Turns the scene's triangles into a tiled Detour mesh. The area is cut into squares of 16 m, and
 * triangles go to the tiles they can affect. A tile's fingerprint then looks up finished data in
 * the pool, and tiles without a match are built by Recast on several threads. The data can be
 * copied out for baking before it is handed to the mesh. Fingerprints depend on the order and the
 * bits of the input, so the steps before them must stay deterministic.
 */
#include "engine/navigation/detour/TileBuilder.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <atomic>
#include <bit>
#include <thread>

#include "engine/core/Log.h"

namespace engine::navigation {
namespace {

constexpr float kCellSize = 0.25f;
constexpr float kCellHeight = 0.15f;
constexpr int kTileCells = 64;
constexpr float kTileSize = kTileCells * kCellSize;
constexpr int kLeastRegionCells = 8;
constexpr float kEdgeError = 1.3f;  ///< Cells.
// Heights may be coarse, because agents find the real ground under their feet.
constexpr float kDetailSpacing = 2.5f;
constexpr float kDetailError = 0.35f;
/// What a polygon reference has left for the tile and the polygon.
constexpr int kReferenceBits = 22;
// At this limit 8 bits are left, or 256 polygons a tile.
constexpr int kMostTileBits = 14;

struct Tile {
  int x = 0;
  int z = 0;
  std::vector<Vec3> corners;
  std::uint64_t fingerprint = 0;
  unsigned char* data = nullptr;  ///< Handed over to the mesh.
  int size = 0;
};

/// Folds 32-bit words into 64 bits; the same words in the same order always give the same sum.
class Digest {
 public:
  void Add(std::uint32_t word) { sum_ = (sum_ ^ word) * kPrime; }
  void Add(int value) { Add(static_cast<std::uint32_t>(value)); }
  void Add(float value) { Add(std::bit_cast<std::uint32_t>(value)); }
  void Add(Vec3 point) {
    for (int axis = 0; axis < 3; ++axis) Add(point[axis]);
  }
  template <class T>
  void AddAll(std::initializer_list<T> values) {
    for (const T& value : values) Add(value);
  }
  std::uint64_t sum() const { return sum_; }

 private:
  static constexpr std::uint64_t kPrime = 0x100000001b3;
  std::uint64_t sum_ = 0xcbf29ce484222325;
};

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// The steps from one tile's triangles to its polygons. Several threads share one.
class TileMaker {
 public:
  // Height and radius are rounded up so that agents get no less room than they need. With the
  // defaults, 1.9 / 0.15 gives 13 cells of height, 0.45 / 0.15 gives 3 of climb, 0.5 / 0.25 gives
  // 2 of radius, and the border is 5 cells or 1.25 m.
  TileMaker(const NavMesh& settings, const Bounds& area)
      : settings_(settings),
        area_(area),
        height_(CeilToInt(settings.agentHeight / kCellHeight)),
        climb_(RoundToInt(settings.stepHeight / kCellHeight)),
        radius_(CeilToInt(settings.agentRadius / kCellSize)),
        border_(radius_ + 3) {}

  /// How far beyond its edge a tile has to see.
  float border() const { return border_ * kCellSize; }

  /// Of everything that goes into the tile's polygons.
  std::uint64_t Fingerprint(const Tile& tile) const {
    // A setting or constant that affects `Make` has to be added here, or the pool would hand out
    // tiles made with its old value. The tile's place and the area are included because the same
    // triangles elsewhere give other data.
    Digest digest;
    digest.AddAll({kCellSize, kCellHeight, kEdgeError, kDetailSpacing, kDetailError,
                   settings_.agentRadius, settings_.agentHeight, settings_.stepHeight,
                   settings_.maxSlope});
    digest.AddAll(
        {kTileCells, kLeastRegionCells, DT_VERTS_PER_POLYGON, DT_NAVMESH_VERSION, tile.x, tile.z});
    digest.Add(area_.min);
    digest.Add(area_.max);
    digest.Add(static_cast<std::uint32_t>(tile.corners.size()));
    for (const Vec3& corner : tile.corners) digest.Add(corner);
    return digest.sum();
  }

  // Threads share the maker, so this writes to nothing but its own tile and local objects. When a
  // step fails or leaves no ground, `data` stays null and the tile is later dropped.
  void Make(Tile& tile) const {
    if (tile.corners.empty()) return;
    rcContext context(false);
    const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    if (FindOpenSpace(context, tile, *open) && rcErodeWalkableArea(&context, radius_, *open) &&
        rcBuildLayerRegions(&context, *open, border_, kLeastRegionCells) &&
        rcBuildContours(&context, *open, kEdgeError, 0, *contours) && contours->nconts > 0 &&
        rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons) &&
        rcBuildPolyMeshDetail(&context, *polygons, *open, kDetailSpacing, kDetailError, *detail)) {
      Pack(*polygons, *detail, tile);
    }
  }

 private:
  bool FindOpenSpace(rcContext& context, const Tile& tile, rcCompactHeightfield& open) const {
    const Vec3 margin(border(), 0.0f, border());
    const Vec3 min = area_.min + Vec3(tile.x, 0, tile.z) * kTileSize - margin;
    const Vec3 max = min + Vec3(kTileSize, area_.size().y, kTileSize) + 2.0f * margin;
    // With a border of 5 this is 74 cells of 0.25 m, or 18.5 m: the tile's 16 m and 1.25 m on both
    // sides.
    const int cells = kTileCells + 2 * border_;
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *solid, cells, cells, &min.x, &max.x, kCellSize,
                             kCellHeight)) {
      return false;
    }
    const float leastNormal = std::cos(settings_.maxSlope * kDegToRad);
    for (std::size_t i = 0; i < tile.corners.size(); i += 3) {
      const Vec3* corner = &tile.corners[i];
      const Vec3 normal = Normalized(Cross(corner[1] - corner[0], corner[2] - corner[0]));
      // The absolute value accepts triangles of either winding. Steep ones are still rasterised,
      // as obstacles.
      const unsigned char kind =
          std::abs(normal.y) >= leastNormal ? RC_WALKABLE_AREA : RC_NULL_AREA;
      rcRasterizeTriangle(&context, &corner[0].x, &corner[1].x, &corner[2].x, kind, *solid, climb_);
    }
    // This may make spans at a ledge walkable again, so the ledge filter has to come after it.
    rcFilterLowHangingWalkableObstacles(&context, climb_, *solid);
    rcFilterLedgeSpans(&context, height_, climb_, *solid);
    rcFilterWalkableLowHeightSpans(&context, height_, *solid);
    return rcBuildCompactHeightfield(&context, height_, climb_, *solid, open);
  }

  void Pack(rcPolyMesh& polygons, const rcPolyMeshDetail& detail, Tile& tile) const {
    // The default query filter passes over polygons without flags.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    params.walkableHeight = settings_.agentHeight;
    params.walkableRadius = settings_.agentRadius;
    // Detour compares heights with this when it links the edges of neighbouring tiles; a step of
    // 0.45 m gives 0.9 m.
    params.walkableClimb = 2.0f * settings_.stepHeight;
    params.tileX = tile.x;
    params.tileY = tile.z;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = kCellSize;
    params.ch = kCellHeight;
    params.buildBvTree = true;
    dtCreateNavMeshData(&params, &tile.data, &tile.size);
  }

  const NavMesh& settings_;
  Bounds area_;
  // In cells.
  int height_;
  int climb_;
  int radius_;
  int border_;
};

Bounds AreaToCover(const NavMesh& settings, const std::vector<Vec3>& corners) {
  Bounds area;
  for (const Vec3& corner : corners) area.Include(corner);
  if (area.empty()) return {kZero, kZero};
  area.min.y -= 1.0f;
  area.max.y += settings.agentHeight + 1.0f;
  if (settings.area.empty()) return area;
  for (int axis = 0; axis < 3; ++axis) {
    area.min[axis] = std::max(area.min[axis], settings.area.min[axis]);
    // Where the colliders end at 10 and the chosen area starts at 12, both bounds become 12, so
    // the size is 0 and not negative.
    area.max[axis] = Clamp(area.max[axis], area.min[axis], settings.area.max[axis]);
  }
  return area;
}

std::vector<Tile> SortIntoTiles(const std::vector<Vec3>& corners, const Bounds& area,
                                float border) {
  const int columns = std::max(CeilToInt(area.size().x / kTileSize), 1);
  const int rows = std::max(CeilToInt(area.size().z / kTileSize), 1);
  std::vector<Tile> tiles;
  tiles.reserve(static_cast<std::size_t>(columns) * rows);
  for (int i = 0; i < columns * rows; ++i) tiles.push_back({i % columns, i / columns});

  for (auto triangle = corners.begin(); triangle != corners.end(); triangle += 3) {
    Bounds box;
    for (int i = 0; i < 3; ++i) box.Include(triangle[i] - area.min);
    // A triangle from 15 to 15.5 m with a border of 1.25 m spans 13.75 to 16.75 m and so goes to
    // tiles 0 and 1. Without the border, walls just across the edge would be missed when the
    // ground is eroded.
    const Vec3 low = (box.min - border) / kTileSize;
    const Vec3 high = (box.max + border) / kTileSize;
    for (int z = std::max(FloorToInt(low.z), 0); z <= std::min(FloorToInt(high.z), rows - 1); ++z) {
      for (int x = std::max(FloorToInt(low.x), 0); x <= std::min(FloorToInt(high.x), columns - 1);
           ++x) {
        std::vector<Vec3>& inTile = tiles[z * columns + x].corners;
        inTile.insert(inTile.end(), triangle, triangle + 3);
      }
    }
  }
  return tiles;
}

/// Builds the tiles that the pool lacks, and takes the others from it.
TileCounts MakeInParallel(const TileMaker& maker, std::vector<Tile>& tiles, const TilePool& known) {
  // Points into `tiles`, which must not grow or shrink until the threads are done.
  std::vector<Tile*> pending;
  int taken = 0;
  for (Tile& tile : tiles) {
    if (tile.corners.empty()) continue;
    tile.fingerprint = maker.Fingerprint(tile);
    const auto found = known.find(tile.fingerprint);
    if (found == known.end()) {
      pending.push_back(&tile);
      continue;
    }
    ++taken;
    const std::vector<unsigned char>& packed = found->second;
    // Known to have no ground: it counts as taken, but there is nothing to load.
    if (packed.empty()) continue;
    tile.size = static_cast<int>(packed.size());
    // From Detour's allocator, because the mesh frees it with `dtFree`.
    tile.data = static_cast<unsigned char*>(dtAlloc(packed.size(), DT_ALLOC_PERM));
    std::ranges::copy(packed, tile.data);
  }

  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i = next++; i < pending.size(); i = next++) maker.Make(*pending[i]);
  };
  // `hardware_concurrency` may be 0; then no helper starts and the caller works alone. With 8
  // cores and 3 tiles, 2 helpers start. They are declared after the counter and the list they use,
  // so on return they are joined before those are destroyed.
  const std::size_t threads =
      std::min<std::size_t>(std::thread::hardware_concurrency(), pending.size());
  std::vector<std::jthread> helpers;
  for (std::size_t i = 1; i < threads; ++i) helpers.emplace_back(work);
  work();
  return {.built = static_cast<int>(pending.size()), .taken = taken};
}

}  // namespace

std::unique_ptr<dtNavMesh> BuildTiles(const NavMesh& settings, const std::vector<Vec3>& corners,
                                      const TilePool& known, TilePool* used, TileCounts* counts) {
  const Bounds area = AreaToCover(settings, corners);
  const TileMaker maker(settings, area);
  std::vector<Tile> tiles = SortIntoTiles(corners, area, maker.border());
  const TileCounts made = MakeInParallel(maker, tiles, known);
  if (counts) *counts = made;
  // Has to come before `addTile`, which writes links into the data, and before the erasure, so
  // that tiles without ground are kept as empty entries and not built again.
  if (used) {
    for (const Tile& tile : tiles) {
      if (!tile.corners.empty()) (*used)[tile.fingerprint].assign(tile.data, tile.data + tile.size);
    }
  }
  std::erase_if(tiles, [](const Tile& tile) { return !tile.data; });

  // 100 tiles need 7 bits, for 128 slots, which leaves 15 bits or 32768 polygons a tile.
  const int tileBits = std::min(static_cast<int>(std::bit_width(tiles.size())), kMostTileBits);
  dtNavMeshParams params{};
  rcVcopy(params.orig, &area.min.x);
  params.tileWidth = kTileSize;
  params.tileHeight = kTileSize;
  params.maxTiles = 1 << tileBits;
  params.maxPolys = 1 << (kReferenceBits - tileBits);
  auto mesh = std::make_unique<dtNavMesh>();
  mesh->init(&params);
  for (const Tile& tile : tiles) {
    if (dtStatusSucceed(mesh->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr)))
      continue;
    // A refused tile still belongs to us; the mesh frees those it accepted.
    dtFree(tile.data);
    log::Error("The navigation mesh has no room for its tile {}, {}", tile.x, tile.z);
  }
  return mesh;
}

}  // namespace engine::navigation
