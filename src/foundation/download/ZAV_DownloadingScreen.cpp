/*
 * Fetches a mission's two bundles one after the other, driven by the downloader's static events.
 * DownloadScene subscribes and starts the scene bundle; its success starts the resources bundle,
 * and the success of that one unsubscribes and closes the map's panel. A failure or a cancel ends
 * the chain early and resets the current mission to none.
 */
#include "foundation/download/ZAV_DownloadingScreen.h"

#include "engine/core/Strings.h"
#include "engine/storage/Settings.h"
#include "foundation/GameState.h"
#include "foundation/download/AssetBundleDownloader.h"
#include "menus/map/LevelManager.h"

namespace game {

std::string ZAV_DownloadingScreen::DefaultAddress() {
  return settings::Get("content.downloadAddress");
}

void ZAV_DownloadingScreen::Subscribe() {
  using Downloader = AssetBundleDownloader;
  Downloader::downloadComplete.Add(*this, &ZAV_DownloadingScreen::DownloadSuccessful);
  // DownloadFailed is overloaded, so the cast picks the one that takes the downloader.
  Downloader::downloadFailed.Add(*this, static_cast<void (ZAV_DownloadingScreen::*)(Downloader&)>(
                                            &ZAV_DownloadingScreen::DownloadFailed));
  Downloader::downloadProgress.Add(*this, &ZAV_DownloadingScreen::Progress);
}

void ZAV_DownloadingScreen::Unsubscribe() {
  AssetBundleDownloader::downloadComplete.Remove(*this);
  AssetBundleDownloader::downloadFailed.Remove(*this);
  AssetBundleDownloader::downloadProgress.Remove(*this);
}

Handle<AssetBundleDownloader> ZAV_DownloadingScreen::StartDownloader(std::string_view name,
                                                                     bool isScene) {
  // Each bundle gets an object of its own, which the success and failure handlers destroy.
  auto& downloader = scene::Create(std::string(name)).Add<AssetBundleDownloader>();
  downloader.DownloadGame(baseUrl, fileName, isScene);
  return downloader;
}

void ZAV_DownloadingScreen::DownloadScene(const std::string& file) {
  // Clears what an earlier call may have left, so that no handler is subscribed twice.
  Unsubscribe();
  Subscribe();
  // Set before StartDownloader, which reads it, and kept for the resources bundle that follows.
  fileName = strings::ToLower(file);
  downloadBarScaleX = 0.0f;
  sceneDownloader = StartDownloader("scene", true);
}

void ZAV_DownloadingScreen::Progress(AssetBundleDownloader& downloader) {
  // The bar stands at the scene bundle's last value while the resources come.
  if (downloader.isScene) downloadBarScaleX = downloader.progress;
  if (LevelManager::instance) LevelManager::instance->UpdateDownloadPanel(downloadBarScaleX);
}

void ZAV_DownloadingScreen::DownloadSuccessful(AssetBundleDownloader& downloader) {
  downloader.assetBundle.reset();
  downloader.object().Destroy();
  if (downloader.isScene) {
    // The subscriptions stay in place here, since the second download reports through the same
    // handlers.
    resourceDownloader = StartDownloader("resource", false);
    return;
  }
  Unsubscribe();
  if (!LevelManager::instance) return;
  LevelManager::instance->CheckMissionLocksCompletedRewards();
  LevelManager::instance->CloseDownloadPanel();
}

void ZAV_DownloadingScreen::DownloadFailed(AssetBundleDownloader& downloader) {
  Unsubscribe();
  GameState::GetInstance().currentMission = AllMissions::k_None;
  downloader.object().Destroy();
}

void ZAV_DownloadingScreen::DownloadFailed() {
  Unsubscribe();
  GameState::GetInstance().currentMission = AllMissions::k_None;
  // Either handle can be empty: a cancel during the scene download comes before resourceDownloader
  // is set.
  for (const Handle<AssetBundleDownloader>& downloader : {sceneDownloader, resourceDownloader}) {
    if (downloader) downloader->object().Destroy();
  }
}

}  // namespace game
