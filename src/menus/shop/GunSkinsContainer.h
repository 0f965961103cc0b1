#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "foundation/Common.h"
#include "foundation/state/Enumerations.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// Dresses a weapon model in its skin or its standard look, as the shop last set it, whenever
/// the model is shown.
class GunSkinsContainer final : public Component {
 public:
  std::vector<Handle<MeshRenderer>> gunMaterials;
  /// One for each entry of gunMaterials, in the same order.
  std::vector<Texture> defaultTextures;
  std::vector<Texture> customTextures;
  /// The skin's kind, whose name is the weapon's.
  AdRewardType thisReward = AdRewardType::none;

 private:
  void OnEnable() override;
};

}  // namespace game
