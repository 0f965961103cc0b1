/*
 * Posts a request for one bundle, waits for the reply, checks it and stores it. DownloadGame fills
 * the fields and starts Download, which raises downloadProgress on each waiting frame and, at the
 * end, downloadComplete or downloadFailed. The events are shared by all downloaders, so each
 * passes the downloader that raised it.
 */
#include "foundation/download/AssetBundleDownloader.h"

#include "engine/core/Strings.h"
#include "engine/net/Http.h"
#include "engine/platform/Device.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Settings.h"
#include "menus/map/LevelManager.h"

namespace game {
namespace {

// Every platform but iOS, the desktop included, gets the Android bundles.
std::string_view PlatformFolder() {
  return device::CurrentPlatform() == device::Platform::Ios ? "iOS/" : "Android/";
}

// Builds both the request and its log line, so the two keep the same layout.
std::string Body(std::string_view token, std::string_view file) {
  return json::Write(Value::Dictionary({{"token", token}, {"fileName", file}}));
}

}  // namespace

// For a scene, "GamePlay1" becomes "gameplay1scene.rivet3d". Code that looks for a stored bundle
// must use this same name.
std::string AssetBundleDownloader::StoredName(std::string_view fileName, bool isScene) {
  return strings::ToLower(fileName) + std::string(SuffixOf(isScene));
}

void AssetBundleDownloader::DownloadGame(std::string url, std::string fName, bool scene) {
  // The fields are set before the routine starts because it reads them. It reads fileName and
  // isScene again when it stores the bundle, so they must not change before it ends.
  urlName = std::move(url);
  fileName = std::move(fName);
  isScene = scene;
  progress = 0.0f;
  Run(&AssetBundleDownloader::Download);
}

bool AssetBundleDownloader::SaveBytesAsFile(const std::string& path, std::string_view data) {
  return files::Write(path, data);
}

Routine AssetBundleDownloader::Download() {
  const std::string file = fmt::format("{}{}{}", PlatformFolder(), fileName, SuffixOf(isScene));
  log::Info("WWW is : {}", urlName);
  // The token is the service's password, so the log shows only its place.
  log::Info("JSON QUERY PARAMETERS = {}", Body("...", file));
  const http::Transfer transfer(http::PostJson(urlName,
                                               Body(settings::Get("content.downloadToken"), file),
                                               {{"Content-Type", "application/json"}}));
  while (!transfer.done()) {
    progress = transfer.progress();
    downloadProgress.Raise(*this);
    co_await NextFrame();
  }

  const http::Response& reply = transfer.response();
  if (!reply.ok()) {
    log::Warning("WWW load has an error : {}", reply.error);
    // With no subscriber the routine ends here, before LevelManager is asked to show the error.
    if (!downloadFailed.HasSubscribers()) co_return;
    downloadFailed.Raise(*this);
    if (LevelManager::instance) LevelManager::instance->ShowDownloadError(reply.error);
    co_return;
  }
  std::string why;
  // Decoded from memory before anything is stored. The bundle stays in assetBundle, where
  // subscribers to downloadComplete can take it.
  assetBundle = Bundle::Decode(reply.body, &why);
  if (!assetBundle) {
    log::Warning("The download of {} is no bundle: {}", file, why);
    downloadFailed.Raise(*this);
    co_return;
  }
  // Only a whole, sound bundle is stored, so a broken download never counts as present.
  if (!SaveBytesAsFile(files::InDataFolder(StoredName(fileName, isScene)), reply.body)) {
    log::Warning("The download of {} cannot be stored", file);
    downloadFailed.Raise(*this);
    co_return;
  }
  // Raised last, when the bundle is both decoded and on disk.
  downloadComplete.Raise(*this);
}

}  // namespace game
