#pragma once

#include <deque>
#include <optional>

#include "bake/kit/Mesh.h"

namespace bake {

enum class Shading {
  Lit,    ///< Sun, ambient and local lights.
  Baked,  ///< Twice the vertex colour (and twice the lightmap) is the light; local lights add.
  Unlit,
  Additive,
  Water,
};
enum class Alpha { Opaque, Mask, Blend };
enum class Collider { None, Box, Mesh };

struct Material {
  bool operator==(const Material&) const = default;

  std::string texture;  ///< A resource path such as "Textures/Planks"; empty for none.
  Color color;
  Shading shading = Shading::Lit;
  Alpha alpha = Alpha::Opaque;
  bool doubleSided = false;
  Color emissive = colors::kBlack;
  std::string lightmap;  ///< A resource path, laid out by `Vertex::lightUv`.
  std::string name;      ///< As the file names it; the texture's path when empty.
};

struct Surface {
  Mesh mesh;
  Material material;
};

/// The end of a `Node::lod` range for what is drawn however far off it is, short of the fog.
inline constexpr float kEndlessDistance = 2000.0f;

/// A part, a bone, or (with no surfaces) a marker. The game makes an object of each.
struct Node {
  /// Meshes of one material are merged into one draw call. Rigid meshes are in this node's space;
  /// skinned ones are in the model's, on a node at the origin.
  Node& Add(const Mesh& mesh, const Material& material = {});

  std::string name;
  std::string parent;  ///< Empty at the top.
  Vec3 position;       ///< Relative to the parent, as are rotation and scale.
  Quat rotation = kNoRotation;
  Vec3 scale = kOne;
  std::vector<Surface> surfaces;

  std::optional<Vec2> lod;  ///< Drawn only between these distances from the camera.
  Collider collider = Collider::None;
  bool hidden = false;  ///< Never drawn: a collision shape.
  std::optional<int> layer;
  std::string tag;
};

/// Local poses over time, blended linearly.
struct Animation {
  template <class T>
  struct Key {
    float time;
    T value;
  };
  struct Track {
    std::string node;
    std::vector<Key<Vec3>> positions;
    std::vector<Key<Quat>> rotations;
    std::vector<Key<Vec3>> scales;
  };

  /// The node's track, added on first use.
  Track& On(const std::string& node);

  std::string name;
  bool loop = false;
  std::deque<Track> tracks;
};

/// What one glTF file holds, in engine space. References to its nodes stay valid as it grows.
struct Model {
  /// The parent must have been added already.
  Node& AddNode(std::string name, Vec3 position = kZero, std::string parent = {});
  Animation& AddAnimation(std::string name, bool loop = false);

  /// Both throw when there is no such node.
  Node& Find(const std::string& name) { return nodes[IndexOf(name)]; }
  int IndexOf(const std::string& name) const;
  /// From the node's space to the model's.
  Mat4 ToModel(const Node& node) const;

  /// Darkens vertex colours where the model shades itself within `distance` metres, or is shaded by
  /// the ground at y = 0. Distant forms are shaded only by themselves.
  Model& BakeOcclusion(float distance, float strength = 0.7f, bool onGround = true);

  /// Writes `path`.glb.
  void Save(const std::string& path) const;

  std::deque<Node> nodes;
  std::vector<std::string> joints;
  std::deque<Animation> animations;
};

}  // namespace bake
