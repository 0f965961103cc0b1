#pragma once

#include "bake/kit/Tracer.h"
#include "bake/pieces/Piece.h"
#include "bake/places/air/Air.h"
#include "bake/places/builder/Terrain.h"

namespace bake {

/// Works out the light at points of a place, as red, green and blue where 1 shows a surface in its
/// own colour. Baked light is stored at half strength, which leaves room for brighter.
class Lighting {
 public:
  /// The grey that leaves a lightmap or a baked vertex colour without effect.
  static constexpr float kNeutral = 0.5f;

  /// `terrain` may be null.
  Lighting(const Air& air, std::vector<Lamp> lamps, Tracer tracer, const Terrain* terrain);

  /// `wrap`, from 0 to 1, carries light round to the far side, as through leaves.
  Vec3 At(Vec3 point, Vec3 normal, float wrap = 0.0f, float spin = 0.0f) const;
  /// Multiplies the vertex colours by their light.
  void Shade(Mesh& mesh, const Finish& finish) const;
  /// The terrain's colours under this light.
  Image LightGround() const;

 private:
  Vec3 Ambient(Vec3 normal, float openness) const;
  Vec3 Sun(Vec3 point, Vec3 normal, float wrap, bool dappled) const;
  Vec3 Lamps(Vec3 point, Vec3 normal, float wrap) const;

  Air air_;
  Vec3 toSun_;
  std::vector<Lamp> lamps_;
  Tracer tracer_;
  const Terrain* terrain_;
};

inline Vec3 ToVector(Color color) { return {color.r, color.g, color.b}; }
inline Color ToColor(Vec3 light) { return {light.x, light.y, light.z}; }

}  // namespace bake
