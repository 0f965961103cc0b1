/*
 * Turns a model file into child objects with renderers and colliders. Load gets the parsed file
 * through a cache that LoadClips uses too; OnAttach makes an object for each node, then adds the
 * components, then links renderers to their simpler forms. It also fills file_ and renderers_, so
 * clips() and FindClip can be used only after it has run.
 */
#include "engine/render/Model.h"

#include <fmt/core.h>

#include <map>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Collider.h"
#include "engine/render/ResourceCache.h"
#include "engine/render/gltf/ModelFile.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

constexpr std::string_view kStandInSuffix = "Far";

ResourceCache<const ModelFile>& Cache() {
  static ResourceCache<const ModelFile> cache;
  return cache;
}

// A standard exception from reading becomes a DamagedFile that names the file and keeps the first
// message.
std::shared_ptr<const ModelFile> Load(std::string_view path) {
  return Cache().Get(path, [path] {
    try {
      return std::make_shared<const ModelFile>(ReadModelFile(std::string(path)));
    } catch (const std::exception& error) {
      const std::string file = resources::Find(path, ".glb").value_or(std::string(path) + ".glb");
      throw DamagedFile(fmt::format(
          "The model {} cannot be loaded ({}); run ./play to build it again", file, error.what()));
    }
  });
}

SharedClip Named(const std::vector<SharedClip>& clips, std::string_view name) {
  const auto found = std::ranges::find(clips, name, &Clip::name);
  return found == clips.end() ? nullptr : *found;
}

MeshRenderer& AddRenderer(Object& object, const ModelFile::Node& node,
                          const std::vector<Object*>& parts) {
  auto& renderer = object.Add<MeshRenderer>(node.mesh, node.materials);
  renderer.nearestDistance = node.nearestDistance;
  renderer.farthestDistance = node.farthestDistance;
  renderer.contactShadow = node.contactShadow;
  renderer.skeleton.inverseRestPoses = node.inverseRestPoses;
  // Bone numbers index the file's nodes, and their order must stay that of inverseRestPoses.
  for (const int bone : node.bones) renderer.skeleton.bones.emplace_back(parts[bone]);
  return renderer;
}

}  // namespace

// Does not load the model, so a file that is found may still prove damaged.
bool Model::Exists(std::string_view path) { return resources::Exists(path, ".glb"); }

void Model::OnAttach() {
  file_ = Load(path_);
  const BuildScope scope;
  std::vector<Object*> parts;
  parts.reserve(file_->nodes.size());
  for (const ModelFile::Node& node : file_->nodes) {
    // A parent must come before its children in the list, as parts holds only the nodes made so
    // far. A negative number means the model's own object.
    Object& parent = node.parent < 0 ? object() : *parts[node.parent];
    Object& part = parent.AddChild(node.name, node.position, node.rotation);
    part.SetLocalScale(node.scale);
    if (node.layer) part.SetLayer(*node.layer);
    if (!node.tag.empty()) part.SetTag(node.tag);
    parts.push_back(&part);
  }
  std::map<std::string_view, MeshRenderer*> byName;
  // Needs a second pass, because a skin may name bones that come later in the list than its own
  // node.
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const ModelFile::Node& node = file_->nodes[i];
    if (node.mesh) {
      MeshRenderer& renderer = AddRenderer(*parts[i], node, parts);
      renderers_.emplace_back(renderer);
      // The key is a view into file_, which outlives the map. Of nodes with the same name, the
      // first keeps the entry.
      byName.emplace(node.name, &renderer);
    }
    if (node.collisionMesh) parts[i]->Add<MeshCollider>(node.collisionMesh);
    if (const auto& box = node.collisionBox) parts[i]->Add<BoxCollider>(box->size(), box->center());
  }
  // A node's stand-in is named after it; it only ever draws, and never collides.
  for (const auto& [name, renderer] : byName) {
    const auto standIn = byName.find(fmt::format("{}{}", name, kStandInSuffix));
    if (standIn != byName.end()) renderer->standIn = *standIn->second;
  }
}

SharedClip Model::FindClip(std::string_view name) const { return Named(clips(), name); }
const std::vector<SharedClip>& Model::clips() const { return file_->clips; }

void Model::SetAlpha(float alpha) {
  for (const auto& renderer : renderers_) {
    if (renderer) renderer->SetAlpha(alpha);
  }
}

Bounds Model::bounds() const {
  Bounds all;
  for (const auto& renderer : renderers_) {
    // A renderer may have gone since, and one without a mesh returns an empty box, whose corners
    // must not count.
    if (!renderer || !renderer->mesh) continue;
    const Bounds box = renderer->bounds();
    all.Include(box.min);
    all.Include(box.max);
  }
  return all;
}

std::vector<SharedClip> LoadClips(std::string_view path) { return Load(path)->clips; }

void ReleaseUnusedModels() { Cache().ReleaseUnused(); }

}  // namespace engine
