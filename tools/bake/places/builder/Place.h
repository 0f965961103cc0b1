#pragma once

#include <optional>

#include "bake/pieces/Piece.h"
#include "bake/places/air/Air.h"
#include "bake/places/builder/Terrain.h"

namespace bake {

/// How to strew pieces over the land.
struct Scattering {
  std::vector<Piece> pieces;
  float spacing = 6.0f;    ///< The usual distance from one to the next.
  float clearance = 1.0f;  ///< Kept from roads, buildings and whatever else is claimed; up to 8.
  float claim = 0.0f;      ///< The radius that each keeps later ones out of.
  Vec2 scale{0.8f, 1.25f};
  float maxSlope = 40.0f;
  float variety = 0.12f;  ///< How much their colours differ.
  /// The chance of one at each point, from 0 to 1; 1 when empty.
  std::function<float(Vec2)> density;
};

/// The layout of a level's scenery. `Bake` turns it into a lit model, once for each time of day.
class Place {
 public:
  /// With no terrain, the ground is y = 0 and the pieces must bring their own floors.
  Place() = default;
  explicit Place(Terrain terrain);

  const Terrain& terrain() const { return terrain_.value(); }
  Vec3 At(Vec2 point) const { return terrain_ ? terrain_->At(point) : AtHeight(point, 0.0f); }

  /// Stands a piece on the ground, and keeps scattered things off it.
  Place& Put(Piece piece, Vec2 point, float yaw = 0.0f, float scale = 1.0f);
  /// The same, tilted to the slope.
  Place& Lay(Piece piece, Vec2 point, float yaw = 0.0f);
  Place& PutAt(Piece piece, Vec3 position, float yaw = 0.0f, float scale = 1.0f);
  /// A piece with a node of its own, which the game can hide together with its colliders. It casts
  /// no baked shadow. Pieces given one name share the node.
  Place& PutApart(const std::string& name, Piece piece, Vec3 position, float yaw = 0.0f);
  /// The same, for scenery that stays but whose look the game changes: it casts its baked shadow.
  Place& PutInNode(const std::string& name, Piece piece, Vec3 position, float yaw = 0.0f);
  /// A wall or fence along a path and over its slopes, in sections of at most `longest` metres.
  /// `section` makes one of a given length, along x.
  Place& Run(const Path& path, float longest, const std::function<Piece(float)>& section);
  /// An unseen fence, which stops people but not shots. Repeat the first point to close it.
  Place& Fence(const Path& path, float height = 8.0f);
  /// Keeps scattered things out.
  Place& Claim(const Area& area);
  Place& Scatter(const Scattering& how);
  /// A level sheet of water; shots splash on it, and people pass through.
  Place& Water(Vec2 centre, Vec2 size, float level, Color color);
  Place& Mark(std::string name, Vec2 point, float yaw = 0.0f);

  /// Writes `path`.glb, its lightmaps, and `path`.json with the air and the lamps.
  void Bake(const std::string& path, const Air& air) const;

  /// Near forms give way to far ones in squares this wide, at this distance from their centres.
  float chunkSize = 16.0f;
  float detailDistance = 34.0f;
  /// Metres to a texel of the walls' lightmap.
  float wallTexelSize = 0.25f;

 private:
  struct Placed {
    Piece piece;
    Vec3 position;
    std::string node;  ///< Empty for what is merged into chunks.
    bool castsShadow = true;
  };
  struct Pool {
    Mesh mesh;
    Color color;
  };
  friend class PlaceBaker;

  void Keep(Piece piece, Vec3 position, Quat rotation, float scale);
  void ClaimFootprint(const Piece& piece, Vec3 position, float yaw, float scale);
  void ClaimAround(const Area& area, Vec2 centre, float reach);
  float Clearance(Vec2 point) const;

  std::optional<Terrain> terrain_;
  std::vector<Terrain::Patch> patches_;
  std::vector<Placed> placed_;
  std::vector<Pool> pools_;
  std::vector<float> clearances_;  ///< For each square metre, the distance to anything claimed.
  int side_ = 0;                   ///< Of that grid.
  int scatterings_ = 0;
};

}  // namespace bake
