#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

struct ModelFile;

/// A glTF file in the scene. As soon as it is added it makes a child object for each node, with
/// the renderers and colliders that the file asks for. A missing file is a logged error.
class Model final : public Component {
 public:
  /// A resource path without extension.
  explicit Model(std::string_view path) : path_(path) {}

  static bool Exists(std::string_view path);

  const std::string& path() const { return path_; }
  /// Null when the file has no such clip.
  SharedClip FindClip(std::string_view name) const;
  const std::vector<SharedClip>& clips() const;

  const std::vector<Handle<MeshRenderer>>& renderers() const { return renderers_; }
  /// Switches the renderers; the objects stay active.
  void SetVisible(bool visible);
  void SetAlpha(float alpha);
  /// Wherever the file uses the material of that name.
  void ReplaceMaterial(std::string_view name, const SharedMaterial& material);
  /// Of everything that it draws, in world space.
  Bounds bounds() const;

 private:
  void OnAttach() override;

  std::string path_;
  std::shared_ptr<const ModelFile> file_;
  std::vector<Handle<MeshRenderer>> renderers_;
};

/// A clip from any model file. A missing one is a logged error, and gives an empty clip.
SharedClip LoadClip(std::string_view path, std::string_view name);
std::vector<SharedClip> LoadClips(std::string_view path);

}  // namespace engine
