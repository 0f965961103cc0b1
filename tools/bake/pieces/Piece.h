#pragma once

#include "bake/kit/Kit.h"
#include "bake/pieces/Finishes.h"

namespace bake {

/// A light that is baked in wherever the lamps are on.
struct Lamp {
  Vec3 position;
  Color color = Color::Hex(0xFFB866);
  float range = 12.0f;
  float intensity = 1.0f;
  Vec3 direction = kZero;  ///< Set for a floodlight, which lights about 100 degrees.
  float halo = 1.2f;       ///< The width of the glow around it; 0 for none.
};

/// A thing to put in a place, or to save as a prop: what is seen from near and far, what is solid,
/// and its lamps and markers. Pieces face +z and stand on y = 0.
struct Piece {
  enum class Form { Always, Near, Far };
  struct Part {
    Mesh mesh;
    Finish finish;
    Form form = Form::Always;
  };
  struct Obstacle {
    Mesh mesh;
    std::string_view tag;  ///< Empty for a fence.
  };
  struct Marker {
    std::string name;
    Vec3 position;
    float yaw;
  };

  /// Seen at any distance.
  Piece& Add(const Mesh& mesh, const Finish& finish) { return Add(mesh, finish, Form::Always); }
  /// Seen only from near by, and what stands in for that from further off.
  Piece& Near(const Mesh& mesh, const Finish& finish) { return Add(mesh, finish, Form::Near); }
  Piece& Far(const Mesh& mesh, const Finish& finish) { return Add(mesh, finish, Form::Far); }
  Piece& Add(Mesh mesh, const Finish& finish, Form form);
  /// Seen, and solid in the same shape.
  Piece& Solid(const Mesh& mesh, const Finish& finish);
  /// Unseen; stops people, shots and sight.
  Piece& Block(const Mesh& mesh, const Finish& finish);
  /// Unseen; stops only people.
  Piece& Fence(const Mesh& mesh);
  Piece& Light(const Lamp& lamp);
  /// An empty node that the game can find by name.
  Piece& Mark(std::string name, Vec3 position, float yaw = 0.0f);
  Piece& Put(Piece other, Vec3 position = kZero, float yaw = 0.0f, float scale = 1.0f);

  Piece& Transform(Vec3 position, Quat rotation, Vec3 scale = kOne);
  Piece& Tint(Color color);
  /// Makes all of it a detail, which is not drawn from afar.
  Piece& NearOnly();

  /// Adds the near form to a node.
  void AddTo(Node& node) const;
  /// Adds a node with the near form and, if the piece has a far form, a child "...Far" with that,
  /// which stands in for it from `kStandInDistance` metres on.
  Node& AddTo(Model& model, const std::string& name, Vec3 position = kZero,
              const std::string& parent = {}) const;
  /// The near form on a node "Body", its stand-in, and the markers.
  Model ToModel() const;

  /// Where a saved piece's far form takes over; a shade closer than a place's details give way, as
  /// a prop stands alone.
  static constexpr float kStandInDistance = 30.0f;

  std::vector<Part> parts;
  std::vector<Obstacle> obstacles;
  std::vector<Lamp> lamps;
  std::vector<Marker> markers;
};

/// A box that stands on y = 0.
Mesh Slab(Vec3 size, float bevel = 0.0f);
/// Without the faces that look straight down.
Mesh Bottomless(Mesh mesh);
/// A card on a wall that faces +z.
Mesh Panel(Vec2 size, Vec3 centre);
/// A card with a sign on it, which faces along `yaw`.
Mesh Decal(Sign sign, Vec2 size, Vec3 position, float yaw = 0.0f);

}  // namespace bake
