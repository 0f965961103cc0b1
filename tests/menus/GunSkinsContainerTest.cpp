/*
 * Checks that a weapon's texture follows the stored skin flag each time the weapon is drawn.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "menus/shop/GunSkinsContainer.h"
#include "player/RigTest.h"

namespace game {
namespace {

class GunSkinsContainerTest : public RigTest {
 protected:
  /// The texture of the pistol's first part, after the player next draws it.
  std::string PistolTexture() {
    Object& slot = *rig->weapons.weaponOrder[NumberOf(AllGuns::M1911)];
    // Switching the slot off and on makes the weapon choose its look again. Without it the second
    // reading would still show the old texture after the flag changed.
    slot.SetActive(false);
    slot.SetActive(true);
    return slot.GetInChildren<Model>()->renderers()[0]->material().texture.path();
  }
};

TEST_F(GunSkinsContainerTest, AWeaponWearsTheLookLastChosenInTheShop) {
  prefs::SetInt(keys::IsCustomSkinned("M1911"), 1);
  Begin();
  auto* skins =
      rig->weapons.weaponOrder[NumberOf(AllGuns::M1911)]->GetInChildren<GunSkinsContainer>(
          Hidden::Include);
  // Guards the pointer, which is followed on the next line.
  ASSERT_TRUE(skins);
  EXPECT_EQ(skins->thisReward, AdRewardType::M1911);
  EXPECT_EQ(PistolTexture(), "Weapons/M1911_skin");
  prefs::SetInt(keys::IsCustomSkinned("M1911"), 0);
  EXPECT_EQ(PistolTexture(), "Weapons/M1911_default");
}

}  // namespace
}  // namespace game
