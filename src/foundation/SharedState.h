#pragma once

/// The state that the game keeps for its whole process: the handles to the one object of a kind,
/// the static flags and counters, and the singletons. Each game folder puts its own back to what a
/// new process has; tests do that between tests, the game never.
namespace game::sharedState {

void ResetFoundation();
void ResetPlayer();
void ResetEnemies();
void ResetMissions();
void ResetMenus();
void ResetAds();
void ResetOnline();

// The singletons, made again when next asked for; each lives beside its own code.
void ForgetGameState();
void ForgetWeaponProperties();
void ForgetMissionDetails();
void ForgetAchievements();
void ForgetAnalytics();
void ForgetAppOpenAds();
void ForgetSoldiers();
/// The count of player actions open, which a test that stops inside one can leave behind.
void ForgetOpenActions();

}  // namespace game::sharedState
