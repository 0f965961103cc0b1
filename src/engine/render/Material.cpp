/*
 * Moves a material into shared ownership, for several holders at once.
 */
#include "engine/render/Material.h"

namespace engine {

SharedMaterial Share(Material material) { return std::make_shared<Material>(std::move(material)); }

}  // namespace engine
