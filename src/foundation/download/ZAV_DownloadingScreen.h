#pragma once

#include <string>

#include "foundation/Common.h"

namespace game {

class AssetBundleDownloader;

/// Downloads a mission's scene bundle and then its resources bundle for the mission map, and shows
/// how far it has come on the map's download panel. It sits on the map's object.
class ZAV_DownloadingScreen final : public Component {
 public:
  Handle<AssetBundleDownloader> sceneDownloader;
  Handle<AssetBundleDownloader> resourceDownloader;
  std::string fileName;            ///< The mission's scene name, in lower case.
  float downloadBarScaleX = 0.0f;  ///< The scene bundle's last progress.
  std::string baseUrl = DefaultAddress();

  /// The download service's address in the settings.
  static std::string DefaultAddress();

  void DownloadScene(const std::string& file);
  /// Cancels the download.
  void DownloadFailed();

  void DownloadSuccessful(AssetBundleDownloader& downloader);
  void DownloadFailed(AssetBundleDownloader& downloader);
  void Progress(AssetBundleDownloader& downloader);

 private:
  void Subscribe();
  void Unsubscribe();
  Handle<AssetBundleDownloader> StartDownloader(std::string_view name, bool isScene);
};

}  // namespace game
