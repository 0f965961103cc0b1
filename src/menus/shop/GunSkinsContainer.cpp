/*
 * Puts the custom or the default textures on the gun's renderers each time the object is enabled,
 * chosen by the stored flag for the weapon's name.
 */
#include "menus/shop/GunSkinsContainer.h"

#include "engine/render/MeshRenderer.h"
#include "engine/storage/Prefs.h"
#include "foundation/PrefKeys.h"

namespace game {

void GunSkinsContainer::OnEnable() {
  const bool custom = prefs::GetInt(keys::IsCustomSkinned(NameOf(thisReward))) == 1;
  const std::vector<Texture>& textures = custom ? customTextures : defaultTextures;
  // Stops at the shorter list, so a renderer without a matching texture keeps the one it has.
  for (size_t i = 0; i < gunMaterials.size() && i < textures.size(); ++i) {
    if (gunMaterials[i]) gunMaterials[i]->material().texture = textures[i];
  }
}

}  // namespace game
