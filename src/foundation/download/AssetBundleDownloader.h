#pragma once

#include <memory>
#include <string>

#include "engine/storage/Bundle.h"
#include "foundation/Common.h"

namespace game {

/// Fetches one of a mission's two content bundles from the download service and stores it in the
/// data folder. It sits on a short-lived object named "scene" or "resource".
class AssetBundleDownloader final : public Component {
 public:
  static constexpr std::string_view kSceneSuffix = "scene.rivet3d";
  static constexpr std::string_view kResourcesSuffix = "resources.rivet3d";

  /// Of any downloader.
  static inline Event<AssetBundleDownloader&> downloadComplete;
  static inline Event<AssetBundleDownloader&> downloadFailed;
  static inline Event<AssetBundleDownloader&> downloadProgress;

  std::shared_ptr<Bundle> assetBundle;
  std::string urlName;
  std::string fileName;  ///< The mission's scene name, in lower case.
  bool isScene = false;
  float progress = 0.0f;  ///< From 0 to 1.

  static std::string_view SuffixOf(bool isScene) {
    return isScene ? kSceneSuffix : kResourcesSuffix;
  }
  /// The name under which a bundle is stored in the data folder.
  static std::string StoredName(std::string_view fileName, bool isScene);

  void DownloadGame(std::string url, std::string fName, bool scene);
  static bool SaveBytesAsFile(const std::string& path, std::string_view data);

 private:
  Routine Download();
};

}  // namespace game
