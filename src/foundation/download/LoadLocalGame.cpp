/*
 * Loads a mission's two stored bundles, scene and resources, and raises one shared event once both
 * are in or one has failed. LoadGame builds a holder object that carries both loaders, Start sets
 * them going, and each reports back through static events that Loaded and Failed filter. The
 * holder stays in CurrentLoadedGame, through which the asset lookups reach the resources bundle,
 * until UnLoadCurrentGame releases it.
 */
#include "foundation/download/LoadLocalGame.h"

#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "foundation/GameState.h"
#include "foundation/download/AssetBundleDownloader.h"

namespace game {

void AssetBundleLoader::loadFileFromLocalStorage(std::string fName, bool scene) {
  fileName = std::move(fName);
  isScene = scene;
  Run(&AssetBundleLoader::Load);
}

Routine AssetBundleLoader::Load() {
  // Even a load that fails at once raises its event in a later frame than the request.
  co_await NextFrame();
  std::string why;
  assetBundle = bundles::LoadStored(files::InDataFolder(fileName), hash, &why);
  if (!assetBundle) {
    log::Warning("WWW load has an error : {}", why);
    loadFromStorageFailed.Raise(*this);
    co_return;
  }
  progress = 1.0f;
  loadFromStorageComplete.Raise(*this);
}

void LoadLocalGame::LoadGame() {
  UnLoadCurrentGame();
  const GameState& state = GameState::GetInstance();
  const std::string scene(GameState::SceneName(state.currentMission));
  Object& holder = scene::Create("LocalLoader-" + scene);
  // The holder stays inactive until its loaders, file names and subscriptions are set, since Start
  // uses them.
  holder.SetActive(false);
  auto& game = holder.Add<LoadLocalGame>();
  game.sceneLoadFile = holder.Add<AssetBundleLoader>();
  game.resourceLoadFile = holder.Add<AssetBundleLoader>();
  game.sceneFileName = AssetBundleDownloader::StoredName(scene, true);
  game.resourceFileName = AssetBundleDownloader::StoredName(scene, false);
  AssetBundleLoader::loadFromStorageComplete.Add(game, &LoadLocalGame::Loaded);
  AssetBundleLoader::loadFromStorageFailed.Add(game, &LoadLocalGame::Failed);
  holder.KeepAcrossScenes();
  holder.SetActive(true);
  CurrentLoadedGame = holder;
}

void LoadLocalGame::Start() {
  const GameState& state = GameState::GetInstance();
  const int mission = NumberOf(state.currentMission);
  // Both hashes must be set before the loads below begin, as Load passes them to the store. A text
  // that does not parse gives a default hash.
  resourceLoadFile->hash =
      BundleHash::Parse(GameState::ResourcesHash(mission)).value_or(BundleHash{});
  sceneLoadFile->hash = BundleHash::Parse(GameState::SceneHash(mission)).value_or(BundleHash{});
  sceneLoadFile->loadFileFromLocalStorage(sceneFileName, true);
  resourceLoadFile->loadFileFromLocalStorage(resourceFileName, false);
}

// The loader events are static and so reach every subscriber, whichever holder the loader belongs
// to.
bool LoadLocalGame::Mine(const AssetBundleLoader& loader) const {
  return &loader == sceneLoadFile.get() || &loader == resourceLoadFile.get();
}

// The bundles may finish in either order: the first sets only its own flag, and the second finds
// both set and raises the event.
void LoadLocalGame::Loaded(AssetBundleLoader& loader) {
  if (!Mine(loader)) return;
  log::Info("Success:{}", loader.fileName);
  (loader.isScene ? sceneLoaded : resourcesLoaded) = true;
  if (sceneLoaded && resourcesLoaded) loadLocalComplete.Raise();
}

void LoadLocalGame::Failed(AssetBundleLoader& loader) {
  if (!Mine(loader)) return;
  log::Info("Fail:{}", loader.fileName);
  // Unsubscribing first means that if the other bundle fails too, loadLocalFailed is not raised
  // again, and if it succeeds, it is ignored.
  Unsubscribe();
  loadLocalFailed.Raise();
}

void LoadLocalGame::Unsubscribe() {
  AssetBundleLoader::loadFromStorageComplete.Remove(*this);
  AssetBundleLoader::loadFromStorageFailed.Remove(*this);
}

void LoadLocalGame::OnDestroy() {
  for (const Handle<AssetBundleLoader>& loader : {sceneLoadFile, resourceLoadFile}) {
    if (loader && loader->assetBundle) bundles::Unload(loader->assetBundle);
  }
}

void LoadLocalGame::UnLoadCurrentGame() {
  if (!CurrentLoadedGame) return;
  // Called directly, so that the bundles are unloaded before this method returns and LoadGame asks
  // for new ones.
  if (auto* game = CurrentLoadedGame->Get<LoadLocalGame>()) game->OnDestroy();
  CurrentLoadedGame->Destroy();
  CurrentLoadedGame = nullptr;
}

std::shared_ptr<Bundle> LoadLocalGame::GetCurrentlyLoadedGameBundle() {
  if (!CurrentLoadedGame) return nullptr;
  const auto* game = CurrentLoadedGame->Get<LoadLocalGame>();
  if (!game || !game->resourceLoadFile || !game->resourcesLoaded) return nullptr;
  return game->resourceLoadFile->assetBundle;
}

std::optional<std::string> LoadLocalGame::getAssetAccordingToAvailableResource(
    std::string_view path, std::string_view extension) {
  const std::shared_ptr<Bundle> bundle = GetCurrentlyLoadedGameBundle();
  // The extension matters only here. Once a bundle is loaded it alone decides, and a name it lacks
  // gives nullopt.
  if (!bundle) return resources::Read(path, extension);
  // "sounds/door" becomes "door". Without a slash, rfind gives npos, which plus 1 wraps to 0, so
  // the whole path is kept.
  const std::string_view name = path.substr(path.rfind('/') + 1);
  const std::string* found = bundle->Find(name);
  return found ? std::optional(*found) : std::nullopt;
}

}  // namespace game
