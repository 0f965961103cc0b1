// Screens still to come.
#include "content/screens/menu/MenuScreens.h"
#include "menus/achievements/AchievementsUI.h"
namespace game {
void BuildBonusScreens(MenuBuild&) {}
void BuildAchievementScreens(MenuBuild&) {}
void AchievementsUI::Back() {}
}  // namespace game
