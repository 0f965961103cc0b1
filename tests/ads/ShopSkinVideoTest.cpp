/*
 * Checks that a rewarded video watched in the shop gives the previewed weapon its skin, following
 * the result from the stored prefs to the picture on show.
 */
#include "ads/AdsManager_QMX.h"
#include "menus/ShopTest.h"

namespace game {
namespace {

class ShopSkinVideoTest : public ShopTest {
 protected:
  ShopSkinVideoTest() : ShopTest(true) {}
};

TEST_F(ShopSkinVideoTest, AWatchedVideoGivesThePreviewedWeaponItsSkin) {
  SkipFirstRun();
  OpenMenu();
  ASSERT_TRUE(StepUntil([] { return AdsManager_QMX::_instance->IsRewardedAdAvailable(); }));
  ASSERT_TRUE(TapCard(AllGuns::M1911));
  ASSERT_TRUE(hand.Tap("Stage/WatchSkin"));
  ASSERT_TRUE(StepUntil([] { return prefs::GetInt(keys::SkinPurchased("M1911")) == 1; }, 15.0f));
  EXPECT_EQ(prefs::GetInt(keys::IsCustomSkinned("M1911")), 1);
  ASSERT_TRUE(StepUntil([] { return !Shown("Stage/WatchSkin"); }, 2.0f));
  EXPECT_EQ(shop().gunImage->sprite, Sprite::Find("WeaponsTrim/2"));
  // A weapon that was not picked must stay without its skin.
  EXPECT_EQ(prefs::GetInt(keys::SkinPurchased("Mp5")), 0);
}

}  // namespace
}  // namespace game
