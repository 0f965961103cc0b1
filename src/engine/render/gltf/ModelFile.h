#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

struct CollisionMesh;

/// A glTF file in engine space, read once and shared by all its copies.
struct ModelFile {
  struct Node {
    std::string name;
    int parent = -1;
    Vec3 position;
    Quat rotation;
    Vec3 scale = kOne;
    std::optional<int> layer;
    std::string tag;

    SharedMesh mesh;  ///< Null when nothing is drawn.
    std::vector<SharedMaterial> materials;
    float nearestDistance = 0.0f;
    float farthestDistance = kInfinity;
    bool contactShadow = false;
    std::vector<int> bones;
    std::shared_ptr<const std::vector<Mat4>> inverseRestPoses;

    std::shared_ptr<const CollisionMesh> collisionMesh;
    std::optional<Bounds> collisionBox;
  };

  std::vector<Node> nodes;  ///< Parents first.
  std::vector<SharedClip> clips;
};

/// `path` is a resource path without extension. Throws when the file is missing or damaged.
ModelFile ReadModelFile(const std::string& path);

void ReleaseUnusedModels();

}  // namespace engine
