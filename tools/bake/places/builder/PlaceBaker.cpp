/*
 * Turns a Place and an Air into a lit model, its lightmaps and a JSON file. The constructor copies
 * the placed pieces and adapts them to whether the lamps are on; Bake then lights that copy,
 * merges it into named nodes and saves. Lighting comes before merging, because the nodes receive
 * the shaded meshes. Nodes are found by name through NodeNamed, so parts that give the same name
 * end up together. The Place itself is never changed, and can be baked again under another Air.
 */
#include <fmt/core.h>

#include <map>

#include "bake/places/builder/Place.h"
#include "bake/places/builder/WallLightmap.h"
#include "engine/storage/Json.h"
#include "foundation/Layers.h"

namespace bake {
namespace {

using Form = Piece::Form;

constexpr float kGroundChunk = 32.0f;
/// The ground stays solid at least this far past the terrain's limit.
constexpr float kSolidMargin = 3.0f;
/// The average of every grain texture, which the ground's material makes up for.
constexpr float kGrainGrey = 0.66f;
constexpr Color kUnlitBulb = Color::Hex(0x4C5458);

Value ToValue(Vec3 v) { return Value::List({v.x, v.y, v.z}); }
Value ToValue(Color color) { return ToValue(ToVector(color)); }

// LightPieces and AddPart both ask this, and must get the same answer: a part given the walls'
// lightmap as its material must also have been lit into it.
bool WantsLightmap(const Piece::Part& part) {
  return part.form == Form::Always && part.finish.opacity >= 1.0f &&
         part.finish.texture != finish::kBark.texture;
}

void ForEachTriangle(const Mesh& mesh, const std::function<void(const Mesh&, Vec3 centre)>& use) {
  // The vertex count must be a multiple of three, or the iterator would step past the end.
  for (auto v = mesh.vertices.begin(); v != mesh.vertices.end(); v += 3) {
    use(Mesh{{v, v + 3}}, (v[0].position + v[1].position + v[2].position) / 3.0f);
  }
}

}  // namespace

/// Lights a copy of a place, and merges it into the nodes of a model.
class PlaceBaker {
 public:
  PlaceBaker(const Place& place, std::string path, const Air& air)
      : place_(place), path_(std::move(path)), air_(air), placed_(place.placed_) {
    for (Place::Placed& item : placed_) {
      // With the lamps on, pieces stay as they are and their lamps are gathered. With them off,
      // lamps_ stays empty, burning parts are removed, and glowing ones are painted as dull steel.
      // This happens before any tracing, so a removed flame casts no shadow.
      if (air.lampsOn) {
        std::ranges::copy(item.piece.lamps, std::back_inserter(lamps_));
        continue;
      }
      std::erase_if(item.piece.parts, [](const Piece::Part& part) { return part.finish.burns; });
      for (Piece::Part& part : item.piece.parts) {
        if (!part.finish.glows) continue;
        part.mesh.Paint([](const Vertex&) { return kUnlitBulb; });
        // The steel finish replaces the glowing one, so the part is now lit and shaded like its
        // surroundings.
        part.finish = finish::kSteel;
      }
    }
  }

  void Bake() {
    // Two tracers are built: one sees near forms, the other far forms, and both see the parts that
    // are always there.
    const Lighting lighting = LightingFor(Form::Near);
    LightPieces(lighting, LightingFor(Form::Far));
    // Made first, because AddToChunk names it as the parent of its nodes.
    NodeNamed("Scenery", {});
    if (place_.terrain_) AddGround(lighting);
    for (const Place::Placed& item : placed_) AddPiece(item);
    AddWater();
    model_.Save(path_);
    SaveAir();
  }

 private:
  /// Each form is shaded by its own kind, since the two overlap.
  Lighting LightingFor(Form form) const {
    Tracer tracer;
    for (const Terrain::Patch& patch : place_.patches_) tracer.Add(patch.mesh);
    for (const Place::Placed& item : placed_) {
      for (const Piece::Part& part : item.piece.parts) {
        const bool present = part.form == form || part.form == Form::Always;
        // Opacity goes along with the mesh, so that leaves can let part of the light through.
        if (present && item.castsShadow) tracer.Add(part.mesh, part.finish.opacity);
      }
    }
    return {air_, lamps_, std::move(tracer), place_.terrain_ ? &*place_.terrain_ : nullptr};
  }

  void LightPieces(const Lighting& near, const Lighting& far) {
    // These point into placed_, so no piece or part may be added or removed until the lighting is
    // done.
    std::vector<Piece::Part*> walls;
    std::vector<Piece::Part*> others;
    for (Place::Placed& item : placed_) {
      for (Piece::Part& part : item.piece.parts) {
        // Glowing parts are left out, and keep their own colours.
        if (!part.finish.glows) (WantsLightmap(part) ? walls : others).push_back(&part);
      }
    }
    LightWalls(walls, near, place_.wallTexelSize).Save(path_ + "Walls");
    // Each task shades a different mesh, and the lightings are only read, so the tasks can run
    // side by side.
    ParallelFor(static_cast<int>(others.size()), [&](int i) {
      (others[i]->form == Form::Far ? far : near).Shade(others[i]->mesh, others[i]->finish);
    });
  }

  // Finds a node or makes it. Position and parent count only on the first call for a name; later
  // calls get the existing node unchanged. The map keeps plain pointers, so nodes must stay where
  // they are in memory while the model grows.
  Node& NodeNamed(const std::string& name, const std::string& parent, Vec3 position = kZero) {
    Node*& node = nodes_[name];
    if (!node) node = &model_.AddNode(name, position, parent);
    return *node;
  }

  /// Adds a mesh to the square of scenery around `point`.
  void AddToChunk(const char* kind, float size, Vec2 range, Vec3 point, Mesh mesh,
                  const Material& material) {
    // Floor, and not a cast, keeps the squares even across zero: with a size of 16, x = -5 falls
    // in cell -1, whose centre is -8. A cast would put it in cell 0.
    const glm::ivec2 cell(glm::floor(OnMap(point) / size));
    const Vec3 centre = place_.At((Vec2(cell) + 0.5f) * size);
    Node& node = NodeNamed(fmt::format("{} {} {}", kind, cell.x, cell.y), "Scenery", centre);
    node.lod = range;
    // The node stands at the centre of its square, so the mesh is shifted back by as much to stay
    // in place.
    node.Add(mesh.Move(-centre), material);
  }

  // Gathers collision meshes into one hidden node for each parent and tag. An empty tag means a
  // fence, which goes on the barrier layer; other tags go on the world layer. Using the parent's
  // name in the node's name keeps the colliders of a named piece apart from the rest, so they can
  // be hidden with it.
  void AddObstacle(const Mesh& mesh, std::string_view tag, const std::string& parent) {
    const std::string kind = tag.empty() ? "Fences" : fmt::format("Solid{}", tag);
    Node& node = NodeNamed(parent + kind, parent);
    node.collider = Collider::Mesh;
    node.hidden = true;
    node.layer = tag.empty() ? game::layers::kBarrier : game::layers::kWorld;
    node.tag = tag;
    Mesh bare = mesh;
    // Collision needs positions alone, so the remaining vertex data is reset.
    for (Vertex& vertex : bare.vertices) vertex = {vertex.position, kUp};
    node.Add(bare);
  }

  void AddGround(const Lighting& lighting) {
    // The lightmap holds the colours, but a torch or a muzzle flash sees only the material's.
    const Terrain& terrain = place_.terrain();
    // Shrinking by the full texture width leaves a single pixel, the average colour.
    const Color average = terrain.colors().Reduced(Terrain::kTexels).At(0, 0);
    const Vec3 tint = glm::clamp(ToVector(average) * 1.3f, 0.4f, 1.0f);
    // Cancels the tint and the grain, so that the lightmap's colours come through. A tint of 0.5
    // gives 1 / (0.5 * 4 * 0.66) = 0.76. The lower clamp of 0.4 on the tint keeps this from
    // growing without limit on dark ground.
    const Color restore = ToColor(1.0f / (tint * 4.0f * kGrainGrey));
    lighting.LightGround().SaveJpeg(path_ + "Ground");

    for (const Terrain::Patch& patch : place_.patches_) {
      const Material material{.texture = fmt::format("Textures/Ground/{}", patch.ground.grain),
                              .color = ToColor(tint),
                              .shading = Shading::Baked,
                              .lightmap = path_ + "Ground"};
      ForEachTriangle(Mesh(patch.mesh).Tint(restore), [&](const Mesh& triangle, Vec3 centre) {
        // Ground is drawn 8 m past the end of the fog, a quarter of its chunk size: to 118 m when
        // the fog ends at 110.
        AddToChunk("Ground", kGroundChunk, {0.0f, air_.fogEnd + kGroundChunk * 0.25f}, centre,
                   triangle, material);
        // A corner is at most two thirds of the longest side away from the centre, so 0.75 of the
        // diagonal covers the whole triangle. One that reaches into the margin with just a corner
        // therefore stays solid.
        const float reach = Length(OnMap(triangle.bounds().size())) * 0.75f;
        if (terrain.Beyond(OnMap(centre)) < kSolidMargin + reach)
          AddObstacle(triangle, patch.ground.tag, {});
      });
    }
  }

  // Picks a node for a part. Named pieces go into their own node, without far forms or a distance
  // range. Near and far parts go by the position of their piece, so both land in the same square
  // and swap at the same distance. The rest are split by triangle, so that a long wall spreads
  // over the squares it crosses.
  void AddPart(const Piece::Part& part, const Place::Placed& item) {
    Material material = part.finish.material();
    if (!part.finish.glows) material.shading = Shading::Baked;
    if (WantsLightmap(part)) material.lightmap = path_ + "Walls";
    const float size = place_.chunkSize;
    if (!item.node.empty()) {
      if (part.form != Form::Far) NodeNamed(item.node, {}).Add(part.mesh, material);
    } else if (part.form == Form::Near) {
      AddToChunk("Near", size, {0.0f, place_.detailDistance}, item.position, part.mesh, material);
    } else if (part.form == Form::Far) {
      // Far forms stop half a chunk before the fog ends. With a chunk of 16 and fog ending at 110,
      // they show from 34 to 102 m.
      AddToChunk("Far", size, {place_.detailDistance, air_.fogEnd - size * 0.5f}, item.position,
                 part.mesh, material);
    } else {
      ForEachTriangle(part.mesh, [&](const Mesh& triangle, Vec3 centre) {
        AddToChunk("Main", size * 2.0f, {0.0f, air_.fogEnd}, centre, triangle, material);
      });
    }
  }

  void AddPiece(const Place::Placed& item) {
    // Made before the parts and obstacles, so that it exists as the parent of the colliders even
    // when the piece has no visible part.
    if (!item.node.empty()) NodeNamed(item.node, {});
    for (const Piece::Part& part : item.piece.parts) AddPart(part, item);
    for (const Piece::Obstacle& obstacle : item.piece.obstacles)
      AddObstacle(obstacle.mesh, obstacle.tag, item.node);
    for (const Piece::Marker& marker : item.piece.markers) {
      // Markers skip NodeNamed, so two with the same name become two nodes.
      model_.AddNode(marker.name, marker.position).rotation = Euler(0.0f, marker.yaw, 0.0f);
    }
  }

  // Pools share one node and one collider, each adding its mesh with its own colour.
  void AddWater() {
    for (const Place::Pool& pool : place_.pools_) {
      Node& node = NodeNamed("Water", {});
      node.Add(pool.mesh,
               {.texture = "Textures/Water", .color = pool.color, .shading = Shading::Water});
      node.collider = Collider::Mesh;
      node.layer = game::layers::kWater;
      node.tag = "Water";
    }
  }

  // Writes the same air and lamps that the bake used, so that moving things can be lit to match.
  // The list of lamps is empty when the air has them off.
  void SaveAir() const {
    Value lamps = Value::List();
    for (const Lamp& lamp : lamps_) {
      lamps.Append(Value::Dictionary({{"position", ToValue(lamp.position)},
                                      {"direction", ToValue(lamp.direction)},
                                      {"color", ToValue(lamp.color)},
                                      {"range", lamp.range},
                                      {"intensity", lamp.intensity},
                                      {"halo", lamp.halo}}));
    }
    WriteFile(path_ + ".json",
              json::Write(Value::Dictionary({{"sky", air_.sky},
                                             {"toSun", ToValue(air_.ToSun())},
                                             {"sun", ToValue(air_.sun)},
                                             {"skyLight", ToValue(air_.skyLight)},
                                             {"groundLight", ToValue(air_.groundLight)},
                                             {"fog", ToValue(air_.fog)},
                                             {"fogStart", air_.fogStart},
                                             {"fogEnd", air_.fogEnd},
                                             {"lamps", lamps}})));
  }

  // Held by reference, so the place must outlive the baker. Place::Bake makes sure of it by using
  // a temporary baker within one statement.
  const Place& place_;
  std::string path_;
  Air air_;
  std::vector<Place::Placed> placed_;
  std::vector<Lamp> lamps_;
  Model model_;
  std::map<std::string, Node*> nodes_;
};

void Place::Bake(const std::string& path, const Air& air) const {
  PlaceBaker(*this, path, air).Bake();
}

}  // namespace bake
