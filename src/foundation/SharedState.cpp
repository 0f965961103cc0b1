/*
 * Puts the foundation folder's process-wide state back to its start: singletons are forgotten,
 * static handles emptied and static events cleared of their subscribers. A new static handle or
 * event in this folder needs its own line here.
 */
#include "foundation/SharedState.h"

#include "foundation/LevelLoadFade_New.h"
#include "foundation/debug/DeviceSpecifications.h"
#include "foundation/download/AssetBundleDownloader.h"
#include "foundation/download/LoadLocalGame.h"
#include "foundation/saving/SaveNotices.h"
#include "foundation/startup/Preferences.h"
#include "foundation/statistics/GameStatisticsManager.h"

namespace game {

void sharedState::ResetFoundation() {
  ForgetGameState();
  ForgetWeaponProperties();
  ForgetMissionDetails();
  LevelLoadFade_New::instance = {};
  // DeviceSpecifications::Awake destroys its own object when this handle still points to another
  // one, so a handle left over could remove the next test's object.
  DeviceSpecifications::instance = {};
  Preferences::instance = {};
  GameStatisticsManager::instance = {};
  SaveNotices::instance = {};
  ForgetOpenActions();
  // The events are static and outlive the objects that raise them, so subscribers would otherwise
  // carry over.
  AssetBundleDownloader::downloadComplete.Clear();
  AssetBundleDownloader::downloadFailed.Clear();
  AssetBundleDownloader::downloadProgress.Clear();
  AssetBundleLoader::loadFromStorageComplete.Clear();
  AssetBundleLoader::loadFromStorageFailed.Clear();
  AssetBundleLoader::downloadProgress.Clear();
  LoadLocalGame::loadLocalComplete.Clear();
  LoadLocalGame::loadLocalFailed.Clear();
  LoadLocalGame::CurrentLoadedGame = {};
}

}  // namespace game
