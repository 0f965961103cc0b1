#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/storage/Bundle.h"
#include "foundation/Common.h"

namespace game {

/// Loads one of a mission's stored bundles, of the version that the settings name.
class AssetBundleLoader final : public Component {
 public:
  static inline Event<AssetBundleLoader&> loadFromStorageComplete;
  static inline Event<AssetBundleLoader&> loadFromStorageFailed;
  /// Never raised: a stored bundle loads in one go.
  static inline Event<AssetBundleLoader&> downloadProgress;

  std::shared_ptr<Bundle> assetBundle;
  std::string fileName;  ///< As stored in the data folder.
  BundleHash hash;
  bool isScene = false;
  float progress = 0.0f;

  void loadFileFromLocalStorage(std::string fName, bool scene);

 private:
  Routine Load();
};

/// Holds the stored content of the mission being played, across scene loads, and finds assets in
/// it before the game's own.
class LoadLocalGame final : public Component {
 public:
  static inline Event<> loadLocalComplete;
  static inline Event<> loadLocalFailed;
  /// The holder of the loaded mission.
  static inline Handle<Object> CurrentLoadedGame;

  Handle<AssetBundleLoader> sceneLoadFile;
  Handle<AssetBundleLoader> resourceLoadFile;
  std::string sceneFileName;
  std::string resourceFileName;
  bool sceneLoaded = false;
  bool resourcesLoaded = false;

  /// Makes a new holder for the current mission; its loads start with it.
  static void LoadGame();
  static void UnLoadCurrentGame();
  static std::shared_ptr<Bundle> GetCurrentlyLoadedGameBundle();
  /// The bytes of an asset: from the loaded resources bundle, by the last part of its path, or
  /// else from the game's own resources.
  static std::optional<std::string> getAssetAccordingToAvailableResource(
      std::string_view path, std::string_view extension = {});

 private:
  void Start() override;
  void OnDestroy() override;
  void Loaded(AssetBundleLoader& loader);
  void Failed(AssetBundleLoader& loader);
  bool Mine(const AssetBundleLoader& loader) const;
  void Unsubscribe();
};

}  // namespace game
