#pragma once

#include "foundation/startup/ShippedFileCopier.h"

namespace game {

/// The loading scene: it loads the current mission's scene when it starts, and can put the
/// mission's bundles that ship with the game into the data folder and load them.
class ZAV_LoadingScreen final : public ShippedFileCopier {
 public:
  bool isGameLoaded = false;
  std::string fileName;
  bool testBundleLocal = true;

  void AssignAssetBundleNames();
  void LoadFullGame();
  void CopyComplete();

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void AllCopied() override;
  void GameLoaded();
  void GameFailed();
};

}  // namespace game
