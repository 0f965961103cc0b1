#pragma once

#include <array>
#include <vector>

#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/View.h"

namespace engine {

class MeshRenderer;

std::array<std::uint8_t, 4> ToBytes(Color color);

/// Everything that one view draws, gathered from the renderers.
class DrawList {
 public:
  /// The order of drawing. Solid things go from near to far, the rest from far to near.
  enum class Stage { Solid, Cutout, Water, Marks, Blended, OnTop };

  /// One section of a mesh, or a run of sprite triangles.
  struct Item {
    Stage stage = Stage::Solid;
    float distance = 0.0f;
    const MeshRenderer* renderer = nullptr;  ///< Null for sprites.
    const Material* material = nullptr;
    Mesh::Section section;  ///< For sprites, in `spriteVertices`.
    Bounds bounds;
    const Texture* spriteTexture = nullptr;
    bool additiveSprite = false;
  };
  struct Corner {
    Vec3 position;
    Vec2 uv;
    Color color;
  };

  explicit DrawList(const View& seenFrom) : view(seenFrom), lighting(view) {}

  /// Asks every renderer on the view's layers, and puts the items in order.
  void Gather();

  /// What of a mesh to take: all of it, only what the view sees, or only its sun shadow.
  enum class Take { All, Seen, Shadow };
  void AddMesh(const MeshRenderer& renderer, const Bounds& bounds, Take take = Take::All);
  /// Starts a run of sprites, which is sorted as one thing at `center`. An empty texture is a
  /// soft spot.
  void BeginSprites(const Texture& texture, Shading shading, Vec3 center,
                    Stage stage = Stage::Blended);
  /// The corners go round the edge.
  void AddQuad(const std::array<Corner, 4>& corners);
  /// `right` and `up` are half its sides; `part` is the area of the texture, from its top left.
  void AddSprite(Vec3 center, Vec3 right, Vec3 up, Color color, Rect part = {{0, 0}, {1, 1}});

  View view;
  Lighting lighting;
  std::vector<Item> items;
  std::vector<Vertex> spriteVertices;

  /// Lit, solid sections within this distance are noted as casters, whether in view or not.
  float shadowReach = 0.0f;
  std::vector<Item> casters;

 private:
  Color spriteLight_;
};

}  // namespace engine
