/*
 * Builds a model up from named parts and bakes soft shading into its vertex colours. Nodes refer
 * to their parents by name, and `ToModel` follows those names up to the top each time it is asked.
 * `BakeOcclusion` collects the meshes in model space, builds a tracer from them, and only then has
 * `Shade` write colours back to the originals.
 */
#include "bake/kit/Model.h"

#include <stdexcept>

#include "bake/kit/Tracer.h"

namespace bake {
namespace {

constexpr int kOcclusionRays = 32;

// A range of 40 to 2000 marks a distant form. One from 0 to 40, or none at all, marks a near one.
bool IsDistantForm(const Node& node) { return node.lod && node.lod->x > 0.0f; }

void Shade(Mesh& mesh, const Mat4& toModel, const Tracer& tracer, float distance, float strength) {
  // Rays need model space, so a copy is moved there. Only colours go back, and the mesh keeps its
  // own space.
  const Mesh placed = Mesh(mesh).Transform(toModel);
  // Measuring from a little way out keeps corners that are sunk into other parts from going black.
  const float clearance = distance * 0.04f;
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vertex& vertex = placed.vertices[i];
    // The first vertex of this one's triangle: for i = 7 that is 6.
    const Vertex* face = &placed.vertices[i - i % 3];
    const auto openness = [&](Vec3 point) {
      return tracer.Openness(point + vertex.normal * clearance, vertex.normal, distance,
                             kOcclusionRays);
    };
    float open = openness(vertex.position);
    // A vertex this closed in is probably buried in another part, so the middle of its face stands
    // in for it, a little darkened: an openness of 0.9 there counts as 0.63.
    if (open < 0.15f) {
      open = 0.7f * openness((face[0].position + face[1].position + face[2].position) / 3.0f);
    }
    // With a strength of 0.7, an openness of 0.5 leaves 0.65 of the colour.
    mesh.vertices[i].color = vertex.color.Scaled(Lerp(1.0f - strength, 1.0f, open));
  }
}

}  // namespace

Node& Node::Add(const Mesh& mesh, const Material& material) {
  if (mesh.vertices.empty()) return *this;
  // Materials must match in every field, the name included, to share a surface.
  const auto same = std::ranges::find(surfaces, material, &Surface::material);
  if (same == surfaces.end()) {
    surfaces.push_back({mesh, material});
  } else {
    same->mesh.Add(mesh);
  }
  return *this;
}

Animation::Track& Animation::On(const std::string& node) {
  const auto track = std::ranges::find(tracks, node, &Track::node);
  return track != tracks.end() ? *track : tracks.emplace_back(Track{node});
}

Node& Model::AddNode(std::string name, Vec3 position, std::string parent) {
  return nodes.emplace_back(Node{std::move(name), std::move(parent), position});
}

Animation& Model::AddAnimation(std::string name, bool loop) {
  return animations.emplace_back(Animation{std::move(name), loop});
}

int Model::IndexOf(const std::string& name) const {
  const auto node = std::ranges::find(nodes, name, &Node::name);
  if (node == nodes.end()) throw std::runtime_error("no node named " + name);
  return static_cast<int>(node - nodes.begin());
}

Mat4 Model::ToModel(const Node& node) const {
  const Mat4 local = Compose(node.position, node.rotation, node.scale);
  // The parent's matrix goes on the left, so that the node's own pose applies first. A parent name
  // that matches no node throws.
  return node.parent.empty() ? local : ToModel(nodes[IndexOf(node.parent)]) * local;
}

Model& Model::BakeOcclusion(float distance, float strength, bool onGround) {
  // One tracer for both would let a near form darken the distant one that takes its place.
  for (const bool distant : {false, true}) {
    Tracer tracer;
    if (onGround) {
      const float r = 50.0f;
      tracer.Add(Mesh().AddQuad({-r, 0, r}, {r, 0, r}, {r, 0, -r}, {-r, 0, -r}), 0.6f);
    }
    std::vector<std::pair<Mesh*, Mat4>> meshes;
    for (Node& node : nodes) {
      if (node.hidden || IsDistantForm(node) != distant) continue;
      for (Surface& surface : node.surfaces) {
        const Material& material = surface.material;
        // Surfaces skipped here neither cast shade nor receive it.
        if (material.shading != Shading::Lit || material.alpha != Alpha::Opaque) continue;
        meshes.emplace_back(&surface.mesh, ToModel(node));
        tracer.Add(Mesh(surface.mesh).Transform(meshes.back().second));
      }
    }
    tracer.Build();
    for (const auto& [mesh, toModel] : meshes) Shade(*mesh, toModel, tracer, distance, strength);
  }
  return *this;
}

}  // namespace bake
