// Screens still to come.
#include "content/screens/menu/MenuScreens.h"
#include "menus/achievements/AchievementsUI.h"
#include "menus/shop/ShopManagerNew.h"
#include "menus/tutorial/Tutorial.h"
namespace game {
void BuildShopScreens(MenuBuild&) {}
void BuildBonusScreens(MenuBuild&) {}
void BuildAchievementScreens(MenuBuild&) {}
void ShopManagerNew::ShowShopMenu() {}
void ShopManagerNew::HideShopMenu() {}
void ShopManagerNew::VanishConfirmPurchase() {}
void ShopManagerNew::VanishConfirmUpgrade() {}
void ShopManagerNew::UpdateTutorialStateTo(TutorialState) {}
void Tutorial::isCompleteTutorialDone() {}
void Tutorial::RunTutorial() {}
void AchievementsUI::Back() {}
}  // namespace game
