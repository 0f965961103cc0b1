#pragma once

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/navigation/NavMesh.h"

namespace engine::navigation {

/// A point on the mesh.
struct Spot {
  dtPolyRef polygon = 0;
  Vec3 position = kZero;
};

/// A built mesh, the searches over it, and the crowd that walks it.
class Surface {
 public:
  explicit Surface(const NavMesh& settings);

  const LayerMask groundLayers;

  /// Whether every tile of the mesh was read from the scene's baked file.
  bool baked() const { return baked_; }

  std::optional<Spot> Nearest(Vec3 point, Vec3 reach) const;
  /// The nearest spot within a few metres. Recent answers are remembered, because every enemy
  /// asks for the same target.
  std::optional<Spot> Snap(Vec3 point);
  bool Connected(dtPolyRef a, dtPolyRef b) const { return islands_.at(a) == islands_.at(b); }

  /// The polygons to cross. When there is no way, they end as near to `to` as one can get.
  std::vector<dtPolyRef> Corridor(const Spot& from, const Spot& to) const;
  std::vector<Vec3> Corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> corridor) const;
  Vec3 NearestOnPolygon(dtPolyRef polygon, Vec3 point) const;
  std::vector<Vec3> Triangles() const;

  dtCrowd& crowd() { return crowd_; }
  dtNavMeshQuery& query() { return query_; }
  const dtQueryFilter& filter() const { return filter_; }

 private:
  struct Snapped {
    Vec3 point{kInfinity};
    std::optional<Spot> spot;
  };

  std::unique_ptr<dtNavMesh> Make(const NavMesh& settings);
  void FindIslands();
  void Flood(dtPolyRef seed);

  bool baked_ = false;
  std::unique_ptr<dtNavMesh> mesh_;
  dtNavMeshQuery query_;
  dtQueryFilter filter_;
  dtCrowd crowd_;
  /// For each polygon, the first one of those that can be walked to from it.
  std::unordered_map<dtPolyRef, dtPolyRef> islands_;
  std::array<Snapped, 128> snapped_;
};

}  // namespace engine::navigation
