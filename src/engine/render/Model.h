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
  void SetAlpha(float alpha);
  /// Of everything that it draws, in world space.
  Bounds bounds() const;

 private:
  void OnAttach() override;

  std::string path_;
  std::shared_ptr<const ModelFile> file_;
  std::vector<Handle<MeshRenderer>> renderers_;
};

std::vector<SharedClip> LoadClips(std::string_view path);

}  // namespace engine
