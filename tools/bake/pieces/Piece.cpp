/*
 * Collects the meshes, obstacles, lamps and markers of a piece, moves them together and writes the
 * visible parts to model nodes. Texture coordinates are settled in Add, from where the mesh is at
 * that time. Calls that change the whole piece, such as Tint or Transform, affect what has been
 * added so far, so their order matters.
 */
#include "bake/pieces/Piece.h"

namespace bake {
namespace {

/// Turns the grain along posts and beams, which would otherwise be striped with boards.
void FollowGrain(Mesh& mesh, float tileSize) {
  constexpr float kWidestTimber = 0.5f;
  // Expects three vertices of its own for every triangle.
  for (auto face = mesh.vertices.begin(); face != mesh.vertices.end(); face += 3) {
    std::array edges{face[1].position - face[0].position, face[2].position - face[1].position,
                     face[0].position - face[2].position};
    std::ranges::sort(edges, {}, [](Vec3 edge) { return SqrLength(edge); });
    // Leaves wide faces alone. A post face of 0.2 by 3 passes, as 0.2 is below both 0.5 and 1.2; a
    // panel of 1 by 2 does not.
    if (Length(edges[0]) > std::min(kWidestTimber, Length(edges[1]) * 0.4f)) continue;
    // The longest edge is the diagonal, so the middle one runs along the timber. Its sign is fixed
    // by a lopsided direction, so that the two triangles of a face agree although their edges run
    // opposite ways.
    const Vec3 along = Normalized(edges[1]) * engine::Sign(Dot(edges[1], {0.3f, 1.0f, 0.55f}));
    const Vec3 across = Cross(face->normal, along);
    for (auto v = face; v != face + 3; ++v)
      v->uv = Vec2(Dot(v->position, along), Dot(v->position, across)) / tileSize;
  }
}

}  // namespace

Piece& Piece::Add(Mesh mesh, const Finish& finish, Form form) {
  if (finish.tileSize > 0.0f) {
    mesh.ProjectUv(finish.tileSize);
    // Compares the texture alone, so planks with another tile size count too.
    if (finish.texture == finish::kPlanks.texture) FollowGrain(mesh, finish.tileSize);
  }
  parts.push_back({std::move(mesh), finish, form});
  return *this;
}

Piece& Piece::Solid(const Mesh& mesh, const Finish& finish) {
  return Add(mesh, finish).Block(mesh, finish);
}

Piece& Piece::Block(const Mesh& mesh, const Finish& finish) {
  obstacles.push_back({mesh, finish.tag});
  return *this;
}

Piece& Piece::Fence(const Mesh& mesh) {
  obstacles.push_back({mesh, {}});
  return *this;
}

Piece& Piece::Light(const Lamp& lamp) {
  lamps.push_back(lamp);
  return *this;
}

Piece& Piece::Mark(std::string name, Vec3 position, float yaw) {
  markers.push_back({std::move(name), position, yaw});
  return *this;
}

Piece& Piece::Put(Piece other, Vec3 position, float yaw, float scale) {
  // `other` is a copy, so the caller's piece stays as it was and can be put down again.
  other.Transform(position, Euler(0.0f, yaw, 0.0f), Vec3(scale));
  std::ranges::move(other.parts, std::back_inserter(parts));
  std::ranges::move(other.obstacles, std::back_inserter(obstacles));
  std::ranges::move(other.lamps, std::back_inserter(lamps));
  std::ranges::move(other.markers, std::back_inserter(markers));
  return *this;
}

Piece& Piece::Transform(Vec3 position, Quat rotation, Vec3 scale) {
  const Mat4 matrix = Compose(position, rotation, scale);
  for (Part& part : parts) part.mesh.Transform(matrix);
  for (Obstacle& obstacle : obstacles) obstacle.mesh.Transform(matrix);
  for (Lamp& lamp : lamps) {
    // Scales, then rotates, then moves, to match the matrix used for the meshes. Range and halo
    // are not scaled.
    lamp.position = position + rotation * (lamp.position * scale);
    lamp.direction = rotation * lamp.direction;
  }
  for (Marker& marker : markers) {
    marker.position = position + rotation * (marker.position * scale);
    marker.yaw += Yaw(rotation * kForward);
  }
  return *this;
}

Piece& Piece::Tint(Color color) {
  for (Part& part : parts) part.mesh.Tint(color);
  return *this;
}

Piece& Piece::NearOnly() {
  std::erase_if(parts, [](const Part& part) { return part.form == Form::Far; });
  for (Part& part : parts) part.form = Form::Near;
  return *this;
}

void Piece::AddTo(Node& node) const {
  for (const Part& part : parts) {
    if (part.form != Form::Far) node.Add(part.mesh, part.finish.material());
  }
}

Node& Piece::AddTo(Model& model, const std::string& name, Vec3 position,
                   const std::string& parent) const {
  Node& node = model.AddNode(name, position, parent);
  AddTo(node);
  // Without a far part there is nothing to switch to, so no lod is set here.
  if (std::ranges::none_of(parts, [](const Part& part) { return part.form == Form::Far; })) {
    return node;
  }
  node.lod = Vec2(0.0f, kStandInDistance);
  // `node` is returned after this second AddNode, so the model must keep earlier nodes in place.
  Node& far = model.AddNode(name + "Far", kZero, name);
  far.lod = Vec2(kStandInDistance, kEndlessDistance);
  for (const Part& part : parts) {
    // Parts of form Always go into both nodes, because the near node gives way as a whole.
    if (part.form != Form::Near) far.Add(part.mesh, part.finish.material());
  }
  return node;
}

Model Piece::ToModel() const {
  Model model;
  // Obstacles and lamps are not written to the model.
  AddTo(model, "Body");
  for (const Marker& marker : markers) {
    model.AddNode(marker.name, marker.position).rotation = Euler(0.0f, marker.yaw, 0.0f);
  }
  return model;
}

Mesh Slab(Vec3 size, float bevel) { return Box(size, bevel).Move(kUp * size.y * 0.5f); }

Mesh Bottomless(Mesh mesh) {
  // Takes off faces within about 18 degrees of straight down, so slightly tilted ones go too.
  return mesh.Remove([](Vec3, Vec3 normal) { return normal.y < -0.95f; });
}

Mesh Panel(Vec2 size, Vec3 centre) { return Card(size).Turn(0.0f, 180.0f, 0.0f).Move(centre); }

Mesh Decal(Sign sign, Vec2 size, Vec3 position, float yaw) {
  return Showing(sign, Card(size)).Turn(0.0f, yaw + 180.0f, 0.0f).Move(position);
}

}  // namespace bake
