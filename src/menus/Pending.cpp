// Menu operations that other screens call, until the menu screens that own them are built.
// Each one moves to its own screen's source file, and this file goes.
#include "menus/bonus/DailyBonusManager.h"
namespace game {
void DailyBonusManager::ClaimBonusFromAd() {}
}  // namespace game
