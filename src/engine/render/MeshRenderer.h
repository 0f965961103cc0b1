#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// The bones that bend a skinned mesh.
struct Skeleton {
  std::vector<Handle<Object>> bones;
  /// For each bone, from the mesh's space into the bone's at rest.
  std::shared_ptr<const std::vector<Mat4>> inverseRestPoses;
};

/// Draws a mesh, with one material for each of its sections.
class MeshRenderer final : public Renderer {
 public:
  MeshRenderer(SharedMesh shape, SharedMaterial look);
  MeshRenderer(SharedMesh shape, Material look);
  MeshRenderer(SharedMesh shape, std::vector<SharedMaterial> looks);

  SharedMesh mesh;
  Skeleton skeleton;
  /// Drawn only between these distances from the camera to the object, or to its first bone.
  /// Zooming in counts as coming up to twice as close. Once drawn, it stays until the camera is a
  /// little beyond either edge, and once left out, until it is a little within; a form and its
  /// stand-in share an edge, so they change places there without flickering.
  float nearestDistance = 0.0f;
  float farthestDistance = kInfinity;
  /// A soft dark patch underneath, for something that stands on the ground.
  bool contactShadow = false;
  /// Only lit, solid surfaces ever cast; baked ones have their shadows already.
  bool castsShadow = true;
  /// A simpler form that takes over from afar. While this one is drawn, that one casts the sun
  /// shadow in its place, as the shadow map hardly tells the two apart.
  Handle<MeshRenderer> standIn;

  /// This renderer's own material, to change freely; it is copied from the shared one if need be.
  Material& material(int index = 0);
  const SharedMaterial& sharedMaterial(int index = 0) const { return materials_.at(index); }
  const std::vector<SharedMaterial>& sharedMaterials() const { return materials_; }
  int materialCount() const { return static_cast<int>(materials_.size()); }
  void SetMaterial(SharedMaterial look, int index = 0);
  /// Sections beyond the list use its last material.
  void SetMaterials(std::vector<SharedMaterial> looks);
  /// Fades every section.
  void SetAlpha(float alpha);

  /// In world space.
  Bounds bounds() const;

  void Submit(DrawList& list) override;

 private:
  enum class Range { Unknown, Within, Outside };

  void OnDisable() override;
  bool WithinRange(float distance);
  void SubmitContactShadow(DrawList& list, float distance) const;

  Range range_ = Range::Unknown;

  std::vector<SharedMaterial> materials_;
};

}  // namespace engine
