/*
 * Gets the current mission's scene on screen by one of two routes. Start loads it directly by
 * name. The other route goes through stored bundles: when the files are copied, CopyComplete calls
 * LoadLocalGame::LoadGame, whose completion event leads through GameLoaded to LoadFullGame, which
 * loads the scene that the bundle names.
 */
#include "foundation/download/ZAV_LoadingScreen.h"

#include "foundation/GameState.h"
#include "foundation/download/AssetBundleDownloader.h"
#include "foundation/download/LoadLocalGame.h"

namespace game {
namespace {

// Seconds waited twice on the bundle route: between copying and loading, and between loading and
// the scene change.
constexpr float kSettleSeconds = 0.5f;

}  // namespace

void ZAV_LoadingScreen::Start() {
  scene::Load(GameState::SceneName(GameState::GetInstance().currentMission));
}

// The events are heard only while this component is enabled, so it must be enabled when the
// bundles finish.
void ZAV_LoadingScreen::OnEnable() {
  LoadLocalGame::loadLocalComplete.Add(*this, &ZAV_LoadingScreen::GameLoaded);
  LoadLocalGame::loadLocalFailed.Add(*this, &ZAV_LoadingScreen::GameFailed);
}

void ZAV_LoadingScreen::OnDisable() {
  LoadLocalGame::loadLocalComplete.Remove(*this);
  LoadLocalGame::loadLocalFailed.Remove(*this);
}

void ZAV_LoadingScreen::GameLoaded() {
  isGameLoaded = true;
  After(kSettleSeconds, &ZAV_LoadingScreen::LoadFullGame);
}

void ZAV_LoadingScreen::GameFailed() {
  isGameLoaded = false;
  log::Info("Game Load Failed");
}

// The names are appended, so a second call lists them again. They match the ones that
// LoadLocalGame::LoadGame looks for.
void ZAV_LoadingScreen::AssignAssetBundleNames() {
  const std::string scene(GameState::SceneName(GameState::GetInstance().currentMission));
  assetBundleNames.push_back(AssetBundleDownloader::StoredName(scene, true));
  assetBundleNames.push_back(AssetBundleDownloader::StoredName(scene, false));
}

void ZAV_LoadingScreen::AllCopied() { After(kSettleSeconds, &ZAV_LoadingScreen::CopyComplete); }

void ZAV_LoadingScreen::CopyComplete() { LoadLocalGame::LoadGame(); }

void ZAV_LoadingScreen::LoadFullGame() {
  log::Info("Game Load Complete");
  // The holder may have been unloaded during the wait since GameLoaded.
  if (!LoadLocalGame::CurrentLoadedGame) return;
  const auto* game = LoadLocalGame::CurrentLoadedGame->Get<LoadLocalGame>();
  const auto* loader = game ? game->sceneLoadFile.get() : nullptr;
  const std::vector<std::string> scenes = loader && loader->assetBundle
                                              ? loader->assetBundle->ScenePaths()
                                              : std::vector<std::string>{};
  if (scenes.empty()) return log::Error("The loaded scene bundle names no scene");
  std::string_view name = scenes.front();
  // Cuts a path down to the bare scene name: "Levels/Desert.unity" becomes "Desert.unity" and then
  // "Desert". A path without a slash or a dot passes through whole.
  name = name.substr(name.rfind('/') + 1);
  name = name.substr(0, name.rfind('.'));
  log::Info("Scene Name = {}", name);
  fileName = name;
  scene::Load(name);
}

}  // namespace game
